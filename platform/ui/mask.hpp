#pragma once
// Clips the element's children to its rectangle, for drawing and for hit tests (scroll viewports).
#include "platform/core/behaviour.hpp"

namespace plat {

class RectMask2D : public Behaviour {};

} // namespace plat
