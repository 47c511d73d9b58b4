#include "app/scene_assembly.hpp"

#include "app/game_scene.hpp"
#include "match/game_controller.hpp"
#include "match/match_state_dump.hpp"
#include "platform/core/scene.hpp"
#include "screens/autoplay_screens.hpp"

namespace app {

void AssembleScene(plat::Scene& scene, const Options& options, StateDump& dump) {
    GameScene game = BuildGameScene(scene);
    for (auto& [name, section] : game.dumpSections) dump.Add(name, std::move(section));
    dump.Add("match", [] { return MatchStateJson(GameController::instance); });
    // Without --seed the autoplayer's reactions and misses still come from a fixed seed.
    if (options.autoplay) AddAutoplay(scene, options.seed.value_or(1));
}

} // namespace app
