#pragma once
// A match scene on the World fixture: the hubs, the screens the match opens (from the game's
// screen table) and the whole playfield, controller and HUD as the game builds them, with strict
// figures (an unknown animation, slot or attachment fails the test).
#include <string>
#include <vector>

#include "app/game_scene.hpp"
#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "match/dorlak_controller.hpp"
#include "match/game_controller.hpp"
#include "match/match_scene.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_play.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace match_test {

class MatchWorld {
public:
    explicit MatchWorld(int screenWidth = 1280, int screenHeight = 720) {
        plat::Screen::SetSize(screenWidth, screenHeight);
        match = app::BuildMatchOnlyScene(world.scene()).match;
        world.Load();
        world.Step();
    }

    plat::Scene& scene() { return world.scene(); }
    GameController& gc() { return *match.controller; }
    EnemySpawner& spawner(int p) { return *match.spawners[static_cast<size_t>(p)]; }
    Enemy* enemy(int p) { return spawner(p).objEnemyOpen.get(); }
    ConfigManager& store() { return *ConfigManager::instance; }
    GameManager& hub() { return *GameManager::instance; }
    plat::SkeletonAnimation& player() { return *gc().skeletonChar.get(); }
    const std::string& playerAnimation() { return player().AnimationState().CurrentAnimationName(0); }
    std::string enemyAnimation(int p) {
        Enemy* e = enemy(p);
        return e ? e->skeletonAni->AnimationState().CurrentAnimationName(0) : std::string();
    }
    // Interstitials asked for through the screen hub's ShowAds.
    int Interstitials() { return hub().adsRequested; }
    int ClipPlays(const std::string& clip) { return plat::AudioSystem::Of(scene()).CountPlays(clip); }
    const std::vector<plat::AudioPlayRecord>& AudioHistory() { return plat::AudioSystem::Of(scene()).History(); }
    size_t SpawnedEnemies() {
        return scene().pool().SpawnedCount("Enemy") + scene().pool().SpawnedCount("EnemyThief");
    }

    void Step(int frames = 1) { world.Step(frames); }
    void Advance(double seconds) { world.Advance(seconds); }
    void Script(std::vector<double> values) { world.ScriptRandom(std::move(values)); }

    // Sends an enemy to position p with a 0.01 s delay; it stands there 0.11 s later. The
    // spawn's thief draw is scripted away (0 of 0..250), so it is a normal enemy.
    void SendEnemy(int p, float delay = 0.01f) {
        Script({0});
        spawner(p).TimeSpawn = delay;
        scene().bus().Send("SpawnEnemy", std::to_string(p));
    }
    // The last clip a source started, "" when none.
    std::string LastClipOn(const std::string& source) {
        const auto& history = AudioHistory();
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (it->source == source) return it->clip;
        return {};
    }
    void PlaceEnemy(int p) {
        SendEnemy(p);
        Advance(0.12);
    }

    // The intro: 0.5 s to the HUD, 0.3 s to the first spawn, 0.3 s spawn delay, 0.1 s walk-in.
    static constexpr double kIntroEnemyStands = 1.2;
    void StartIntroAndWait() {
        gc().StartIntro();
        Advance(kIntroEnemyStands + 0.01);
    }
    // Starts a match and shoots the intro enemy: scoring play runs from here.
    void StartPlaying() {
        StartIntroAndWait();
        gc().OnClickBtnTarget(gc().idrdTut);
    }
    // Lets every running death and effect finish.
    void Settle(double seconds = 3) { Advance(seconds); }
    // StartPlaying, then an empty field: the clock sends nothing, nobody aims, every enemy on the
    // field has died and no spawner holds its position.
    void StartPlayingOnEmptyField() {
        StartPlaying();
        gc().timeSpawn = 1e6f;
        gc().timeShootEnemy = 100;
        Settle(1); // the first scoring enemy stands; the intro enemy's death is over
        for (int p = 0; p < 6; ++p)
            if (enemy(p)) enemy(p)->Die(0);
        Settle(1);
        for (int p = 0; p < 6; ++p) spawner(p).OnActive = false;
    }

    testing_support::StrictFigures strict;
    testing_support::World world;
    MatchScene match;
};

} // namespace match_test
