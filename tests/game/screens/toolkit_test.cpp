// The dialog and effects toolkit: the linear x walk and the vertical slide, the named handler
// table, each scale and fade operation and the y scale, and the scale-fade loop's completion; the
// menu walks its boss through the x walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/dialog_handler.hpp"
#include "screens/effect_ui.hpp"
#include "screens/form_menu.hpp"
#include "tests/game/screens/road_world.hpp"
#include "tests/support/world.hpp"

namespace {

using Core::Dialog::DialogHandler;
using Core::Dialog::EffectUI;
using plat::ui::RectSpec;

// The members initialise in order and depend on each other: the canvas needs the world's scene and
// the panel needs the canvas. Keep world first; it also outlives the references into it.
class Toolkit : public ::testing::Test {
protected:
    testing_support::World world;
    plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene());
    // The panel starts at x 229, y 8, and the walk's expected positions below are worked out from
    // there.
    plat::RectTransform& rect = *plat::ui::MakeImage(world.scene(), &canvas, "panel", RectSpec::Centered(229, 8, 100, 100)).rectTransform();
};

TEST_F(Toolkit, TheXWalkIsLinearAndRunsItsActionOnceAtTheEnd) {
    int ended = 0;
    // The walk covers 534 units, from 229 to -305, in 8 s. After 2 s a quarter is done: 229 -
    // 133.5 = 95.5.
    DialogHandler::RunAnimationXObject(rect, -305, 8, [&] { ++ended; });
    struct Case {
        double at; // seconds from the start
        float x;
        int ended;
    };
    // Advance takes a duration while the cases give times from the start, so the difference from
    // the last case is passed.
    double now = 0;
    // The cases at 7.99 s and 8 s enclose the end, where the action must run. The one at 9 s shows
    // that it does not run again and that the panel stays put.
    for (const Case c : {Case{2, 95.5f, 0}, Case{4, -38, 0}, Case{6, -171.5f, 0}, Case{7.99, -304.333f, 0}, Case{8, -305, 1}, Case{9, -305, 1}}) {
        world.Advance(c.at - now);
        now = c.at;
        EXPECT_NEAR(rect.anchoredPosition.x, c.x, 0.01) << "at " << c.at << " s";
        EXPECT_EQ(ended, c.ended) << "at " << c.at << " s";
    }
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 8) << "y stays";
}

TEST_F(Toolkit, TheYSlideEndsInPlaceOnTimeAndRunsNoActionWhenNoneIsGiven) {
    rect.anchoredPosition = {0, 717};
    // No action is passed, so completion has nothing to call; the error count at the end checks
    // that this goes unreported.
    DialogHandler::RunAnimationYObject(rect, 0, 0.8f);
    world.Advance(0.4);
    const float halfway = rect.anchoredPosition.y;
    // A linear slide would stand at 358.5 after 0.4 of 0.8 s. An easing that starts fast has
    // already gone below that.
    EXPECT_LT(halfway, 717.f / 2) << "the default ease is ahead of a linear one halfway";
    EXPECT_GT(halfway, 0);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0);
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(Toolkit, TheNamedHandlerTableAddsRemovesAndIgnoresUnknownKeys) {
    DialogHandler& handler = rect.gameObject().AddComponent<DialogHandler>();
    // The handler's rectangle is left unset before Load, and afterwards it is the one on its own
    // object.
    world.Load();
    EXPECT_EQ(handler.rectTransform.get(), &rect) << "its own rectangle when none is set";
    std::vector<std::string> ran;
    handler.AddAction("OnResume", [&] { ran.push_back("OnResume"); });
    handler.AddAction("OnQuit", [&] { ran.push_back("OnQuit"); });

    handler.Run("OnRetry");
    EXPECT_TRUE(ran.empty()) << "a key without a handler runs nothing";
    handler.RunAniY(100, 0.5f, "");
    handler.RunAni({10, 10}, 0.5f, "never added");
    // Both slides last 0.5 s, so 0.6 s takes them past completion, the moment at which a key would
    // be looked up.
    world.Advance(0.6);
    EXPECT_TRUE(ran.empty()) << "an empty key and an unknown key run nothing";

    handler.RunAniX(50, 0.5f, "OnQuit");
    // At 0.4 s the 0.5 s slide is still under way; the next 0.2 s carries it past the end.
    world.Advance(0.4);
    EXPECT_TRUE(ran.empty()) << "not before the slide ends";
    world.Advance(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"OnQuit"});
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 50);

    // Adding a name that is taken logs an error and leaves the table as it was. To replace a
    // handler, remove it first.
    handler.AddAction("OnResume", [&] { ran.push_back("second OnResume"); });
    EXPECT_EQ(world.log().CountErrors(), 1u) << "a name is added once";
    handler.Run("OnResume");
    EXPECT_EQ(ran.back(), "OnResume") << "the first handler stays";

    handler.RemoveAction("OnResume");
    handler.RemoveAction("OnQuit");
    handler.RemoveAction("OnQuit"); // nothing left under that name
    EXPECT_TRUE(handler.listHandler.empty());
    ran.clear();
    handler.Run("OnResume");
    // This slide names a removed key, so its completion has to cope with a missing entry just as a
    // direct Run does.
    handler.RunAniY(0, 0.2f, "OnQuit");
    world.Advance(0.3);
    EXPECT_TRUE(ran.empty()) << "removed names run nothing";
}

TEST_F(Toolkit, TheScaleFadeLoopCompletesOnceAfterItsLastPass) {
    plat::Image& image = *rect.GetComponent<plat::Image>();
    int ended = 0;
    // Each pass scales from 1 to 2 and fades to 0 in 0.5 s. Three passes make 1.5 s, and the
    // action belongs to the end of the last one.
    EffectUI::EffImageManager::ScaleAndFadeAndLoop(image, 2, 0.5f, 0, 0.5f, 3, [&] { ++ended; });
    world.Advance(0.25);
    EXPECT_NEAR(rect.transform().localScale.x, 1.5f, 0.01f) << "linear";
    EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
    // Now at 0.75 s, the middle of the second pass. Had the loop carried on from 2 instead of
    // restarting at 1, the scale would not be 1.5 again.
    world.Advance(0.5);
    EXPECT_NEAR(rect.transform().localScale.x, 1.5f, 0.01f) << "the second pass starts again from 1";
    EXPECT_EQ(ended, 0);
    // This reaches 1.45 s, just short of the end, and the following 0.1 s passes 1.5 s.
    world.Advance(0.7);
    EXPECT_EQ(ended, 0) << "not after the second pass";
    world.Advance(0.1);
    EXPECT_EQ(ended, 1) << "after the third pass";
    EXPECT_FLOAT_EQ(rect.transform().localScale.x, 2);
    EXPECT_FLOAT_EQ(rect.transform().localScale.y, 2) << "every axis";
    world.Advance(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(Toolkit, ScaleAndFadeCompleteWithTheScaleAndAFadeWithItsFade) {
    plat::Image& image = *rect.GetComponent<plat::Image>();
    plat::Text& text = plat::ui::MakeText(world.scene(), &canvas, "label", RectSpec::Centered(0, 0, 100, 40), "hi");
    std::vector<std::string> ended;
    // The scale lasts 0.2 s and the fade 0.6 s. The action goes with the scale, so callers must
    // not take it to mean that the image has finished fading.
    EffectUI::EffImageManager::ScaleAndFade(image, 0.5f, 0.2f, 0, 0.6f, [&] { ended.push_back("image"); });
    EffectUI::EffTextManager::Fade(text, 0, 0.4f, [&] { ended.push_back("text"); });
    world.Advance(0.2);
    EXPECT_EQ(ended, std::vector<std::string>{"image"}) << "the scale ends first; the fade goes on";
    EXPECT_GT(image.color.a, 0);
    world.Advance(0.2);
    EXPECT_EQ(ended, (std::vector<std::string>{"image", "text"}));
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(image.color.a, 0);
}

// Each scale and fade operation moves only its own properties to their ends on time and runs its
// action once, when the tween it names completes: the scale when there is one, else the fade.
TEST_F(Toolkit, EachScaleAndFadeOperationReachesItsEndsAndRunsItsActionWithItsTween) {
    plat::Image& image = *rect.GetComponent<plat::Image>();
    plat::Text& text = plat::ui::MakeText(world.scene(), &canvas, "label", RectSpec::Centered(0, 0, 100, 40), "hi");
    plat::SpriteRenderer& sprite = world.Create("sprite").AddComponent<plat::SpriteRenderer>();
    DialogHandler& handler = rect.gameObject().AddComponent<DialogHandler>();
    // Lets the handler pick up its rectangle before the y scale case uses it.
    world.Load();
    using Action = std::function<void()>;
    struct Case {
        const char* name;
        std::function<void(Action)> start;
        // The one transform allowed to change. For the fade alone it is the panel's, with an
        // expected scale of 1 on all axes.
        plat::Transform* moved;
        plat::Vec3 scale;     // where the transform ends
        // Doubles as an identity: the loop compares this address with each colour's alpha to tell
        // which one may differ from 1. Null means that none may.
        float* alpha;         // the colour's alpha that fades, or none
        float alphaEnd;
        double actionAt, lastAt; // when the action runs, when the last tween ends
    };
    // The sprite case has its fade (0.2 s) end before its scale (0.4 s), and the action must still
    // wait for the scale. The text case has them the other way round.
    const Case cases[] = {
        {"image scale", [&](Action a) { EffectUI::EffImageManager::Scale(image, 0.5f, 0.4f, a); }, &rect.transform(),
         {0.5f, 0.5f, 0.5f}, nullptr, 0, 0.4, 0.4},
        {"image fade", [&](Action a) { EffectUI::EffImageManager::Fade(image, 0.2f, 0.4f, a); }, &rect.transform(), {1, 1, 1},
         &image.color.a, 0.2f, 0.4, 0.4},
        {"text scale and fade", [&](Action a) { EffectUI::EffTextManager::ScaleAndFade(text, 2, 0.4f, 0, 0.6f, a); },
         &text.transform(), {2, 2, 2}, &text.color.a, 0, 0.4, 0.6},
        {"sprite scale and fade, the fade first",
         [&](Action a) { EffectUI::EFFSpriteManager::ScaleAndFade(sprite, 3, 0.4f, 0.3f, 0.2f, a); }, &sprite.transform(),
         {3, 3, 3}, &sprite.color.a, 0.3f, 0.4, 0.4},
        {"panel y scale", [&](Action a) { handler.RunScaleY(1.5f, 0.4f, a); }, &rect.transform(), {1, 1.5f, 1}, nullptr, 0,
         0.4, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share these elements, and the first leaves the panel at 0.5. Without the
        // reset, a later case would start from an earlier one's end values.
        for (plat::Transform* t : {&rect.transform(), &text.transform(), &sprite.transform()}) t->localScale = {1, 1, 1};
        image.color.a = text.color.a = sprite.color.a = 1;
        int ran = 0;
        c.start([&] { ++ran; });
        // For an action due at 0.4 s this stops at 0.39 s, and the next 0.01 s lands on the due
        // time itself.
        world.Advance(c.actionAt - 0.01);
        EXPECT_EQ(ran, 0) << "not before its tween ends";
        world.Advance(0.01);
        EXPECT_EQ(ran, 1);
        // Runs to 0.1 s past the last tween. For the text case that is 0.6 - 0.4 + 0.1 = 0.3 s
        // more, enough for the longer fade to end.
        world.Advance(c.lastAt - c.actionAt + 0.1);
        EXPECT_EQ(ran, 1) << "once";
        const plat::Vec3 scale = c.moved->localScale;
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        EXPECT_FLOAT_EQ(scale.z, c.scale.z);
        for (const float* a : {&image.color.a, &text.color.a, &sprite.color.a})
            EXPECT_FLOAT_EQ(*a, a == c.alpha ? c.alphaEnd : 1) << "only its own colour fades";
        for (plat::Transform* t : {&rect.transform(), &text.transform(), &sprite.transform()})
            if (t != c.moved) {
                EXPECT_EQ(t->localScale.x, 1) << "only its own element scales";
            }
    }
    DialogHandler& unset = world.Create("unset").AddComponent<DialogHandler>();
    // Cleared by hand, so RunScaleY finds no panel. Its action is then dropped, not run at once,
    // and a caller waiting for it would wait forever.
    unset.rectTransform = {};
    int ran = 0;
    unset.RunScaleY(2, 0.1f, [&] { ++ran; });
    world.Advance(0.2);
    EXPECT_EQ(ran, 0) << "without a panel nothing starts";
}

TEST(MenuBossWalk, TheBossWalksLinearlyAcrossTheMenuAndTurnsBackAtTheEnd) {
    // The preferences are set in the callback handed to the world, ahead of StartUp.
    road_test::RoadWorld w([] {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    // Drops the calls the menu has scheduled for itself, so the boss opened below is the one the
    // test started.
    menu.CancelInvoke();
    w.Script({0.0});
    menu.OpenBoss();
    plat::RectTransform* boss = nullptr;
    // Stops at the first entry that is set and active; empty entries are skipped.
    for (size_t i = 0; i < menu.objBoss.size() && !boss; ++i)
        if (menu.objBoss[i] && menu.objBoss[i]->gameObject().activeSelf()) boss = menu.objBoss[i].get();
    ASSERT_NE(boss, nullptr);
    w.Advance(4);
    // The midpoint of 229 and -305 is -38. The boss covers 66.75 units a second, so the tolerance
    // of 0.5 amounts to less than 0.01 s.
    EXPECT_NEAR(boss->anchoredPosition.x, -38, 0.5) << "half way at 4 s of 8";
    w.Advance(4);
    EXPECT_NEAR(boss->anchoredPosition.x, -305, 0.01);
    // The turn shows one frame after the arrival, so the check at -305 has to come before this
    // step.
    w.Step();
    EXPECT_GT(boss->anchoredPosition.x, -305) << "TurnOffBoss sends it back";
}

} // namespace
