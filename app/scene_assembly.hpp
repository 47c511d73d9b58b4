#pragma once
// The game's scene as the app runs it: the scene the composition root builds (app/game_scene.hpp),
// what --dump-state reports about it, and the autoplayer when asked for.
#include "app/options.hpp"
#include "app/state_dump.hpp"

namespace plat {
class Scene;
}

namespace app {

// Fills a fresh scene (before Load) and registers what --dump-state reports about it.
void AssembleScene(plat::Scene& scene, const Options& options, StateDump& dump);

} // namespace app
