// Input-file events reach the scene's UI at their times, through hit testing.
#include <gtest/gtest.h>

#include "app/input_player.hpp"
#include "platform/core/convert.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::ui::RectSpec;

// A half-size screen (640 x 360) so that reference points must go through the canvas scaler.
class InputPlayerTest : public ::testing::Test {
protected:
    // The screen size is set before the canvas and its buttons exist. At 640 x 360 one reference
    // unit is half a pixel: the reference point 100, 50 lands on pixel 50, 25. Code that skipped
    // the scaling would therefore miss the buttons.
    InputPlayerTest() {
        plat::Screen::SetSize(640, 360);
        canvas = &plat::ui::MakeCanvas(world.scene());
        auto& play = plat::ui::MakeButton(world.scene(), canvas, "btnPlay", RectSpec::Centered(0, 0, 200, 100), "PLAY");
        play.onClick.AddListener([this] { ++plays; });
        auto& shop = plat::ui::MakeButton(world.scene(), canvas, "btnShop", RectSpec::BottomLeft(0, 0, 200, 100), "SHOP");
        shop.onClick.AddListener([this] { ++shops; });
    }

    // Runs frames until `seconds`, feeding the player as the app does; false on its first error.
    bool Play(const std::string& script, double seconds) {
        std::string parseError;
        auto events = app::ParseInputScript(script, parseError);
        EXPECT_TRUE(events) << parseError;
        app::InputPlayer player(std::move(*events));
        // Loading happens once per test. A second call to Play goes on with the same scene and the
        // same clock.
        if (!world.scene().loaded()) world.Load();
        // The limit is a point on the running clock, not a length of time, so a later call in the
        // same test needs a larger value than the time already reached.
        while (plat::Time::UnscaledNowMicros() < plat::SecondsToMicros(seconds)) {
            // Events are queued up to the end of the coming frame and before the step, so that
            // frame already handles them. On an error the frame is not run and the text stays in
            // the error field.
            if (!player.QueueDue(world.scene(), plat::Time::UnscaledNowMicros() + testing_support::World::kStep, error))
                return false;
            world.Step();
        }
        return true;
    }

    // The counters are declared before the world, so they outlive it and the button listeners that
    // write to them.
    int plays = 0, shops = 0;
    std::string error;
    testing_support::World world;
    plat::GameObject* canvas = nullptr;
};

TEST_F(InputPlayerTest, ClicksAndTapsLandOnTheirButtons) {
    // The play button spans 540 to 740 by 310 to 410 in reference units, so the press at 640, 360
    // and the release at 640, 370 are both on it and count as one click. With the click by path
    // that makes two plays; the point 1200, 700 is outside both buttons.
    ASSERT_TRUE(Play("0.02 click Canvas/btnPlay\n"
                     "0.10 tap 100 50\n"       // the shop button, bottom-left on the reference canvas
                     "0.20 tap 1200 700\n"     // nothing there
                     "0.30 down 640 360\n0.32 up 640 370\n",
                     0.5))
        << error;
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(shops, 1);
}

TEST_F(InputPlayerTest, EventsWaitForTheirTime) {
    ASSERT_TRUE(Play("0.3 click Canvas/btnPlay\n", 0.25));
    EXPECT_EQ(plays, 0);
}

TEST_F(InputPlayerTest, AClickOnAMissingOrCoveredElementIsAnError) {
    EXPECT_FALSE(Play("0.05 click Canvas/btnNowhere\n", 0.5));
    EXPECT_NE(error.find("input line 1: click Canvas/btnNowhere"), std::string::npos) << error;

    error.clear();
    // The image fills the canvas and is added after the buttons, so it lies over them. Being half
    // transparent does not matter: as a raycast target it takes the hit.
    auto& cover = plat::ui::MakeImage(world.scene(), canvas, "cover", RectSpec::Stretch(), "", {0, 0, 0, 0.5f});
    cover.raycastTarget = true;
    EXPECT_FALSE(Play("# covered\n0.6 click Canvas/btnPlay\n", 1.0));
    EXPECT_NE(error.find("input line 2: click Canvas/btnPlay"), std::string::npos) << error;
    EXPECT_EQ(plays, 0);
}

TEST_F(InputPlayerTest, ALongPathIsCutInTheError) {
    const std::string path = "Canvas/" + std::string(300, 'n');
    EXPECT_FALSE(Play("0.05 click " + path + "\n", 0.5));
    // The cut keeps 60 characters of the path, here the 7 of the canvas prefix and 53 of the n's.
    // Searching backwards from position 0 makes this a test of how the message starts.
    EXPECT_EQ(error.rfind("input line 1: click " + path.substr(0, 60) + "...: ", 0), 0u) << error;
    EXPECT_LT(error.size(), 300u) << error;
}

} // namespace
