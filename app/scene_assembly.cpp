#include "app/scene_assembly.hpp"

#include "match/game_controller.hpp"
#include "match/match_state_dump.hpp"
#include "platform/core/scene.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/game_scene.hpp"

namespace app {

void AssembleScene(plat::Scene& scene, const Options& options, StateDump& dump) {
    GameScene game = BuildGameScene(scene);
    for (auto& [name, section] : game.dumpSections) dump.Add(name, std::move(section));
    dump.Add("match", [] { return MatchStateJson(GameController::instance); });
    if (options.autoplay) AddScreensAutoplay(scene);
}

} // namespace app
