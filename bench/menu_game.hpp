#pragma once
// The whole game scene in memory, started up until the menu stands open (tutorial done, the day's
// gift taken), for benchmarks of what a player does from the menu.
#include "app/game_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"

namespace bench {

constexpr plat::Micros kStep = 16667;

struct MenuGame {
    plat::PreferenceStore prefs{plat::PreferenceStore::InMemory};
    plat::Scene scene;
    app::GameScene game;
    MenuGame() {
        plat::Log::SetEchoLevel(plat::LogLevel::Error);
        plat::PlayerPrefs::Use(&prefs);
        plat::Random::InitState(7);
        plat::GameRandom::Seed(7);
        prefs.SetInt("TutorialStep", 25);
        prefs.SetInt("hasGiftDaily", 1);
        game = app::BuildGameScene(scene);
        scene.Load();
        for (int i = 0; i < 300; ++i) scene.Step(kStep); // start-up: the menu stands open
    }
    ~MenuGame() { plat::PlayerPrefs::Use(nullptr); }
    MenuGame(const MenuGame&) = delete;
    MenuGame& operator=(const MenuGame&) = delete;
};

} // namespace bench
