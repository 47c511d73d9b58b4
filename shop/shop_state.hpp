#pragma once
// The costume shop's part of --dump-state: whether it is open, the tab shown, the selection of
// every category and the to-buy count.
#include "platform/net/json.hpp"

namespace plat {
class Scene;
}

plat::Json ShopState(const plat::Scene& scene);
