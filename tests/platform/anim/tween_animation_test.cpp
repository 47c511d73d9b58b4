// Tween components placed in the scene: autoplay, play, pause, rewind, restart and kill.
#include <gtest/gtest.h>

#include "platform/anim/tween_animation.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "tests/support/world.hpp"

using plat::TweenAnimation;
using testing_support::World;

namespace {

// Runs TweenAnimation components through their life in a scene: started by autoplay or by hand,
// paused, rewound, restarted and killed. MakeScaler sets up an object before the world loads, and
// each test then steps the world by 10 ms and reads the scale or the completion count. An
// autoplayed tween is made in the first frame and moves from the second, so the 10-step scaler
// ends after 11 steps. Whether the component can be replayed afterwards depends on autoKill.
class TweenAnimationTest : public testing::Test {
protected:
    // A 0.1 s linear scale from 1 to 2 on a fresh object, set up before the scene loads.
    TweenAnimation& MakeScaler(const char* name, bool autoPlay, bool autoKill) {
        auto& anim = world.Create(name).AddComponent<TweenAnimation>();
        anim.kind = TweenAnimation::Kind::Scale;
        anim.endValueV3 = {2, 2, 2};
        anim.duration = 0.1f;
        anim.easeType = plat::Ease::Linear;
        anim.autoPlay = autoPlay;
        anim.autoKill = autoKill;
        // One counter serves every scaler of a test, so a count of 0 covers them all.
        anim.onComplete.AddListener([this] { ++completions; });
        return anim;
    }
    static float ScaleOf(const TweenAnimation& a) { return a.gameObject().transform().localScale.x; }

    // Declared before the world and so destroyed after it, since the listeners in the scene refer
    // to it.
    int completions = 0;
    World world;
};

TEST_F(TweenAnimationTest, AutoPlayStartsInTheFirstActiveFrame) {
    auto& anim = MakeScaler("certificate", true, true);
    world.Load();
    world.Step(1); // made in Start: it moves from the next frame on
    EXPECT_EQ(ScaleOf(anim), 1);
    // Five moving steps of ten: 1 + 0.5 * (2 - 1) = 1.5.
    world.Step(5);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.5f);
    world.Step(5);
    EXPECT_EQ(ScaleOf(anim), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(anim.isComplete()); // autoKill: gone, not waiting for a restart
    // With the tween gone, neither call has anything to act on, and the count stays at 1.
    anim.DORestart();
    anim.DOPlay();
    world.Step(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, WithoutAutoPlayNothingMovesUntilPlayed) {
    auto& anim = MakeScaler("popupItem", false, false);
    world.Load();
    world.Step(10);
    EXPECT_EQ(ScaleOf(anim), 1);
    anim.DOPlay();
    // Played between two frames, the tween moves in the very next step, so 10 steps are enough
    // where autoplay needs 11.
    world.Step(10);
    EXPECT_EQ(ScaleOf(anim), 2);
    EXPECT_TRUE(anim.isComplete());
    anim.DOPlay(); // complete stays complete
    world.Step(5);
    EXPECT_EQ(ScaleOf(anim), 2);
}

TEST_F(TweenAnimationTest, RewindPutsTheStartValueBackAndWaits) {
    auto& anim = MakeScaler("popupItem", true, false);
    world.Load();
    world.Step(6);
    // Rewinding at 1.5 also stops the tween, as the 10 idle steps below show.
    anim.DORewind();
    EXPECT_EQ(ScaleOf(anim), 1);
    world.Step(10);
    EXPECT_EQ(ScaleOf(anim), 1);
    anim.DOPlay();
    // 9 steps fall short and the tenth finishes, so the rewind also cleared the time already
    // played.
    world.Step(9);
    EXPECT_LT(ScaleOf(anim), 2);
    world.Step(1);
    EXPECT_EQ(ScaleOf(anim), 2);
    EXPECT_EQ(completions, 1);

    anim.DORewind(); // also after it completed
    EXPECT_EQ(ScaleOf(anim), 1);
}

TEST_F(TweenAnimationTest, RestartPlaysAgainFromTheStartValue) {
    auto& anim = MakeScaler("credits", true, false);
    world.Load();
    world.Step(11);
    EXPECT_EQ(completions, 1);
    anim.gameObject().transform().localScale = {5, 5, 5}; // the start is kept from the first play
    // Goes back to 1, not to the 5 just written.
    anim.DORestart();
    EXPECT_EQ(ScaleOf(anim), 1);
    world.Step(5);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.5f);
    // Without this restart the next 5 steps would reach 2. The interrupted run adds no completion,
    // so the final count is 2.
    anim.DORestart(); // in mid-play too
    world.Step(5);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.5f);
    world.Step(5);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, PauseHoldsAndKillEndsForGood) {
    auto& anim = MakeScaler("credits", true, false);
    world.Load();
    // One step for Start and three that move: 1.3.
    world.Step(4);
    anim.DOPause();
    world.Step(10);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.3f);
    // Carries on from 1.3, and the paused steps do not count: two more steps give 1.5.
    anim.DOPlayForward();
    world.Step(2);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.5f);
    // The scale stays where the kill found it and no completion fires. Restart and play cannot
    // bring the tween back.
    anim.DOKill();
    anim.DORestart();
    anim.DOPlay();
    world.Step(10);
    EXPECT_FLOAT_EQ(ScaleOf(anim), 1.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenAnimationTest, HiddenObjectsCanBeRewoundAndPlayedBeforeTheyAreShown) {
    auto& anim = MakeScaler("popupItem", true, false);
    // Hidden before loading, so autoplay does not start in these frames and the tween runs because
    // of DOPlay alone.
    anim.gameObject().SetActive(false);
    world.Load();
    world.Step(3);
    anim.DORewind();
    anim.DOPlay();
    world.Step(10);
    EXPECT_EQ(ScaleOf(anim), 2);
    anim.gameObject().SetActive(true);
    world.Step(10); // showing it later does not play it again
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, TheIdAndTheObjectReachItsTween) {
    auto& a = MakeScaler("a", true, true);
    a.id = "1";
    auto& b = MakeScaler("b", true, true);
    b.id = "1";
    world.Load();
    world.Step(3);
    // Both objects use the id "1", but the search is limited to the given object, so one tween is
    // found.
    EXPECT_EQ(plat::Tweens::KillById(a.gameObject(), "1"), 1);
    // Kill by object needs no id.
    EXPECT_EQ(plat::Tweens::Kill(b.gameObject()), 1);
    world.Step(10);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenAnimationTest, FadesTheGroupBeforeTheGraphic) {
    auto& o = world.Create("panel");
    auto& group = o.AddComponent<plat::CanvasGroup>();
    auto& img = o.AddComponent<plat::Image>();
    auto& anim = o.AddComponent<TweenAnimation>();
    anim.kind = TweenAnimation::Kind::Fade;
    anim.endValueFloat = 0;
    anim.duration = 0.1f;
    world.Load();
    // 11 steps cover the frame of Start and the 0.1 s fade. autoPlay is left at its default, which
    // must be on for the fade to run.
    world.Step(11);
    EXPECT_EQ(group.alpha, 0);
    // With both components present the group takes the fade and the image keeps its own alpha.
    EXPECT_EQ(img.color.a, 1);
}

TEST_F(TweenAnimationTest, AKindWithNothingToAnimateIsAnError) {
    auto& anim = world.Create("bare").AddComponent<TweenAnimation>();
    anim.kind = TweenAnimation::Kind::AnchorPos;
    world.Load();
    world.Step(2);
    EXPECT_EQ(world.log().CountErrors(), 1u);
    anim.DOPlay();
    world.Step(2);
    // The count does not grow: the problem is reported once, not again on DOPlay.
    EXPECT_EQ(world.log().CountErrors(), 1u);
}

} // namespace
