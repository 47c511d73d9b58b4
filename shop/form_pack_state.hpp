#pragma once
// The bundle packs' part of --dump-state: whether the pack form is open, the pack it shows and
// whether as the result screen's offer, the bought flags, and each count-down's stored end with
// the whole seconds left (null until the form has shown once and read them).
#include "platform/net/json.hpp"

namespace plat {
class Scene;
}

plat::Json PackState(const plat::Scene& scene);
