// Tween shortcuts on UI elements and sprites.
#include <gtest/gtest.h>

#include "platform/anim/tween_ui.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

using plat::Ease;
using plat::Tweens;
using testing_support::World;
namespace ui = plat::ui;

namespace {

// Members are built in declaration order, so the world exists before the canvas is made from its
// scene. Loading in the constructor body means each test starts with a running scene and adds its
// elements to it.
class TweenUiTest : public testing::Test {
protected:
    TweenUiTest() : canvas(ui::MakeCanvas(world.scene())) { world.Load(); }
    World world;
    plat::GameObject& canvas;
};

TEST_F(TweenUiTest, AnchoredMovesReachTheirEndsExactly) {
    auto& boss = ui::MakeRect(world.scene(), &canvas, "boss", ui::RectSpec::Centered(229, 8, 100, 100));
    auto& rect = *boss.GetComponent<plat::RectTransform>();
    // The rect starts at x 229 and has 534 units to go, so a linear tween at 4 of 8 seconds has
    // covered 267 and stands at -38. The y value must stay 8, because this shortcut drives a
    // single axis.
    plat::DOAnchorPosX(rect, -305, 8).SetEase(Ease::Linear);
    world.Advance(4);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -38);
    EXPECT_EQ(rect.anchoredPosition.y, 8);
    world.Advance(4);
    EXPECT_EQ(rect.anchoredPosition.x, -305);

    plat::DOAnchorPosY(rect, 717, 0.8f);
    world.Advance(0.8);
    // This is an exact comparison: a finished tween must land on the end value itself, not on a
    // sum of rounded steps.
    EXPECT_EQ(rect.anchoredPosition, (plat::Vec2{-305, 717}));
    plat::DOAnchorPos(rect, {1, 2}, 0.1f);
    world.Step(10);
    EXPECT_EQ(rect.anchoredPosition, (plat::Vec2{1, 2}));
}

TEST_F(TweenUiTest, FadesChangeOnlyTheAlpha) {
    auto& img = ui::MakeImage(world.scene(), &canvas, "img", {}, "", plat::Color{0.2f, 0.4f, 0.6f, 1});
    auto& txt = ui::MakeText(world.scene(), &canvas, "txt", {}, "+100");
    auto& group = world.Create("form", &canvas).AddComponent<plat::CanvasGroup>();
    auto& sprite = world.Create("paint").AddComponent<plat::SpriteRenderer>();
    // The group starts transparent so that its fade runs upwards while the other three run down.
    // All four should meet at 0.5 after half of the 0.8 seconds.
    group.alpha = 0;
    plat::DOFade(img, 0, 0.8f).SetEase(Ease::Linear);
    plat::DOFade(txt, 0, 0.8f).SetEase(Ease::Linear);
    plat::DOFade(group, 1, 0.8f).SetEase(Ease::Linear);
    plat::DOFade(sprite, 0, 0.8f).SetEase(Ease::Linear);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(img.color.a, 0.5f);
    EXPECT_FLOAT_EQ(txt.color.a, 0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    world.Advance(0.4);
    // The red, green and blue parts must come through bit for bit, which a tween that rebuilt the
    // whole colour could disturb.
    EXPECT_EQ(img.color, (plat::Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(txt.color.a, 0);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(sprite.color.a, 0);
}

TEST_F(TweenUiTest, ColourAndFillTweens) {
    auto& img = ui::MakeImage(world.scene(), &canvas, "bar");
    img.type = plat::Image::Type::Filled;
    img.fillAmount = 0;
    // Two tweens run on one image at the same time, and neither may replace the other. Ten steps
    // of 0.01 seconds cover the 0.1 second duration.
    plat::DOColor(img, {1, 0, 0, 0.5f}, 0.1f);
    plat::DOFillAmount(img, 1, 0.1f);
    world.Step(10);
    EXPECT_EQ(img.color, (plat::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(img.fillAmount, 1);
}

TEST_F(TweenUiTest, TheTargetIsTheElementsObject) {
    auto& img = ui::MakeImage(world.scene(), &canvas, "miss");
    auto& rect = *img.gameObject().GetComponent<plat::RectTransform>();
    plat::DOFade(img, 0, 1);
    plat::DOAnchorPosX(rect, 50, 1);
    EXPECT_TRUE(Tweens::IsTweening(img.gameObject()));
    // Kill returns how many tweens it ended. One was started on the image and one on the rect, yet
    // both are found through the game object they share.
    EXPECT_EQ(Tweens::Kill(img.gameObject()), 2);
}

} // namespace
