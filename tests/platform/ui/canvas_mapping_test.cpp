// The canvas scaler, the world-to-canvas mapping through the camera, and rectangles of anchored
// elements.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/template.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/image.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Rect;
using plat::Vec2;
using plat::Vec3;
using plat::ui::RectSpec;

using ui_testing::ExpectRect;

// The expected factor is (w / 1280)^(1 - match) * (h / 720)^match, and the canvas is the screen
// divided by it. For 2560 x 720 the two ratios are 2 and 1: match 0 gives 2, match 1 gives 1, and
// match 0.5 gives sqrt 2 = 1.414, where a plain average would give 1.5.
TEST(CanvasScaler, MatchWidthOrHeightInterpolatesInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float factor;
        Vec2 canvas;
    };
    const Case cases[] = {
        {1280, 720, 0.5f, 1.f, {1280, 720}},
        {1920, 1080, 0.f, 1.5f, {1280, 720}}, // same ratio: every match agrees
        {1920, 1080, 1.f, 1.5f, {1280, 720}},
        {2560, 720, 0.f, 2.f, {1280, 360}}, // twice as wide, as high
        {2560, 720, 0.5f, std::sqrt(2.f), {2560 / std::sqrt(2.f), 720 / std::sqrt(2.f)}},
        {2560, 720, 1.f, 1.f, {2560, 720}},
        {1024, 768, 0.f, 0.8f, {1280, 960}},
        {1024, 768, 0.5f, std::sqrt(0.8f * 768.f / 720.f), {1024 / std::sqrt(0.8f * 768.f / 720.f), 768 / std::sqrt(0.8f * 768.f / 720.f)}},
        {1024, 768, 1.f, 768.f / 720.f, {960, 720}},
    };
    ui_testing::ScreenSize restore(1280, 720);
    // One scaler serves all the cases, so its results have to follow the current screen size and
    // match instead of being kept from an earlier call.
    plat::CanvasScaler scaler;
    for (const auto& c : cases) {
        plat::Screen::SetSize(c.w, c.h);
        scaler.matchWidthOrHeight = c.match;
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(scaler.scaleFactor(), c.factor, 1e-4) << what;
        EXPECT_NEAR(scaler.canvasSize().x, c.canvas.x, 1e-2) << what;
        EXPECT_NEAR(scaler.canvasSize().y, c.canvas.y, 1e-2) << what;
        // The round trip has to give the pixel back at every factor; at factor 2, (100, 50)
        // becomes (50, 25) on the canvas and then (100, 50) again.
        const Vec2 back = scaler.CanvasToScreen(scaler.ScreenToCanvas({100, 50}));
        EXPECT_NEAR(back.x, 100, 1e-3) << what;
        EXPECT_NEAR(back.y, 50, 1e-3) << what;
    }
}

// A marker anchored at the canvas's bottom-left, placed at the canvas point of a world point, lies
// over that world point on every screen shape.
TEST(WorldToCanvas, PutsACanvasElementOverAWorldPointOnEveryScreenShape) {
    struct Case {
        const char* ratio;
        int w, h;
    };
    const Case screens[] = {{"4:3", 1024, 768}, {"16:9", 1920, 1080}, {"2:1", 1440, 720}};
    // With a half-height of 5 and the camera at x = 1, the 4:3 view reaches from about -5.67 to
    // 7.67, so the point at x = -6.5 is off that screen. The mapping has to hold there too.
    const Vec3 points[] = {{3, -2, 0}, {-6.5f, 4.5f, 0}, {0, 0, 0}};
    for (const auto& s : screens) {
        testing_support::World world;
        plat::Screen::SetSize(s.w, s.h);
        auto& camObject = world.Create("Main Camera");
        camObject.tag = "MainCamera";
        camObject.transform().localPosition = {1, 0, -10}; // off-centre, as a shaken camera may be
        auto& camera = camObject.AddComponent<plat::Camera>();
        auto& canvasObject = plat::ui::MakeCanvas(world.scene());
        auto& canvas = *canvasObject.GetComponent<plat::Canvas>();
        // Both anchors at (0, 0) make the anchored position count from the canvas's bottom-left
        // corner, and the pivot at (0.5, 0.5) makes it the marker's centre. Only with this spec
        // can the result of WorldToCanvas be assigned unchanged.
        auto& marker = plat::ui::MakeImage(world.scene(), &canvasObject, "marker",
                                           {{0, 0}, {40, 40}, {0, 0}, {0, 0}, {0.5f, 0.5f}});
        // Each pass builds a new world, so the main camera has to be this one and not one from an
        // earlier screen shape.
        EXPECT_EQ(plat::Camera::main(), &camera);
        for (const auto& p : points) {
            const std::string what = std::string(s.ratio) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            marker.rectTransform()->anchoredPosition = plat::WorldToCanvas(camera, canvas, p);
            // Two routes to the same pixel are compared: through the canvas and the marker's
            // rectangle, and straight through the camera.
            const Vec2 onScreen = canvas.CanvasToScreen(marker.rectTransform()->CanvasCenter());
            const Vec2 expected = camera.WorldToScreenPoint(p);
            EXPECT_NEAR(onScreen.x, expected.x, 1e-2) << what;
            EXPECT_NEAR(onScreen.y, expected.y, 1e-2) << what;
            // The way back is checked in x and y only, as a canvas point carries no depth.
            const Vec3 back = plat::CanvasToWorld(camera, canvas, marker.rectTransform()->CanvasCenter());
            EXPECT_NEAR(back.x, p.x, 1e-4) << what;
            EXPECT_NEAR(back.y, p.y, 1e-4) << what;
        }
    }
}

TEST(WorldToCanvas, CameraSeesOrthographicSizeHalfHeightsAndTheAspectAcross) {
    testing_support::World world;
    plat::Screen::SetSize(1920, 1080);
    // The camera keeps its default size and position, so the numbers below rest on a half-height
    // of 5 around the origin.
    auto& camera = world.Create("cam").AddComponent<plat::Camera>();
    EXPECT_NEAR(camera.aspect(), 16.f / 9.f, 1e-6);
    // The top-right corner of the screen is (5 * 16/9, 5) in the world.
    const Vec3 corner = camera.ScreenToWorldPoint({1920, 1080});
    EXPECT_NEAR(corner.x, 5 * 16.f / 9.f, 1e-4);
    EXPECT_NEAR(corner.y, 5, 1e-4);
    // (3, -2) on a 16:9 screen: x = (3 / 8.889 / 2 + 0.5) * 1920 = 1284, y = 0.3 * 1080 = 324,
    // and the reference canvas is 1.5 pixels per unit there.
    auto& canvasObject = plat::ui::MakeCanvas(world.scene());
    // Dividing the pixels by the factor gives 1284 / 1.5 = 856 and 324 / 1.5 = 216.
    const Vec2 c = plat::WorldToCanvas(camera, *canvasObject.GetComponent<plat::Canvas>(), {3, -2, 0});
    EXPECT_NEAR(c.x, 856, 1e-2);
    EXPECT_NEAR(c.y, 216, 1e-2);
}

// The panel is centred on the canvas point (640, 360), and the expected rectangles below are
// worked out from its edges. The world is declared first because creating the panel needs its
// scene and canvas.
class Rects : public ::testing::Test {
protected:
    ui_testing::UiWorld ui;
    plat::GameObject& panel = plat::ui::MakeRect(ui.scene(), &ui.canvas, "panel", RectSpec::Centered(0, 0, 400, 200));
};

TEST_F(Rects, AnchorsPivotsAndSizesPlaceChildrenInTheParent) {
    // The panel covers x 440..840, y 260..460 of the 1280 x 720 canvas.
    struct Case {
        const char* what;
        RectSpec place;
        Rect expected;
    };
    // A spec lists position, size, lower anchor, upper anchor and pivot. The size is added to the
    // span between the anchors, and the position moves the pivot away from the anchor point. With
    // the margin, 400 - 20 = 380 wide, centred, starts at 450; in the top-right corner the pivot
    // lies at (830, 450), so a 50 x 30 child starts at (780, 420).
    const Case cases[] = {
        {"centred", {{0, 0}, {100, 100}}, {590, 310, 100, 100}},
        {"stretched with a margin", {{0, 0}, {-20, -20}, {0, 0}, {1, 1}}, {450, 270, 380, 180}},
        {"top-right corner", {{-10, -10}, {50, 30}, {1, 1}, {1, 1}, {1, 1}}, {780, 420, 50, 30}},
        {"stretched across, pivot at the bottom", {{0, 5}, {0, 40}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}}, {440, 365, 400, 40}},
        {"bottom-left", {{15, 25}, {10, 10}, {0, 0}, {0, 0}, {0, 0}}, {455, 285, 10, 10}},
    };
    for (const auto& c : cases) {
        auto& child = plat::ui::MakeRect(ui.scene(), &panel, c.what, c.place);
        ExpectRect(child.GetComponent<plat::RectTransform>()->CanvasRect(), c.expected, c.what);
    }
}

// At uses the named point both as anchor and as pivot, so the element lies inside the parent at
// offset zero. CentredOn puts the element's centre on the point, so it may stick out: on the
// top-left corner (440, 460), a 20 x 20 child starts at (430, 450). Band fills the parent along
// the named side, and its offset runs from that side to the middle of the band: 440 + 60 - 80 / 2
// = 460 for the left column.
TEST_F(Rects, NamedAnchorsPinElementsToThePointsOfTheParent) {
    // The panel covers x 440..840, y 260..460.
    using plat::ui::Anchor;
    const struct {
        const char* what;
        RectSpec place;
        Rect expected;
    } cases[] = {
        {"at the top-right, 10 in", RectSpec::At(Anchor::TopRight, -10, -10, 50, 30), {780, 420, 50, 30}},
        {"at the bottom-left", RectSpec::At(Anchor::BottomLeft, 15, 25, 10, 10), {455, 285, 10, 10}},
        {"at the top, hanging down", RectSpec::At(Anchor::Top, 0, -5, 100, 20), {590, 435, 100, 20}},
        {"at the right middle", RectSpec::At(Anchor::Right, 0, 0, 40, 40), {800, 340, 40, 40}},
        {"centred on the bottom", RectSpec::CentredOn(Anchor::Bottom, 20, 30, 60, 20), {630, 280, 60, 20}},
        {"centred on the top-left", RectSpec::CentredOn(Anchor::TopLeft, 0, 0, 20, 20), {430, 450, 20, 20}},
        {"centred on the centre", RectSpec::CentredOn(Anchor::Center, -100, 0, 20, 20), {530, 350, 20, 20}},
        {"a column on the left", RectSpec::Band(Anchor::Left, 60, 80), {460, 260, 80, 200}},
        {"a column on the right", RectSpec::Band(Anchor::Right, -60, 80), {740, 260, 80, 200}},
        {"a bar along the top", RectSpec::Band(Anchor::Top, -20, 40), {440, 420, 400, 40}},
        {"a bar along the bottom", RectSpec::Band(Anchor::Bottom, 10, 20), {440, 260, 400, 20}},
    };
    for (const auto& c : cases) {
        auto& child = plat::ui::MakeRect(ui.scene(), &panel, c.what, c.place);
        ExpectRect(child.GetComponent<plat::RectTransform>()->CanvasRect(), c.expected, c.what);
    }
}

// The panel doubles about its centre (640, 360). The child's offset of 50 becomes 100 and its size
// 200, so its centre is at x = 740 and its left edge at 640.
TEST_F(Rects, ScaleOfAParentScalesItsChildrenAboutItsPivot) {
    panel.transform().localScale = {2, 2, 1};
    auto& child = plat::ui::MakeRect(ui.scene(), &panel, "child", RectSpec::Centered(50, 0, 100, 100));
    ExpectRect(panel.GetComponent<plat::RectTransform>()->CanvasRect(), {240, 160, 800, 400}, "panel");
    ExpectRect(child.GetComponent<plat::RectTransform>()->CanvasRect(), {640, 260, 200, 200}, "child");
    EXPECT_FLOAT_EQ(child.GetComponent<plat::RectTransform>()->CanvasScale().x, 2);
}

TEST_F(Rects, StretchedElementsFollowTheCanvasWhenTheScreenChanges) {
    auto& full = plat::ui::MakeRect(ui.scene(), &ui.canvas, "full", RectSpec::Stretch());
    auto* rt = full.GetComponent<plat::RectTransform>();
    ExpectRect(rt->CanvasRect(), {0, 0, 1280, 720}, "reference");
    plat::Screen::SetSize(2560, 720); // factor sqrt 2 at match 0.5
    // No step runs between the resize and this read, so the rectangle has to be worked out from
    // the current screen, here about 1810 x 509.
    ExpectRect(rt->CanvasRect(), {0, 0, 2560 / std::sqrt(2.f), 720 / std::sqrt(2.f)}, "wide");
}

TEST_F(Rects, TransformFollowsTheRectangleAndMovingItMovesTheAnchoredPosition) {
    auto* rt = panel.GetComponent<plat::RectTransform>();
    rt->anchoredPosition = {100, 50};
    // The step brings the transform up to date with the anchored position: 640 + 100 = 740 and 360
    // + 50 = 410.
    ui.world.Step();
    EXPECT_FLOAT_EQ(panel.transform().position().x, 740); // UI world positions are canvas points
    EXPECT_FLOAT_EQ(panel.transform().position().y, 410);

    panel.transform().localPosition.x += 30; // a move through the transform
    // The order of these three checks matters. The field is read before CanvasCenter and still
    // holds the old value; CanvasCenter then takes in the move, and the field reads 130
    // afterwards.
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 100); // picked up when the rectangle is next read
    EXPECT_FLOAT_EQ(rt->CanvasCenter().x, 770);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 130);
}

TEST_F(Rects, SpawnAtAPositionPlacesAUiElementThere) {
    const plat::Template coinText{"coinText", [](plat::Scene& scene) -> plat::GameObject& {
                                      return plat::ui::MakeImage(scene, nullptr, "coinText",
                                                                 RectSpec::Centered(0, 0, 80, 40)).gameObject();
                                  }};
    // The spawn position is a canvas point and not an offset from the parent; taken from the
    // panel's centre it would end up at (940, 560). It also replaces the centred position given in
    // the template.
    auto& spawned = ui.scene().pool().Spawn(coinText, {300, 200, 0}, &panel);
    EXPECT_NEAR(spawned.GetComponent<plat::RectTransform>()->CanvasCenter().x, 300, 1e-3);
    EXPECT_NEAR(spawned.GetComponent<plat::RectTransform>()->CanvasCenter().y, 200, 1e-3);
    // A step must not pull the element back to where its template put it.
    ui.world.Step();
    EXPECT_NEAR(spawned.GetComponent<plat::RectTransform>()->CanvasCenter().x, 300, 1e-3);
}

TEST_F(Rects, SetCanvasPivotAndSetSize) {
    auto& child = plat::ui::MakeRect(ui.scene(), &panel, "child", {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
    auto* rt = child.GetComponent<plat::RectTransform>();
    rt->SetSize({100, 60});
    // The anchors span the whole panel, so the stored size is the difference from it: 100 - 400 =
    // -300.
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, -300);
    ExpectRect(rt->CanvasRect(), {590, 330, 100, 60}, "sized");
    // The pivot is the child's centre, so moving it to (10, 20) puts the corner at 10 - 50 = -40
    // and 20 - 30 = -10, outside the canvas and without clamping.
    rt->SetCanvasPivot({10, 20});
    ExpectRect(rt->CanvasRect(), {-40, -10, 100, 60}, "moved");
}

} // namespace
