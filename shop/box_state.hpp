#pragma once
// The box screen's part of --dump-state: whether it is open and a box opening, the boxes owned
// of each kind and the lifetime counts of boxes opened.
#include "platform/net/json.hpp"

namespace plat {
class Scene;
}

plat::Json BoxState(const plat::Scene& scene);
