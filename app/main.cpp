// The game's entry point: options, the data folder, the scene, the run loop.
#include <cstdio>
#include <filesystem>

#include "app/options.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }

    const std::filesystem::path dataDir = options->dataDir.empty() ? plat::DefaultDataDir() : options->dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    plat::Log::SetFile((dataDir / "game.log").string());
    plat::PreferenceStore prefs((dataDir / "prefs.sqlite3").string());
    plat::PlayerPrefs::Use(&prefs);
    if (options->seed) {
        plat::Random::InitState(*options->seed);
        plat::GameRandom::Seed(*options->seed);
    }

    plat::Scene scene;
    scene.Load();
    plat::Log::Info("no screens yet: running an empty scene headless");

    const plat::Micros step = plat::SecondsToMicros(1.0 / options->fps);
    const plat::Micros end = plat::SecondsToMicros(options->seconds.value_or(1.0));
    while (plat::Time::NowMicros() < end) scene.Step(step);

    scene.RaiseApplicationQuit();
    prefs.Save();
    plat::PlayerPrefs::Use(nullptr);
    if (options->dumpState) std::printf("{\"frames\":%lld}\n", static_cast<long long>(plat::Time::frameCount()));
    return 0;
}
