#pragma once
// A scene with the game-state store, the match controller and the player's figure rig, for the
// rig's tests. Unknown figure names fail the test.
#include <string>

#include "core/config_manager.hpp"
#include "match/dorlak_controller.hpp"
#include "match/game_controller.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/game_object.hpp"
#include "services/cc_interface.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace rig_testing {

class RigWorld {
public:
    testing_support::StrictFigures strict;
    testing_support::World world;
    ConfigManager* config = nullptr;
    GameController* game = nullptr;
    plat::SkeletonAnimation* figure = nullptr;
    DorlakController* rig = nullptr;

    RigWorld() {
        world.Create("Services").AddComponent<CC_Interface>();
        config = &world.Create("Config").AddComponent<ConfigManager>();
        game = &world.Create("GameController").AddComponent<GameController>();
        auto& player = world.Create("Player");
        figure = &player.AddComponent<plat::SkeletonAnimation>(DorlakController::kFigureName);
        rig = &player.AddComponent<DorlakController>();
        game->skeletonChar = figure->ref<plat::SkeletonAnimation>();
        player.SetActive(false); // hidden between matches, as in the game
        world.Load();
        world.Step();
        game->timeSpawn = 1000; // no pacing spawns while a test lets play time run
    }

    // Shows the rig (it dresses itself from the store) and lets its gun arrive in the hands.
    void Show(bool settle = true) {
        rig->gameObject().SetActive(true);
        if (settle) world.Advance(0.2);
    }
    void Hide() { rig->gameObject().SetActive(false); }

    std::string Slot(const std::string& slot) const { return figure->skeleton().GetAttachment(slot); }
    std::string Animation() const { return figure->AnimationState().CurrentAnimationName(0); }
    bool Loops() const {
        const auto* entry = figure->AnimationState().GetCurrent(0);
        return entry && entry->loop;
    }
};

} // namespace rig_testing
