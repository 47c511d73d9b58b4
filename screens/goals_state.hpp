#pragma once
// The goals' part of --dump-state: the login reward's day and whether today's cell is taken, the
// lucky wheel's state and count-downs, and the goal rows that can be claimed now.
#include "platform/net/json.hpp"

namespace plat {
class Scene;
}

plat::Json GoalsState(const plat::Scene& scene);
