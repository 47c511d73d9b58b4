// Hit testing and click dispatch: which element a tap reaches, and what lets taps through.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Vec2;
using plat::ui::RectSpec;

// The reference canvas at 1280 x 720 is one canvas unit per pixel: canvas centre (640, 360).
constexpr Vec2 kCentre{640, 360};

// GoogleTest builds a new fixture for each test, so every test starts with an empty canvas and an
// empty click list. The buttons' listeners append their names to ui.clicks, which makes the order
// of the entries the order of the clicks.
class HitTest : public ::testing::Test {
protected:
    ui_testing::UiWorld ui;
};

// The lower button spans x 540 to 740 and the upper one 590 to 790. The first tap at x 640 lies in
// both and must go to the later sibling alone; the second at x 560 lies left of the upper one and
// falls to the lower.
TEST_F(HitTest, ClickReachesTheTopmostElementThatCatchesInput) {
    ui.AddButton("below", RectSpec::Centered(0, 0, 200, 200));
    ui.AddButton("above", RectSpec::Centered(50, 0, 200, 200)); // later sibling: on top
    ui.Tap(kCentre);
    ui.Tap(kCentre + Vec2{-80, 0}); // only the lower button is there
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"above", "below"}));
}

// The caption has the panel's full rectangle and is created last, so it would win both taps if
// text caught input. The inner button ends at (690, 410), so the tap at (790, 510) misses it but
// still lies in the panel, which reaches (840, 560).
TEST_F(HitTest, ChildrenLieAboveTheirParentAndLabelsDoNotBlock) {
    auto& panel = ui.AddButton("panel", RectSpec::Centered(0, 0, 400, 400));
    ui.AddButton("inner", RectSpec::Centered(0, 0, 100, 100), &panel.gameObject());
    plat::ui::MakeText(ui.scene(), &ui.canvas, "caption", RectSpec::Centered(0, 0, 400, 400), "over everything");
    ui.Tap(kCentre);
    ui.Tap(kCentre + Vec2{150, 150});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"inner", "panel"}));
}

TEST_F(HitTest, RaycastTargetCoverBlocksWhatLiesBeneath) {
    ui.AddButton("play", RectSpec::Centered(0, 0, 200, 100));
    auto& cover = plat::ui::MakeImage(ui.scene(), &ui.canvas, "cover", RectSpec::Stretch());
    ui.Tap(kCentre);
    // The cover has no click listener, yet the tap ends there: the search stops at the topmost
    // element that catches input and does not go on to look for a button below.
    EXPECT_TRUE(ui.clicks.empty());
    EXPECT_EQ(plat::RaycastUI(ui.scene(), kCentre), &cover.gameObject());

    cover.raycastTarget = false; // a picture only
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"play"}));
}

TEST_F(HitTest, InactiveOrDisabledCoversLetTapsThrough) {
    ui.AddButton("play", RectSpec::Centered(0, 0, 200, 100));
    auto& cover = plat::ui::MakeImage(ui.scene(), &ui.canvas, "cover", RectSpec::Stretch());
    cover.gameObject().SetActive(false);
    ui.Tap(kCentre);
    // The object is made active again before its component is disabled, so the second tap depends
    // on the disabled image alone and not on the state left by the first.
    cover.gameObject().SetActive(true);
    cover.SetEnabled(false);
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"play", "play"}));
}

// The first tap shows that the form's button normally wins over the one beneath. Once the group
// stops blocking, both the form's own image and its child must drop out of the search, or one of
// them would still hold the tap.
TEST_F(HitTest, CanvasGroupWithInputOffLetsClicksThrough) {
    ui.AddButton("beneath", RectSpec::Centered(0, 0, 300, 300));
    auto& form = plat::ui::MakeImage(ui.scene(), &ui.canvas, "form", RectSpec::Stretch());
    ui.AddButton("formButton", RectSpec::Centered(0, 0, 100, 100), &form.gameObject());
    auto& group = form.gameObject().AddComponent<plat::CanvasGroup>();

    ui.Tap(kCentre);
    group.blocksRaycasts = false; // the form fades out: its whole subtree is transparent
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"formButton", "beneath"}));
}

// The element stays a target while it is not interactable: the tap is used up by it and does not
// fall through to the larger button beneath. That is the difference from a group whose
// blocksRaycasts is off.
TEST_F(HitTest, NonInteractableButtonSwallowsTheClick) {
    ui.AddButton("beneath", RectSpec::Centered(0, 0, 300, 300));
    auto& off = ui.AddButton("off", RectSpec::Centered(0, 0, 100, 100));
    off.interactable = false;
    ui.Tap(kCentre);
    EXPECT_TRUE(ui.clicks.empty());
    off.interactable = true;
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"off"}));
}

// The group sits two levels above the button, with a plain rectangle between them, so the setting
// has to be looked up through all ancestors and not just on the direct parent.
TEST_F(HitTest, CanvasGroupWithInteractionOffStopsItsButtons) {
    auto& form = plat::ui::MakeRect(ui.scene(), &ui.canvas, "form", RectSpec::Stretch());
    auto& nested = plat::ui::MakeRect(ui.scene(), &form, "nested", RectSpec::Stretch());
    ui.AddButton("ok", RectSpec::Centered(0, 0, 100, 100), &nested);
    auto& group = form.AddComponent<plat::CanvasGroup>();
    group.interactable = false;
    ui.Tap(kCentre);
    EXPECT_TRUE(ui.clicks.empty());
    EXPECT_EQ(plat::RaycastUI(ui.scene(), kCentre)->name(), "ok"); // it still catches the tap
    group.interactable = true;
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"ok"}));
}

// The press is at x 440 and the release at x 840, each inside a different button. Tap cannot
// express this because it presses and releases at one point, so the input calls are made by hand,
// with a step after each so that they fall in separate frames.
TEST_F(HitTest, ReleaseOverAnotherElementIsNoClick) {
    ui.AddButton("a", RectSpec::Centered(-200, 0, 100, 100));
    ui.AddButton("b", RectSpec::Centered(200, 0, 100, 100));
    ui.input().PointerDown(kCentre + Vec2{-200, 0});
    ui.world.Step();
    ui.input().PointerUp(kCentre + Vec2{200, 0});
    ui.world.Step();
    EXPECT_TRUE(ui.clicks.empty());
}

TEST_F(HitTest, HigherSortingOrderCanvasIsOnTop) {
    auto& overlay = plat::ui::MakeCanvas(ui.scene(), "Overlay", 5);
    ui.AddButton("onOverlay", RectSpec::Centered(0, 0, 100, 100), &overlay);
    ui.AddButton("onMain", RectSpec::Centered(0, 0, 100, 100)); // made later, but on the lower canvas
    ui.Tap(kCentre);
    // Moving the canvas from order 5 to -1 puts it below the main one, and the next tap already
    // follows it: the order is read when the tap is handled, not fixed when the canvas is made.
    overlay.GetComponent<plat::Canvas>()->sortingOrder = -1;
    ui.Tap(kCentre);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"onOverlay", "onMain"}));
}

TEST_F(HitTest, MaskClipsChildrenOutsideIt) {
    auto& viewport = plat::ui::MakeRect(ui.scene(), &ui.canvas, "viewport", RectSpec::Centered(0, 0, 200, 200));
    viewport.AddComponent<plat::RectMask2D>();
    ui.AddButton("behind", RectSpec::Centered(300, 0, 100, 100));
    ui.AddButton("item", RectSpec::Centered(300, 0, 100, 100), &viewport); // scrolled out of view
    ui.Tap(kCentre + Vec2{300, 0});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"behind"}));
}

TEST_F(HitTest, ButtonDestroyedWhilePressedGetsNoClick) {
    auto& b = ui.AddButton("gone", RectSpec::Centered(0, 0, 100, 100));
    ui.input().PointerDown(kCentre);
    ui.world.Step();
    // The step after Destroy lets the removal take effect while the pointer is still down, so the
    // release comes when the pressed button is gone. It must neither click nor log an error
    // through a stale target.
    ui.scene().Destroy(b.gameObject());
    ui.world.Step();
    ui.input().PointerUp(kCentre);
    ui.world.Step();
    EXPECT_TRUE(ui.clicks.empty());
    EXPECT_EQ(ui.world.log().CountErrors(), 0u);
}

TEST_F(HitTest, ExceptionInAClickListenerIsLoggedAndTheOthersRun) {
    auto& b = ui.AddButton("b", RectSpec::Centered(0, 0, 100, 100));
    // The throwing listener is registered before the counting one, so the count reaches 1 only if
    // the exception is caught around the single listener and the loop over the rest goes on.
    b.onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    b.onClick.AddListener([&] { ++after; });
    ui.Tap(kCentre);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(ui.world.log().Contains("boom"));
}

// --- scripted clicks by path ---

TEST_F(HitTest, CheckClickFindsTheCentreOfAReachableElement) {
    ui.AddButton("play", RectSpec::Centered(100, -50, 200, 100));
    // The path starts at the canvas object's own name. The point returned is the canvas centre
    // plus the button's offset: 640 + 100 = 740 and 360 - 50 = 310, with y growing upwards.
    const auto check = plat::CheckClick(ui.scene(), "Canvas/play");
    ASSERT_TRUE(check.ok) << check.error;
    EXPECT_FLOAT_EQ(check.screenPoint.x, 740);
    EXPECT_FLOAT_EQ(check.screenPoint.y, 310);
}

TEST_F(HitTest, CheckClickErrors) {
    ui.AddButton("play", RectSpec::Centered(0, 0, 200, 100));
    ui.AddButton("hidden", RectSpec::Centered(300, 0, 100, 100)).gameObject().SetActive(false);
    plat::ui::MakeRect(ui.scene(), &ui.canvas, "bare", RectSpec::Centered(-400, 0, 100, 100));
    ui.scene().CreateObject("notUi");
    // The cover is only 50 x 50 over the middle of the 200 x 100 button. That is enough for a
    // refusal, because the check is made at the element's centre and not over its whole area.
    auto& cover = plat::ui::MakeImage(ui.scene(), &ui.canvas, "loadingCover", RectSpec::Centered(0, 0, 50, 50));

    struct Case {
        const char* path;
        // Only a part of the message is compared, so its remaining words may change without
        // breaking the test.
        const char* fragment;
    };
    const Case cases[] = {
        {"Canvas/missing", "no object at Canvas/missing"},
        {"Canvas/hidden", "Canvas/hidden is inactive"},
        {"notUi", "not a UI element"},
        {"Canvas/bare", "nothing catches input"},
        {"Canvas/play", "covered by Canvas/loadingCover"},
    };
    for (const auto& c : cases) {
        const auto check = plat::CheckClick(ui.scene(), c.path);
        EXPECT_FALSE(check.ok) << c.path;
        EXPECT_NE(check.error.find(c.fragment), std::string::npos) << c.path << ": " << check.error;
    }
    // Hiding the cover is the only change, which proves that the button itself was reachable and
    // the cover was the sole reason for the refusal.
    cover.gameObject().SetActive(false);
    EXPECT_TRUE(plat::CheckClick(ui.scene(), "Canvas/play").ok);
}

TEST_F(HitTest, CheckClickPicksTheKthOfSiblingsWithOneName) {
    ui.AddButton("slot", RectSpec::Centered(-200, 0, 100, 100));
    ui.AddButton("slot", RectSpec::Centered(200, 0, 100, 100));
    // The index counts from zero among siblings with the same name, so [1] is the button made
    // second, centred at 640 + 200 = 840.
    const auto second = plat::CheckClick(ui.scene(), "Canvas/slot[1]");
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_FLOAT_EQ(second.screenPoint.x, 840);
}

// Each of the other three buttons fails for its own reason: shop is not interactable, hidden is
// inactive, and covered lies under the larger dimmer, which is made later and catches input. A
// button that merely swallows taps is therefore not listed.
TEST_F(HitTest, ClickableButtonPathsListsWhatATapWouldReach) {
    ui.AddButton("play", RectSpec::Centered(-300, 0, 100, 100));
    ui.AddButton("shop", RectSpec::Centered(0, 0, 100, 100)).interactable = false;
    ui.AddButton("covered", RectSpec::Centered(300, 0, 100, 100));
    ui.AddButton("hidden", RectSpec::Centered(0, 200, 100, 100)).gameObject().SetActive(false);
    plat::ui::MakeImage(ui.scene(), &ui.canvas, "dimmer", RectSpec::Centered(300, 0, 200, 200));
    EXPECT_EQ(plat::ClickableButtonPaths(ui.scene()), (std::vector<std::string>{"Canvas/play"}));
}

} // namespace

// A turned element catches taps on its turned rectangle: a wide bar turned a quarter about its
// pivot stands upright, and so does a child placed along it; the corners of its unturned box do not.
TEST(TurnedHitTest, TapsFollowTheTurnedRectangleOfAnElementAndItsChildren) {
    ui_testing::UiWorld ui;
    auto& bar = ui.AddButton("bar", RectSpec::Centered(0, 0, 400, 40));
    ui.AddButton("tip", RectSpec::Centered(150, 0, 40, 40), &bar.gameObject());
    bar.transform().localRotation = 90; // counter-clockwise: the bar's right end now points up
    // A tap is tested by turning its offset back by 90 degrees, (x, y) to (y, -x), and comparing
    // it with the unturned box of 400 x 40. So (0, -120) becomes (-120, 0), inside the half width
    // of 200, while (150, 0) becomes (0, -150), far beyond the half height of 20.
    const struct {
        Vec2 offset;
        const char* reaches; // "" : nothing
    } cases[] = {
        {{0, 150}, "tip"},    // where the child went
        {{0, -120}, "bar"},   // the bar's lower half
        {{150, 0}, ""},       // where the child was before the turn
        {{-120, 0}, ""},      // the bar's unturned left half
    };
    for (const auto& c : cases) {
        // The world is shared by all cases, so the names from the case before must be dropped
        // first.
        ui.clicks.clear();
        ui.Tap(kCentre + c.offset);
        EXPECT_EQ(ui.clicks, c.reaches[0] ? std::vector<std::string>{c.reaches} : std::vector<std::string>{})
            << c.offset.x << ", " << c.offset.y;
    }
    // Canvas mapping turns the same way, both ways.
    const plat::RectTransform& rt = *bar.gameObject().GetComponent<plat::RectTransform>();
    // Local points are measured from the pivot, here the bar's centre. A point 100 units along the
    // bar lands 100 above it after the turn, at (640, 460). The tolerances leave room for rounding
    // in the rotation.
    const Vec2 up = rt.LocalToCanvas({100, 0});
    EXPECT_NEAR(up.x, kCentre.x, 1e-3f);
    EXPECT_NEAR(up.y, kCentre.y + 100, 1e-3f);
    const Vec2 back = rt.CanvasToLocal(up);
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
    // CanvasRect gives the upright box around the turned element, so width and height change
    // places after a quarter turn.
    const plat::Rect box = rt.CanvasRect();
    EXPECT_NEAR(box.width, 40, 1e-3f);
    EXPECT_NEAR(box.height, 400, 1e-3f);
}
