// The game's own canvas weights by screen ratio (height matched on 16:9 and wider, width on
// narrower screens, the scene's setting outside the classes), picked again when the window
// changes size; the fade manager's end of a fade-out; the framework views: the scene base's
// start and the named update handlers.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/data_manager.hpp"
#include "core/sound_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/screen.hpp"
#include "screens/core_view.hpp"
#include "screens/fade_ui_manager.hpp"
#include "screens/fix_resolution_canvas.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/support/world.hpp"

namespace {

// Drives the canvas, fade and view classes through small test worlds and compares the values they
// leave behind. The canvas tests build a whole game at a given window size, run a step, then read
// the weight, the size and the log line. The other tests add one component to a bare world and
// call its methods directly. The sound switch and the scene instance are static, so they outlive a
// single world, and the scene test sets or checks them around each one.
struct GameCanvasCase {
    int width, height;
    const char* ratio;
    float weight;
    plat::Vec2 size; // the canvas in canvas units
};

TEST(GameCanvasWeights, HeightOnSixteenByNineAndWiderWidthBelowItBeyondTheClassesToo) {
    // The sizes follow from a 1280 x 720 reference. Weight 1 fixes the height at 720, so 2340 x
    // 1080 gives a width of 2340 * 720 / 1080 = 1560. Weight 0 fixes the width at 1280, so 1024 x
    // 768 gives a height of 768 * 1280 / 1024 = 960.
    const GameCanvasCase cases[] = {
        {1920, 1080, "1.78", 1, {1280, 720}},
        {2340, 1080, "2.17", 1, {1560, 720}},
        {2400, 1080, "2.22", 1, {1600, 720}}, // wider than the classes: as the widest
        {1024, 768, "1.33", 0, {1280, 960}},
        {1280, 1024, "1.25", 0, {1280, 1024}}, // narrower than the classes: as the narrowest
        {1700, 1000, "1.70", 0, {1280, 752.9f}}, // between 16:10 and 16:9: as 16:10
    };
    for (const GameCanvasCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        screens_test::GameWorld game({}, c.width, c.height);
        game.Step();
        plat::GameObject& canvas = *game.game().canvas;
        EXPECT_EQ(canvas.GetComponent<FixResolutionCanvas>()->screenRatio, c.ratio);
        EXPECT_FLOAT_EQ(canvas.GetComponent<plat::CanvasScaler>()->matchWidthOrHeight, c.weight);
        const plat::Vec2 size = canvas.GetComponent<plat::Canvas>()->size();
        EXPECT_NEAR(size.x, c.size.x, 0.5);
        EXPECT_NEAR(size.y, c.size.y, 0.5);
        EXPECT_TRUE(game.world().log().Contains(std::string("Screen") + c.ratio));
    }
}

TEST(GameCanvasWeights, AResizedWindowGetsTheWeightOfItsNewRatio) {
    // 1280 x 720 is 16:9 and so starts at weight 1. The two resizes then ask for 0 and for 1
    // again, so a weight kept from the size before fails either check.
    screens_test::GameWorld game({}, 1280, 720);
    game.Step();
    plat::GameObject& canvas = *game.game().canvas;
    plat::Screen::SetSize(1024, 768);
    game.Step();
    EXPECT_FLOAT_EQ(canvas.GetComponent<plat::CanvasScaler>()->matchWidthOrHeight, 0);
    EXPECT_NEAR(canvas.GetComponent<plat::Canvas>()->size().y, 960, 0.5);
    EXPECT_TRUE(game.world().log().Contains("Screen1.33"));
    plat::Screen::SetSize(2340, 1080);
    game.Step();
    EXPECT_FLOAT_EQ(canvas.GetComponent<plat::CanvasScaler>()->matchWidthOrHeight, 1);
    EXPECT_NEAR(canvas.GetComponent<plat::Canvas>()->size().x, 1560, 0.5);
}

TEST(FadeUIManager, TheEndOfAFadeOutHidesItsObject) {
    testing_support::World world;
    plat::GameObject& o = world.Create("fade");
    auto& fade = o.AddComponent<FadeUIManager>();
    world.Step();
    EXPECT_TRUE(o.activeSelf()) << "its first frame does nothing";
    // Called directly, since no fade runs in this test; the step before it shows that the object
    // does not hide by itself.
    fade.EndFadeOut();
    EXPECT_FALSE(o.activeSelf());
}

class TestScene : public Core::View::SceneBase {
public:
    // Counts the calls, so the test can tell exactly one camera resize at the start from none or
    // several.
    int resized = 0;
    void ResizeCamera() override { ++resized; }
};

TEST(SceneBase, ItsCreationTakesTheStoredSoundSwitchAndLeavingSwitchesSoundOff) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        testing_support::World world;
        Core::Model::DataManager::SaveSound(stored);
        // The live switch starts as the opposite of the stored one, so the equality below can hold
        // only if the start of the scene sets it.
        Core::Model::SoundManager::isSound = !stored;
        auto& base = world.Create("scene").AddComponent<TestScene>();
        world.Load();
        EXPECT_EQ(Core::View::SceneBase::Instance, &base);
        EXPECT_EQ(base.resized, 1);
        EXPECT_EQ(Core::Model::SoundManager::isSound, stored);
        base.LoadScene();
        EXPECT_FALSE(Core::Model::SoundManager::isSound);
        // The switch is static and LoadScene has just turned it off, so it is put back on for
        // whatever runs next.
        Core::Model::SoundManager::isSound = true;
    }
    // Each world ends with its loop pass, so by here the last scene object is gone and the static
    // pointer must not still refer to it.
    EXPECT_EQ(Core::View::SceneBase::Instance, nullptr) << "cleared with its object";
}

TEST(ViewScript, CommandsReachTheHandlerRegisteredUnderTheirName) {
    testing_support::World world;
    auto& view = world.Create("view").AddComponent<Core::View::ViewScript>();
    EXPECT_TRUE(view.listUpdateHandler.empty());
    std::vector<std::string> calls;
    view.RegisterUpdater("score", [&](const Core::View::ViewScript::Param& p) {
        // The handler needs an int under "value": at() throws when the key is missing and any_cast
        // throws when the type differs.
        calls.push_back("score " + std::to_string(std::any_cast<int>(p.at("value"))));
    });
    view.RegisterUpdater("score", [&](const Core::View::ViewScript::Param&) { calls.push_back("second"); });
    EXPECT_EQ(view.listUpdateHandler.size(), 1u) << "registering a name twice keeps the first";
    view.OnUpdateUI("score", {{"value", std::any(12)}});
    view.OnUpdateUI("lives", {});
    EXPECT_EQ(calls, std::vector<std::string>{"score 12"});
    EXPECT_TRUE(world.log().Contains("Not Register delegate lives"));
    view.UnRegisterUpdater("score");
    view.UnRegisterUpdater("score"); // absent: nothing
    // The empty parameters also matter here: a first handler still registered would throw on the
    // missing "value" instead of passing unnoticed.
    view.OnUpdateUI("score", {});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(world.log().Contains("Not Register delegate score"));
}

} // namespace
