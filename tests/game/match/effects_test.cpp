// In-match effects: each runs its sequence when taken from the pool and returns itself.
#include <gtest/gtest.h>

#include "match/effect_movers.hpp"
#include "match/match_effects.hpp"
#include "match_world.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace match_test {
namespace {

// The HUD is up, so its text layer is live.
struct Effects : MatchWorld {
    // The HUD has to be opened and stepped before an effect is spawned, since the text effects are
    // placed under one of its layers.
    Effects() {
        match.hud->Open();
        Step();
    }
    // The canvas centre is at (640, 360), so an anchored x of -300 is spawned at 340. The object
    // is placed under the text layer at a scale of 1.
    plat::GameObject& SpawnUi(const plat::Template& t, float anchoredX, float anchoredY = 0) {
        // The text layer fills the canvas, so anchored positions count from its centre.
        return scene().pool().Spawn(t, {640 + anchoredX, 360 + anchoredY, 0}, gc().objcharText.get(), plat::Vec3{1, 1, 1});
    }
    static plat::RectTransform& Rect(plat::GameObject& o) { return *o.GetComponent<plat::RectTransform>(); }
};

// The nudge is 2 units and is already applied when the spawn returns, before a step. An x of
// exactly 0 counts as the right half and so goes to -2.
TEST(EffMiss, NudgesTowardTheCentreShowsAndFadesThenReturnsToThePool) {
    Effects m;
    for (const auto& [x, end] : std::vector<std::pair<float, float>>{{-300, -298}, {300, 298}, {0, -2}}) {
        plat::GameObject& mark = m.SpawnUi(m.gc().objMiss, x);
        EXPECT_NEAR(Effects::Rect(mark).anchoredPosition.x, end, 1e-3) << x;
        auto& image = *mark.GetComponent<plat::Image>();
        m.Step(1);
        EXPECT_FLOAT_EQ(image.color.a, 1);
        // The waits reach 0.18, 0.60 and 1.01 seconds after the first step: still shown, partly
        // faded, and finished.
        m.Advance(0.18);
        EXPECT_FLOAT_EQ(image.color.a, 1) << "shown for 0.2 s";
        m.Advance(0.42);
        EXPECT_GT(image.color.a, 0.f);
        EXPECT_LT(image.color.a, 1.f);
        m.Advance(0.41);
        EXPECT_FALSE(mark.activeSelf()) << "back in the pool when the fade completes";
    }
}

TEST(EffPaint, LandsTowardTheCentreStaysASecondAndFadesOverTwentySeconds) {
    Effects m;
    auto& paintLayer = *m.gc().objParentPaint.get();
    // The draws are scripted before the spawn because the splash takes them as it leaves the pool,
    // in this order. From (-4, 1) it lands at -4 + 3 = -1 and 1 + 1.5 = 2.5. The sprite draw
    // counts from 0, so 2 gives "paint_3".
    m.Script({3, 1.5, 90, 2}); // toward the centre by 3, up by 1.5, 90 degrees, the third sprite
    plat::GameObject& splash = m.scene().pool().Spawn(m.gc().objPaint, {-4, 1, 0}, &paintLayer);
    EXPECT_FLOAT_EQ(splash.transform().position().x, -1);
    EXPECT_FLOAT_EQ(splash.transform().position().y, 2.5f);
    EXPECT_FLOAT_EQ(splash.transform().localRotation, 90);
    auto& sprite = *splash.GetComponent<plat::SpriteRenderer>();
    EXPECT_EQ(sprite.sprite, "paint_3");
    // In the right half, toward the centre means subtracting: 4 - (-0.5) = 4.5.
    m.Script({-0.5, 0, 0, 0});
    plat::GameObject& right = m.scene().pool().Spawn(m.gc().objPaint, {4, 0, 0}, &paintLayer);
    EXPECT_FLOAT_EQ(right.transform().position().x, 4.5f) << "a negative amount moves it outward";
    m.Advance(1);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    // Eleven seconds in, the one-second stay is over and ten of the twenty fading seconds have
    // passed, which leaves half the alpha. The next wait goes just past the end at 21 seconds.
    m.Advance(10);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.01f) << "a linear fade";
    m.Advance(10.01);
    EXPECT_FALSE(splash.activeSelf());
}

// The fourth entry of the score texts, index 3, reads "+4". The text is nudged 2 units toward the
// centre like the miss mark, from -200 to -198.
TEST(PointText, RisesOneUnitAndIsRecycledWhenTheRiseEnds) {
    Effects m;
    plat::GameObject& text = m.SpawnUi(m.gc().lsttxtScore[3], -200, 50);
    auto& label = *text.GetComponent<plat::Text>();
    EXPECT_EQ(label.text, "+4");
    EXPECT_NEAR(Effects::Rect(text).anchoredPosition.x, -198, 1e-3);
    m.Advance(0.2);
    EXPECT_FLOAT_EQ(label.color.a, 1);
    m.Advance(0.5);
    EXPECT_LT(label.color.a, 1.f);
    EXPECT_GT(Effects::Rect(text).anchoredPosition.y, 50.f);
    m.Advance(0.31);
    EXPECT_FALSE(text.activeSelf()) << "recycled when its 1 s rise ends";
    // The pool gives back the object that has just returned, so `label` still refers to the text
    // in use. Its alpha had been faded by the first use and must be set again at the spawn.
    plat::GameObject& again = m.SpawnUi(m.gc().lsttxtScore[3], 100);
    EXPECT_EQ(&again, &text);
    EXPECT_FLOAT_EQ(label.color.a, 1) << "every use starts at full alpha";
}

TEST(CoinText, ShowsHalfASecondThenDriftsDownAndFadesOverFourSeconds) {
    Effects m;
    plat::GameObject& coins = m.SpawnUi(m.gc().objGetCoins, 0, 150);
    auto& label = *coins.GetComponent<plat::Text>();
    m.Advance(0.5);
    EXPECT_FLOAT_EQ(label.color.a, 1);
    EXPECT_FLOAT_EQ(Effects::Rect(coins).anchoredPosition.y, 150);
    // Stops at 4.49 seconds, just short of the half second shown plus the four seconds of drift;
    // the next wait passes 4.5.
    m.Advance(3.99);
    EXPECT_TRUE(coins.activeSelf());
    m.Advance(0.02);
    EXPECT_FALSE(coins.activeSelf());
    // The drift goes from 150 down to -144, which is 294 units. The position can be read after the
    // return because the pool keeps the object and only switches it off.
    EXPECT_FLOAT_EQ(Effects::Rect(coins).anchoredPosition.y, -144);
}

TEST(EffectCoin, ReturnsToThePoolAfterOneSecond) {
    Effects m;
    // A template made here, with nothing but the effect on it, so that the return after a second
    // depends on that component alone.
    const plat::Template t{"CoinBurst", [](plat::Scene& s) -> plat::GameObject& {
                               plat::GameObject& o = s.CreateObject("CoinBurst");
                               o.AddComponent<EffectCoin>();
                               return o;
                           }};
    plat::GameObject& burst = m.scene().pool().Spawn(t, {});
    m.Advance(0.99);
    EXPECT_TRUE(burst.activeSelf());
    m.Advance(0.02);
    EXPECT_FALSE(burst.activeSelf());
}

// Sets up five independent components and runs them on one clock: one step, then one second, then
// half a second more for the bobbing.
TEST(Movers, RotationDestructionShieldAndBobbing) {
    MatchWorld m;
    auto& spinner = m.scene().CreateObject("spinner").AddComponent<RotationObject>();
    spinner.speedMore = 90;
    spinner.dir = -1;
    auto& still = m.scene().CreateObject("still").AddComponent<RotationObject>();
    still.isPauseRotation = true;
    still.transform().localRotation = 12;
    auto& doomed = m.scene().CreateObject("doomed").AddComponent<DestroyObject>();
    doomed.timeToDie = 0.5f;
    auto& shield = m.scene().CreateObject("shield").AddComponent<DownTimeShield>();
    shield.timeShield = 0.3f;
    plat::GameObject& bob = plat::ui::MakeRect(m.scene(), m.match.canvas, "bob", plat::ui::RectSpec::Centered(0, 0, 10, 10));
    auto& mover = bob.AddComponent<EffectMoveUI>();
    // The mover works on the rectangle it is given, so its reference has to be set before the
    // first step.
    mover.rectPos = bob.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
    mover.posY = 20;
    mover.timeMove = 0.5f;
    m.Step();
    EXPECT_TRUE(shield.check);
    // Switched off after one step, when the countdown of half a second has hardly begun. The
    // object must still be gone a second later.
    doomed.gameObject().SetActive(false); // goes on while inactive
    m.Advance(1);
    // 90 degrees a second in direction -1. The step before the wait can add up to 0.9 degrees,
    // which the tolerance of 1.5 allows for.
    EXPECT_NEAR(spinner.transform().localRotation, -90, 1.5f);
    EXPECT_FLOAT_EQ(still.transform().localRotation, 12);
    EXPECT_EQ(m.scene().FindPath("doomed"), nullptr);
    EXPECT_FALSE(shield.check);
    EXPECT_NEAR(bob.GetComponent<plat::RectTransform>()->anchoredPosition.y, 0, 0.5f) << "back down after a full loop";
    // The bob takes half a second up and half a second down, so after 1.5 seconds it is at the
    // top, 20 units above its start.
    m.Advance(0.5);
    EXPECT_NEAR(bob.GetComponent<plat::RectTransform>()->anchoredPosition.y, 20, 0.5f);
}

// An event named idle1 starts the animation "idle_1", and idle2 starts "idle_2". Each event lands
// before its animation's 0.3 seconds are over, so the change comes from the event and not from the
// animation's end.
TEST(Movers, ShowFigureChainsItsIdlesThroughEvents) {
    // Registered before the figure is added below, because the figure is built from this name.
    plat::FigureCatalogue::Register("test_show_figure", R"({
        "bones": [{"name": "root"}],
        "animations": {
            "intro": {"duration": 0.3, "events": [{"name": "idle1", "time": 0.1}]},
            "idle_1": {"duration": 0.3, "events": [{"name": "idle2", "time": 0.2}]},
            "idle_2": {"duration": 0.3}
        }})");
    MatchWorld m;
    plat::GameObject& o = plat::ui::MakeRect(m.scene(), m.match.canvas, "figure", plat::ui::RectSpec::Centered(0, 0, 10, 10));
    auto& figure = o.AddComponent<plat::SkeletonGraphic>("test_show_figure");
    o.AddComponent<ShowFigure>().skeletonGraphic = figure.ref<plat::SkeletonGraphic>();
    m.Step();
    figure.AnimationState().SetAnimation(0, "intro", false);
    m.Advance(0.15);
    EXPECT_EQ(figure.AnimationState().CurrentAnimationName(0), "idle_1");
    // In total 0.40 seconds. The first idle began at about 0.1, so its event, 0.2 seconds into it,
    // has passed by now.
    m.Advance(0.25);
    EXPECT_EQ(figure.AnimationState().CurrentAnimationName(0), "idle_2");
}

} // namespace
} // namespace match_test
