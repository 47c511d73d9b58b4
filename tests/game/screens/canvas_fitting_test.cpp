// The canvas fitting: the screen's ratio picks the canvas scaler's width-or-height weight, and the
// game's weights keep the whole 1280 x 720 reference canvas on every screen class and beyond.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/fix_resolution_canvas.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/support/screen_classes.hpp"
#include "tests/support/world.hpp"

namespace {

using testing_support::ScreenClass;

struct WeightCase {
    int width, height;
    // Width divided by height as text with two decimals; the log line is expected to hold it
    // directly after the word Screen.
    const char* ratio;
    float match; // the weight the scaler ends with
};

TEST(CanvasFitting, TheRatioPicksTheWeight) {
    // Each class gets its own weight below, so the final weight tells which class was picked. 1700
    // x 1000 is 1.70, between 1.60 and 1.78, and takes 0.3. 2.00 takes 0.5, but 2.05 already takes
    // 0.6. 1000 x 1600 is 0.625 and reads 0.62.
    const WeightCase cases[] = {
        {1600, 1200, "1.33", 0.1f}, {1500, 1000, "1.50", 0.2f}, {1600, 1000, "1.60", 0.3f}, {1920, 1080, "1.78", 0.4f},
        {2160, 1080, "2.00", 0.5f}, {2050, 1000, "2.05", 0.6f}, {2110, 1000, "2.11", 0.6f}, {2340, 1080, "2.17", 0.6f},
        // Between the classes, the narrower one's weight; beyond them, the nearest class's.
        {1400, 1000, "1.40", 0.1f}, {1700, 1000, "1.70", 0.3f}, {1900, 1000, "1.90", 0.4f}, {2060, 1000, "2.06", 0.6f},
        {2400, 1080, "2.22", 0.6f}, {2520, 1080, "2.33", 0.6f}, {3200, 1000, "3.20", 0.6f},
        {1280, 1024, "1.25", 0.1f}, {1000, 1000, "1.00", 0.1f}, {1000, 1600, "0.62", 0.1f},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Created first in each round, so the world, camera and canvas are built with this screen
        // in place and are gone before it is.
        testing_support::ScreenOfClass screen({"", "", c.width, c.height, "", 0});
        testing_support::World world;
        world.Create("Main Camera").AddComponent<plat::Camera>();
        plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene(), "Canvas", 0, 0.9f);
        auto& fit = canvas.AddComponent<FixResolutionCanvas>();
        fit.WitdhOrHeightFactor43 = 0.1f;
        fit.WitdhOrHeightFactor32 = 0.2f;
        fit.WitdhOrHeightFactor1610 = 0.3f;
        fit.WitdhOrHeightFactor169 = 0.4f;
        fit.WitdhOrHeightFactor189 = 0.5f;
        fit.WitdhOrHeightFactor199 = 0.6f;
        // Called directly with no frame stepped, so the weights above must be set before it.
        fit.setWindowAspectRatio();
        EXPECT_EQ(fit.screenRatio, c.ratio);
        EXPECT_FLOAT_EQ(canvas.GetComponent<plat::CanvasScaler>()->matchWidthOrHeight, c.match);
        EXPECT_TRUE(world.log().Contains(std::string("Screen") + c.ratio));
    }
}

// The game's canvas on each class: narrower screens keep the reference width, wider ones its height.
class GameCanvas : public testing::TestWithParam<ScreenClass> {};

TEST_P(GameCanvas, HoldsTheWholeReferenceCanvas) {
    const ScreenClass& c = GetParam();
    screens_test::GameWorld game({}, c.width, c.height);
    game.Step();
    const plat::Vec2 size = game.game().canvas->GetComponent<plat::Canvas>()->size();
    // Up to 16:9 the width stays 1280 and the height is 1280 divided by the ratio: 4:3 gives 960.
    // From there on the height stays 720 and the width is 720 times the ratio: 19.5:9 gives 1560.
    const struct {
        const char* name;
        plat::Vec2 size;
    } expected[] = {{"4:3", {1280, 960}}, {"3:2", {1280, 2560.f / 3}}, {"16:10", {1280, 800}},
                    {"16:9", {1280, 720}}, {"2:1", {1440, 720}},       {"19.5:9", {1560, 720}},
                    {"5:4", {1280, 1024}}, {"20:9", {1600, 720}},      {"21:9", {1680, 720}}};
    // Keeps its default when no name matches, so a screen class added without an expected size
    // stops at the assertion below.
    plat::Vec2 want;
    for (const auto& e : expected)
        if (std::string(e.name) == c.name) want = e.size;
    ASSERT_GT(want.x, 0) << "a size for every shape";
    EXPECT_NEAR(size.x, want.x, 0.05);
    EXPECT_NEAR(size.y, want.y, 0.05);
}

// Runs the test once for each entry of the shared class list, so a new entry there also needs a
// row in the table above.
INSTANTIATE_TEST_SUITE_P(EveryScreen, GameCanvas, testing::ValuesIn(testing_support::kScreenClasses),
                         testing_support::ScreenClassName);

} // namespace
