#pragma once
// Internal to platform/render: paints a procedural look (see procedural_looks.hpp) into a new
// ARGB surface of w x h pixels, asking `shapes` first for an icon's look. The caller frees it.
#include <SDL.h>

#include <string_view>

#include "platform/render/procedural_looks.hpp"

namespace plat {

SDL_Surface* PaintLook(std::string_view spriteName, int w, int h, const ShapeLookSource& shapes = {});

} // namespace plat
