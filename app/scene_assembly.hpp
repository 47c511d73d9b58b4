#pragma once
// Builds the game's scene: every object, reference and content value it holds. The screens and
// the match add themselves here as they are written.
#include "app/options.hpp"
#include "app/state_dump.hpp"

namespace plat {
class Scene;
}

namespace app {

// Fills a fresh scene (before Load) and registers what --dump-state reports about it.
void AssembleScene(plat::Scene& scene, const Options& options, StateDump& dump);

} // namespace app
