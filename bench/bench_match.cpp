// One frame of a busy match: six enemies standing, taps every few frames (hits with point texts
// and paint splashes, now and then a miss mark), enemies sent back in as positions free up.
// Reports the median and the 99th percentile of the frame step as counters (microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/game_scene.hpp"
#include "core/config_manager.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "match/match_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/platform_names.hpp"

namespace {

constexpr plat::Micros kStep = 16667;

void Fill(plat::Scene& scene, GameController& gc) {
    for (int p = 0; p < 6; ++p) {
        EnemySpawner* spawner = gc.lstSpawner[static_cast<size_t>(p)].get();
        if (spawner->objEnemyOpen) continue;
        spawner->TimeSpawn = 0.01f;
        scene.bus().Send("SpawnEnemy", std::to_string(p));
    }
}

void BM_BusyMatchFrame(benchmark::State& state) {
    PlatformNames::Register();
    plat::Log::SetEchoLevel(plat::LogLevel::Error);
    plat::PreferenceStore prefs(plat::PreferenceStore::InMemory);
    plat::PlayerPrefs::Use(&prefs);
    plat::Random::InitState(7);
    plat::GameRandom::Seed(7);
    std::vector<double> frames;
    {
        plat::Scene scene;
        MatchScene match = app::BuildMatchOnlyScene(scene).match;
        scene.Load();
        scene.Step(kStep);
        GameController& gc = *match.controller;
        ConfigManager::instance->SetIdGun(1); // the paint gun: splashes on every kill
        gc.StartIntro();
        for (int i = 0; i < 90; ++i) scene.Step(kStep);
        gc.OnClickBtnTarget(gc.idrdTut);
        gc.timeSpawn = 1e9f;       // the benchmark places the enemies itself
        gc.timeShootEnemy = 1e9f;  // and none of them ever shoots
        for (int i = 0; i < 60; ++i) {
            Fill(scene, gc);
            scene.Step(kStep);
        }

        int frame = 0;
        for (auto _ : state) {
            if (frame % 6 == 0)
                for (int k = 0; k < 6; ++k) {
                    const int p = (frame / 6 + k) % 6;
                    if (gc.lstSpawner[static_cast<size_t>(p)]->OnActive) {
                        gc.OnClickBtnTarget(p); // a hit: a point text and a splash
                        break;
                    }
                }
            if (frame % 50 == 25)
                for (int p = 0; p < 6; ++p)
                    if (!gc.lstSpawner[static_cast<size_t>(p)]->OnActive) {
                        gc.OnClickBtnTarget(p); // a miss mark; the count never reaches the third
                        gc.countMiss = 0;
                        break;
                    }
            Fill(scene, gc);
            const auto t0 = std::chrono::steady_clock::now();
            scene.Step(kStep);
            const auto t1 = std::chrono::steady_clock::now();
            frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            ++frame;
        }
        state.counters["enemies"] = static_cast<double>(scene.pool().SpawnedCount("Enemy"));
        state.counters["paint"] = static_cast<double>(scene.pool().SpawnedCount("PaintSplash"));
        state.counters["killed"] = gc.killed;
        state.counters["over"] = gc.isGameOver ? 1 : 0;
    }
    plat::PlayerPrefs::Use(nullptr);
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
BENCHMARK(BM_BusyMatchFrame)->Iterations(20000);

} // namespace
