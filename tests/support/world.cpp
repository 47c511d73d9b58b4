/*
 * Builds and tears down the surroundings of one test, in an order that keeps the process-wide
 * pointers to its store valid. Virtual time moves only in whole steps of the scene.
 */
#include "tests/support/world.hpp"

#include <atomic>
#include <unistd.h>

#include "platform/core/convert.hpp"
#include "tests/support/process_state.hpp"

namespace testing_support {
namespace {
std::filesystem::path MakeTempDir() {
    // The process id separates parallel test programs and the counter separates worlds within one.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("stickshooter-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

World::World() : dataDir_(MakeTempDir()) {
    ResetProcessState();
    clock_.Set(plat::DateTime(2026, 12, 26, 12, 0, 0));
    prefs_ = std::make_unique<plat::PreferenceStore>((dataDir_ / "prefs.sqlite3").string());
    plat::PlayerPrefs::Use(prefs_.get());
    plat::Clocks::SetDeviceSource(&clock_);
    plat::Clocks::SetTrustedSource(&clock_, prefs_.get());
    scene_ = std::make_unique<plat::Scene>();
}

World::~World() {
    // The scene goes while the store is still in use, and the reset detaches the store before it
    // is destroyed.
    scene_.reset();
    ResetProcessState();
    prefs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Step(kStep);
}

void World::Advance(double seconds) {
    // Rounds up to whole frames: 0.025 seconds takes three 10 ms steps.
    const plat::Micros target = plat::Time::NowMicros() + plat::SecondsToMicros(seconds);
    while (plat::Time::NowMicros() < target) scene_->Step(kStep);
}

void World::ResetScene() {
    scene_.reset();
    scene_ = std::make_unique<plat::Scene>();
}

void World::ReopenPrefs() {
    // Detached before closing, so nothing points at a destroyed store; the trusted clock is given
    // the new one below.
    plat::PlayerPrefs::Use(nullptr);
    const auto path = prefs_->Path();
    prefs_.reset();
    prefs_ = std::make_unique<plat::PreferenceStore>(path);
    plat::PlayerPrefs::Use(prefs_.get());
    plat::Clocks::SetTrustedSource(&clock_, prefs_.get());
}

} // namespace testing_support
