// Scroll views: dragging, inertia and its decay, bounds, normalized positions.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::ScrollRect;
using plat::Vec2;
using plat::ui::RectSpec;

// A 400 x 200 view over x 440..840 of the screen, and a 3000-unit wide row of content starting at
// the view's left edge.
class ScrollView : public ::testing::Test {
protected:
    std::vector<Vec2> changes;
    ui_testing::UiWorld ui;
    plat::Image& view = plat::ui::MakeImage(ui.scene(), &ui.canvas, "view", RectSpec::Centered(0, 0, 400, 200));
    plat::Image& content = plat::ui::MakeImage(ui.scene(), &view.gameObject(), "content",
                                               {{0, 0}, {3000, 200}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();

    void SetUp() override {
        view.gameObject().AddComponent<plat::RectMask2D>();
        scroll.content = content.rectTransform();
        scroll.vertical = false;
        scroll.onValueChanged.AddListener([this](Vec2 p) { changes.push_back(p); });
        ui.world.Step();
    }
    float x() const { return content.rectTransform()->anchoredPosition.x; }
    // A 200-unit swipe to the left in 4 frames.
    void Swipe(float dx = -200) { ui.Drag({600, 360}, {600 + dx, 360}, 4); }
};

TEST_F(ScrollView, DraggingMovesTheContentWithThePointer) {
    ui.input().PointerDown({600, 360});
    ui.world.Step();
    ui.input().PointerMove({550, 360});
    ui.world.Step();
    EXPECT_FLOAT_EQ(x(), -50);
    ui.input().PointerMove({480, 370}); // vertical movement is ignored: horizontal only
    ui.world.Step();
    EXPECT_FLOAT_EQ(x(), -120);
    EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.y, 0);
    EXPECT_TRUE(scroll.isDragging());
    EXPECT_LT(scroll.velocity.x, 0);
    EXPECT_FALSE(changes.empty());
}

TEST_F(ScrollView, ReleasedContentKeepsMovingAndItsSpeedDecaysByTheRatePerSecond) {
    Swipe();
    const float atRelease = x();
    const float v0 = scroll.velocity.x;
    EXPECT_LT(v0, -1000); // 50 units per 10 ms frame, smoothed
    EXPECT_LT(x(), -200); // the release frame already coasts

    ui.world.Step(100); // one second
    EXPECT_NEAR(scroll.velocity.x / v0, scroll.decelerationRate, 1e-3);
    EXPECT_LT(x(), atRelease - 500);

    ui.world.Advance(10);
    EXPECT_EQ(scroll.velocity.x, 0); // below 1 unit/s it stops
    const float rest = x();
    ui.world.Step(10);
    EXPECT_EQ(x(), rest);
}

TEST_F(ScrollView, WithoutInertiaTheContentStopsAtRelease) {
    scroll.inertia = false;
    Swipe();
    EXPECT_EQ(scroll.velocity.x, 0);
    EXPECT_FLOAT_EQ(x(), -200);
    ui.world.Step(20);
    EXPECT_FLOAT_EQ(x(), -200);
}

TEST_F(ScrollView, APressStopsTheMovement) {
    Swipe();
    ui.input().PointerDown({600, 360});
    ui.world.Step();
    EXPECT_EQ(scroll.velocity.x, 0);
    const float held = x();
    ui.world.Step(5);
    EXPECT_EQ(x(), held);
}

TEST_F(ScrollView, ElasticContentGivesWayPastTheEdgeAndSpringsBack) {
    ui.Drag({600, 360}, {800, 360}, 4); // pulls the start of the row 200 units right
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 200); // it follows less than the pointer
    ui.world.Advance(2);
    EXPECT_NEAR(x(), 0, 0.5f);
    EXPECT_EQ(scroll.velocity.x, 0);
}

TEST_F(ScrollView, ClampedContentNeverPassesTheEdges) {
    scroll.movementType = ScrollRect::MovementType::Clamped;
    ui.Drag({600, 360}, {800, 360}, 4);
    EXPECT_FLOAT_EQ(x(), 0);
    scroll.SetHorizontalNormalizedPosition(0.99f);
    ui.Drag({800, 360}, {400, 360}, 4);
    ui.world.Advance(3);
    EXPECT_NEAR(x(), -2600, 1e-2); // the row's end at the view's right edge
}

TEST_F(ScrollView, NormalizedPositionRunsFromTheStartToTheEndOfTheContent) {
    struct Case {
        float normalized, anchoredX;
    };
    for (const Case c : {Case{0, 0}, Case{0.5f, -1300}, Case{1, -2600}}) {
        scroll.SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_NEAR(x(), c.anchoredX, 1e-2) << c.normalized;
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.normalized, 1e-5) << c.normalized;
    }
    ui.world.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().x, 1, 1e-5);
}

TEST_F(ScrollView, ContentShorterThanTheViewSitsAtOneEnd) {
    content.rectTransform()->sizeDelta = {300, 200};
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
    ui.Drag({600, 360}, {500, 360}, 2);
    ui.world.Advance(2);
    EXPECT_NEAR(x(), 0, 0.5f); // springs back to where it fits
}

TEST_F(ScrollView, ButtonsInTheContentClickOnATapButNotOnASwipe) {
    ui.AddButton("cell", RectSpec::BottomLeft(100, 0, 200, 200), &content.gameObject());
    ui.Tap({600, 360});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"cell"}));
    Swipe(-150);
    EXPECT_EQ(ui.clicks.size(), 1u);
    EXPECT_LT(x(), -150);
}

} // namespace
