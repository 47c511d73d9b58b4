// The advertising service and the service hub run every frame: their cost while no
// advertisement shows and no video waits (the service's reward check, the network's frame), and
// one whole frame of the hubs' scene around them for scale.
#include <benchmark/benchmark.h>

#include "app/game_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/local_ad_network.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cc_ad.hpp"

namespace {

constexpr plat::Micros kStep = 16667;

struct Hubs {
    plat::PreferenceStore prefs{plat::PreferenceStore::InMemory};
    plat::Scene scene;
    app::SceneHubs hubs;
    Hubs() {
        plat::Log::SetEchoLevel(plat::LogLevel::Error);
        plat::PlayerPrefs::Use(&prefs);
        plat::Random::InitState(7);
        hubs = app::BuildHubs(scene);
        scene.Load();
        for (int i = 0; i < 10; ++i) scene.Step(kStep); // started, an interstitial ready
    }
    ~Hubs() { plat::PlayerPrefs::Use(nullptr); }
};

void BM_AdServiceIdleFrame(benchmark::State& state) {
    Hubs h;
    for (auto _ : state) {
        h.hubs.ads->Update();
        h.hubs.adNetwork->Update();
    }
}
BENCHMARK(BM_AdServiceIdleFrame)->Unit(benchmark::kNanosecond);

void BM_HubsSceneIdleFrame(benchmark::State& state) {
    Hubs h;
    for (auto _ : state) h.scene.Step(kStep);
}
BENCHMARK(BM_HubsSceneIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
