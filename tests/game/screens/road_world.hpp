#pragma once
// The whole game scene on the World fixture, driven as a player would: clicks on buttons by their
// object paths (through hit testing, so a covered button cannot be clicked), taps at screen points
// and virtual time. Figures are strict: an unknown animation, slot or attachment fails the test.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "core/config_manager.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/form_base.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace road_test {

// Seconds from the first frame until the menu takes taps: it opens at 3.5 s and fades in over
// 0.3 s; the loading cover over it hides at 4 s.
inline constexpr double kMenuReady = 4.05;

class RoadWorld : public screens_test::PlayerTaps<RoadWorld> {
public:
    // `beforeBuild` runs on the fresh store, before the scene is built and loaded (a relaunch
    // with saved values).
    explicit RoadWorld(const std::function<void()>& beforeBuild = {}) {
        if (beforeBuild) beforeBuild();
        game = app::BuildGameScene(world.scene());
        world.Load();
    }

    plat::Scene& scene() { return world.scene(); }
    GameManager& hub() { return *game.hub; }
    ConfigManager& store() { return *game.store; }
    CC_Interface& services() { return *game.services; }
    GameController& gc() { return *game.controller; }
    template <class T> T& Get() { return *scene().find<T>(); }

    void Step(int frames = 1) { world.Step(frames); }
    void Advance(double seconds) { world.Advance(seconds); }
    void Script(std::vector<double> values) { world.ScriptRandom(std::move(values)); }

    // Runs the start-up until the menu stands open and takes input.
    void StartUp() { Advance(kMenuReady); }

    // Menu -> gun selection -> map selection, through both Play buttons; returns once map
    // selection has faded in.
    void PlayToMapSelection() {
        EXPECT_TRUE(Click("Canvas/FormMenu/btnPlay"));
        Advance(0.65); // the menu's fade-out, then the gun screen's fade-in
        EXPECT_TRUE(IsOpen("FormSelectGun"));
        EXPECT_TRUE(Click("Canvas/FormSelectGun/btnPlay"));
        Advance(0.65);
    }

    // Tap, Click and Reachable come from PlayerTaps.
    bool CanClick(const std::string& path) { return Reachable(path); }

    std::vector<std::string> Forms() { return OpenForms(scene()); }
    bool IsOpen(const std::string& form) {
        for (const std::string& f : Forms())
            if (f == form) return true;
        return false;
    }

    // The target position of an enemy standing ready to be shot, -1 when none.
    int StandingEnemy() {
        for (int p = 0; p < 6; ++p) {
            EnemySpawner* spawner = gc().SpawnerAt(p);
            if (spawner && spawner->OnActive) return p;
        }
        return -1;
    }
    std::string PositionButton(int p) { return "Canvas/FormGamePlay/Targets/btnPos" + std::to_string(p); }

    int ClipPlays(const std::string& clip) { return plat::AudioSystem::Of(scene()).CountPlays(clip); }

    testing_support::StrictFigures strict;
    testing_support::World world;
    app::GameScene game;
};

} // namespace road_test
