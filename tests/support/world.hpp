#pragma once
// Test fixture: a scene with virtual time, a temporary data folder with its own preference store,
// a manual clock behind both clocks, seeded random sources and a log capture. It resets the
// process-wide state (process_state.hpp) when it is made and when it goes: set the screen size
// and script the random sources after making it.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/date_time.hpp"
#include "platform/store/preference_store.hpp"

namespace testing_support {

class World {
public:
    // Tests step 10 ms at a time so that every wait the game uses is a whole number of steps.
    static constexpr plat::Micros kStep = 10000;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    plat::Scene& scene() { return *scene_; }
    plat::GameObject& Create(std::string name, plat::GameObject* parent = nullptr) {
        return scene_->CreateObject(std::move(name), parent);
    }
    void Load() { scene_->Load(); }
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of virtual time have passed.
    void Advance(double seconds);

    // Both the device and the trusted clock read this one.
    plat::ManualClock& clock() { return clock_; }
    plat::PreferenceStore& prefs() { return *prefs_; }
    // Closes and reopens the store on the same file, as a relaunch would.
    void ReopenPrefs();
    // Drops the scene and starts an empty one, in which a relaunch builds the game again.
    void ResetScene();
    const std::filesystem::path& dataDir() const { return dataDir_; }
    plat::LogCapture& log() { return log_; }
    void ScriptRandom(std::vector<double> values) { plat::Random::Script(std::move(values)); }

private:
    std::filesystem::path dataDir_;
    plat::LogCapture log_;
    plat::ManualClock clock_;
    std::unique_ptr<plat::PreferenceStore> prefs_;
    std::unique_ptr<plat::Scene> scene_;
};

} // namespace testing_support
