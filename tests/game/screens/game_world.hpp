#pragma once
// The whole game scene in a World, driven the way a player drives it: taps at the centre of a
// button by its path, through hit testing and the input system (PlayerTaps).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/screen.hpp"
#include "screens/form_base.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/support/world.hpp"

namespace screens_test {

class GameWorld : public PlayerTaps<GameWorld> {
public:
    // Seconds after the first frame when the start-up sequence has shown the menu and hidden the cover.
    static constexpr double kStartedUp = 4.2;

    // Integer values stored before the launch (a returning player's save).
    using Saved = std::vector<std::pair<std::string, int>>;

    // On a screen of this size (the World puts the 1280 x 720 other tests expect back at the end).
    explicit GameWorld(const Saved& saved = {}, int screenWidth = 1280, int screenHeight = 720) {
        plat::Screen::SetSize(screenWidth, screenHeight);
        for (const auto& [key, value] : saved) world_.prefs().SetInt(key, value);
        game_ = app::BuildGameScene(world_.scene());
        world_.Load();
    }

    testing_support::World& world() { return world_; }
    plat::Scene& scene() { return world_.scene(); }
    const app::GameScene& game() const { return game_; }
    GameManager& hub() { return *game_.hub; }
    template <class T> T& Get() {
        T* found = scene().find<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step();
            if (firstFrame_ < 0) firstFrame_ = plat::Time::NowMicros();
        }
    }
    // Seconds since the first frame (the hub's start-up times count from there).
    double Since() const { return firstFrame_ < 0 ? 0 : static_cast<double>(plat::Time::NowMicros() - firstFrame_) / 1e6; }
    // Steps until `seconds` have passed since the first frame (the first frame included).
    void AdvanceTo(double seconds) {
        if (firstFrame_ < 0) Step();
        while (plat::Time::NowMicros() - firstFrame_ < plat::SecondsToMicros(seconds)) Step();
    }
    void Advance(double seconds) {
        if (firstFrame_ < 0) Step();
        const plat::Micros target = plat::Time::NowMicros() + plat::SecondsToMicros(seconds);
        while (plat::Time::NowMicros() < target) Step();
    }
    // From a fresh launch to the menu with the loading cover gone.
    void StartUp() { Advance(kStartedUp); }
    // Opens every form of the scene in turn with no other form open, and hands each to `seen`
    // once it has faded in.
    void ShowEachFormAlone(const std::function<void(FormBase&)>& seen) {
        const std::vector<FormBase*> forms = scene().findAll<FormBase>();
        for (FormBase* form : forms) {
            for (FormBase* other : forms)
                if (other->isOpened) other->Close();
            Advance(1);
            form->Open();
            Advance(1);
            seen(*form);
        }
    }

private:
    testing_support::World world_;
    app::GameScene game_;
    plat::Micros firstFrame_ = -1;
};

} // namespace screens_test
