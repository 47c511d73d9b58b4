// The tween engine: timing on the 10 ms test step, loops, ids, kills and completion.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/anim/tween.hpp"
#include "platform/anim/tween_transform.hpp"
#include "tests/support/world.hpp"

using plat::Ease;
using plat::LoopType;
using plat::Tween;
using plat::Tweens;
using testing_support::World;

namespace {

// Runs a piece of work in its Update (once, in the frame it is armed for).
struct Doer : plat::Behaviour {
    // Empty means nothing is armed.
    std::function<void()> work;
    void Update() override {
        // The work is taken out before it is called. It therefore runs once, and work that arms
        // the Doer again is not wiped out afterwards.
        if (auto w = std::exchange(work, nullptr)) w();
    }
};

// Gives each test a loaded world and short ways to make tweens and objects. Tweens made between
// steps move in the next step, so a 0.1 s tween ends after exactly 10 steps.
class TweenTest : public testing::Test {
protected:
    TweenTest() { world.Load(); }

    // A linear tween of `value` from its current value to `to`.
    Tween Linear(float& value, float to, float duration) {
        // Getter and setter hold a reference, so the variable must outlive the tween or at least
        // the last step that runs it.
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    plat::GameObject& Object(const char* name) { return world.Create(name); }

    World world;
};

TEST_F(TweenTest, LinearFadeReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    float alpha = 1;
    int completions = 0;
    Linear(alpha, 0.3f, 0.1f).OnComplete([&] { ++completions; });

    // One step short of the end: the value must not have arrived and no completion may have fired.
    world.Step(9);
    EXPECT_GT(alpha, 0.3f);
    EXPECT_EQ(completions, 0);
    world.Step(1);
    EXPECT_EQ(alpha, 0.3f); // exactly, not within a rounding error
    EXPECT_EQ(completions, 1);
    world.Step(20);
    EXPECT_EQ(completions, 1);
    // A finished tween leaves the active count without being killed.
    EXPECT_EQ(Tweens::CountActive(), 0);
}

TEST_F(TweenTest, ProgressFollowsTheEaseAndDefaultsToOutQuad) {
    float linear = 0, fallback = 0;
    Linear(linear, 10, 0.1f);
    // Made without the Linear helper, because that would set the ease and hide the default.
    Tweens::To<float>([&] { return fallback; }, [&](float v) { fallback = v; }, 10.0f, 0.1f);
    world.Step(5);
    EXPECT_FLOAT_EQ(linear, 5);
    EXPECT_FLOAT_EQ(fallback, 7.5f); // 1 - (1 - 0.5)^2
}

struct LoopCase {
    // Becomes part of the test's name, so it must be unique and without spaces.
    const char* name;
    // 0 is treated as 1, and -1 runs without end.
    int loops;
    LoopType type;
    // Totals must rise from entry to entry, as the test steps by the difference to the one before.
    std::vector<std::pair<int, float>> stepsAndValues; // after that many steps in all: the value
    bool completes;
};

// Adds the parameter to the fixture, so the loop cases share its world and its Linear helper.
class TweenLoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

// 0 -> 10 over 0.1 s, linear: each loop is 10 steps.
TEST_P(TweenLoopTest, ValuesAlongTheLoops) {
    const LoopCase& c = GetParam();
    float x = 0;
    int completions = 0;
    Tween t = Linear(x, 10, 0.1f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    int done = 0;
    for (auto [steps, value] : c.stepsAndValues) {
        world.Step(steps - done);
        done = steps;
        EXPECT_FLOAT_EQ(x, value) << "after " << steps << " steps";
    }
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    // The handle goes inactive when the last loop ends, while an endless tween is still active
    // after 1020 steps.
    EXPECT_EQ(t.IsActive(), !c.completes);
}

// At an inner loop border Restart already shows the start of the next loop (0 at step 10), but the
// last loop stays at its end (10 at step 20). Yoyo turns round, so an odd number of loops ends at
// 10 and an even number at 0. The totals above 1000 look for drift: 1005 steps are 100 loops and a
// half, which gives 5.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    testing::Values(
        LoopCase{"Once", 1, LoopType::Restart, {{5, 5}, {10, 10}, {30, 10}}, true},
        LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, {{10, 10}}, true},
        LoopCase{"TwoRestarts", 2, LoopType::Restart, {{5, 5}, {10, 0}, {15, 5}, {19, 9}, {20, 10}, {40, 10}}, true},
        LoopCase{"ThreeYoyoEndsAtTheEnd", 3, LoopType::Yoyo, {{10, 10}, {15, 5}, {20, 0}, {25, 5}, {30, 10}}, true},
        LoopCase{"TwoYoyoEndsAtTheStart", 2, LoopType::Yoyo, {{10, 10}, {15, 5}, {20, 0}, {30, 0}}, true},
        LoopCase{"EndlessYoyoGoesBackAndForth", -1, LoopType::Yoyo,
                 {{5, 5}, {10, 10}, {15, 5}, {20, 0}, {25, 5}, {30, 10}, {1005, 5}, {1010, 10}, {1020, 0}}, false},
        LoopCase{"EndlessRestart", -1, LoopType::Restart, {{5, 5}, {10, 0}, {1005, 5}}, false}),
    [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST_F(TweenTest, ZeroSecondTweenCompletesInTheNextTweenPhase) {
    auto& o = Object("doer");
    auto& doer = o.AddComponent<Doer>();
    float x = 0;
    int completions = 0;
    world.Step(2);
    // The tween has to be made inside a frame's Update. Made between steps, it would complete in
    // the next step and the check for 0 would prove nothing.
    doer.work = [&] { Linear(x, 4, 0).OnComplete([&] { ++completions; }); };
    world.Step(1); // made in this frame's Update: the tween phase of the same frame leaves it alone
    EXPECT_EQ(x, 0);
    world.Step(1);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItStarts) {
    float x = 0;
    Linear(x, 10, 0.1f).SetDelay(0.05f);
    world.Step(3);
    EXPECT_EQ(x, 0);
    x = 6; // moved while the tween waits: it starts from here
    // The delay ends with this fifth step, but the value has not moved yet.
    world.Step(2);
    EXPECT_EQ(x, 6);
    // Half of the way from 6 to 10. A start value read at creation would have given 5 instead of
    // 8.
    world.Step(5);
    EXPECT_FLOAT_EQ(x, 8);
    world.Step(4);
    EXPECT_LT(x, 10);
    world.Step(1); // 0.05 + 0.1 s after it was made
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, KillFiresNoCompletionAndCompleteFiresItOnce) {
    float a = 0, b = 0, c = 0;
    int doneA = 0, doneB = 0, doneC = 0;
    Tween ta = Linear(a, 1, 0.1f).OnComplete([&] { ++doneA; });
    Tween tb = Linear(b, 1, 0.1f).OnComplete([&] { ++doneB; });
    Tween tc = Linear(c, 1, 0.1f).OnComplete([&] { ++doneC; });
    world.Step(3);
    // A plain kill leaves the value where it is, at 3 of 10 steps.
    ta.Kill();
    tb.Complete();
    // Kill(true) acts like Complete: it sets the end value and fires the callback.
    tc.Kill(true);
    EXPECT_FLOAT_EQ(a, 0.3f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    // Both handles have ended, so neither call may fire the callback a second time.
    tb.Complete();
    tb.Kill(true);
    world.Step(20);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(doneC, 1);
    EXPECT_FLOAT_EQ(a, 0.3f);
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsReadsTheStartAndJumpsToTheEnd) {
    float x = 2;
    int done = 0;
    Tween t = Linear(x, 5, 1).SetDelay(1).OnComplete([&] { ++done; });
    world.Step(1);
    // Ends the tween at once, although nearly all of the 1 s delay and the whole duration are
    // still to come.
    t.Complete();
    EXPECT_EQ(x, 5);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, IdsBelongToTheirTargetAndKillOnlyThere) {
    auto& boss = Object("boss");
    auto& certificate = Object("certificate");
    plat::DOLocalMoveX(boss.transform(), 10, 0.1f).SetId("0").SetEase(Ease::Linear);
    plat::DOScaleX(boss.transform(), 2, 0.1f).SetId("1").SetEase(Ease::Linear);
    plat::DOLocalMoveY(certificate.transform(), 10, 0.1f).SetId(0).SetEase(Ease::Linear); // int ids are their text
    float unowned = 0;
    Linear(unowned, 10, 0.1f).SetId("0");
    world.Step(5);
    // The result is the number of tweens ended. Three tweens carry the id "0", but one of them
    // belongs to boss.
    EXPECT_EQ(Tweens::KillById(boss, "0"), 1);
    EXPECT_EQ(Tweens::KillById(boss, "nobody"), 0);
    EXPECT_EQ(Tweens::KillById(boss, "0"), 0) << "already gone";
    world.Step(5);
    // Stopped after 5 of 10 steps, while boss's tween with the id "1" ran to its end.
    EXPECT_FLOAT_EQ(boss.transform().localPosition.x, 5);
    EXPECT_EQ(boss.transform().localScale.x, 2);
    EXPECT_EQ(certificate.transform().localPosition.y, 10) << "the other owner's \"0\" ran on";
    EXPECT_EQ(unowned, 10) << "a tween without a target is reached by its handle only";
}

TEST_F(TweenTest, CompleteByIdJumpsOnlyThatTweenToItsEnd) {
    auto& a = Object("a");
    auto& b = Object("b");
    int completions = 0;
    plat::DOLocalMoveX(a.transform(), 10, 1).SetId(7).OnComplete([&] { ++completions; });
    plat::DOLocalMoveY(a.transform(), 10, 1);
    plat::DOLocalMoveX(b.transform(), 10, 1).SetId(7).OnComplete([&] { ++completions; });
    world.Step(1);
    // The number 7 finds the tween just as its text would.
    EXPECT_EQ(Tweens::CompleteById(a, 7), 1);
    EXPECT_EQ(a.transform().localPosition.x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Tweens::IsTweening(a)) << "its tween without the id goes on";
    // One step of 100 with the default ease moves it about 0.2 of the 10 units, far below the
    // limit of 1.
    EXPECT_LT(b.transform().localPosition.x, 1) << "the other owner's 7 goes on";
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatObjectsTweens) {
    auto& a = Object("a");
    auto& child = world.Create("child", &a);
    auto& b = Object("b");
    int completions = 0;
    plat::DOLocalMoveX(a.transform(), 10, 0.1f).OnComplete([&] { ++completions; });
    plat::DOScale(a.transform(), 3.0f, 0.1f).OnComplete([&] { ++completions; });
    plat::DOLocalMoveX(child.transform(), 10, 0.1f);
    plat::DOLocalMoveX(b.transform(), 10, 0.1f);
    float unowned = 0;
    // SetTarget ties a plain value tween to the object, so Kill finds it along with the two
    // transform tweens and returns 3.
    Linear(unowned, 1, 0.1f).SetTarget(&a);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 3);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(child)); // its children are other targets
    EXPECT_TRUE(Tweens::IsTweening(b));
    // The tweens of child and b remain.
    EXPECT_EQ(Tweens::CountActive(), 2);
    world.Step(10);
    EXPECT_EQ(completions, 0);
    // Killed before the first step, so the position has not changed.
    EXPECT_EQ(a.transform().localPosition.x, 0);
    EXPECT_EQ(b.transform().localPosition.x, 10);
    EXPECT_EQ(unowned, 0);
}

TEST_F(TweenTest, KillByTargetWithCompletionJumpsToTheEnd) {
    auto& a = Object("a");
    int completions = 0;
    plat::DOLocalMoveX(a.transform(), 10, 1).OnComplete([&] { ++completions; });
    world.Step(1);
    // The flag applies to tweens found by target too: the end value is set and the completion
    // fires.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_EQ(a.transform().localPosition.x, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOfInactiveObjectsStillRun) {
    auto& parent = Object("form");
    auto& o = world.Create("panel", &parent);
    parent.SetActive(false);
    int completions = 0;
    plat::DOLocalMoveY(o.transform(), 717, 0.8f).OnComplete([&] { ++completions; });
    // The object is hidden through its parent for the whole 0.8 s, and still the tween moves it
    // and completes.
    world.Advance(0.8);
    EXPECT_EQ(o.transform().localPosition.y, 717);
    EXPECT_EQ(completions, 1);
}

// A pooled object with one child, so the test can check that a despawn reaches tweens below the
// root as well.
const plat::Template kSplash{"splash", [](plat::Scene& s) -> plat::GameObject& {
                                 auto& o = s.CreateObject("splash");
                                 s.CreateObject("mark", &o);
                                 return o;
                             }};

TEST_F(TweenTest, DespawnKillsTheTweensOfTheObjectAndItsChildren) {
    auto& o = world.scene().pool().Spawn(kSplash, {});
    auto& mark = *o.Child(0);
    int completions = 0;
    Tween own = plat::DOScale(o.transform(), 0.0f, 0.1f).OnComplete([&] { ++completions; });
    Tween part = plat::DOLocalMoveX(mark.transform(), 5, 0.1f).OnComplete([&] { ++completions; });
    world.Step(3);
    world.scene().pool().Despawn(o);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(part.IsActive());
    // Taken after the despawn, partway through the tween. Spawning again leaves this scale as it
    // is, so any later change would come from a leftover tween.
    const plat::Vec3 scaleAtDespawn = o.transform().localScale;
    auto& again = world.scene().pool().Spawn(kSplash, {});
    // The rest only means something if the pool hands back the same object, so the test stops here
    // if it does not.
    ASSERT_EQ(&again, &o);
    world.Step(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(o.transform().localScale, scaleAtDespawn); // nothing of the last life moves it on
}

TEST_F(TweenTest, DestroyEndsTheObjectsTweensWithoutCompletion) {
    auto& o = Object("enemy");
    int completions = 0;
    Tween t = plat::DOMove(o.transform(), {5, 5}, 0.1f).OnComplete([&] { ++completions; });
    world.Step(2);
    world.scene().Destroy(o);
    world.Step(20);
    // The handle can be asked after its target is gone and reports the tween as ended.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
    t.SetEase(Ease::Linear).Kill(); // a kept handle is harmless
}

TEST_F(TweenTest, OnCompleteMayStartTweensAndKillOthers) {
    float first = 0, second = 0, victim = 0;
    int victimDone = 0;
    Tween v = Linear(victim, 1, 1).OnComplete([&] { ++victimDone; });
    // The callback runs in the middle of the tween phase, so both ending and adding tweens must be
    // possible while the engine goes through them.
    Linear(first, 1, 0.1f).OnComplete([&] {
        v.Kill();
        Linear(second, 1, 0.1f);
    });
    world.Step(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0); // made during the tween phase: first moves next frame
    world.Step(5);
    // The steps are counted from the frame after the callback: 5 of 10.
    EXPECT_FLOAT_EQ(second, 0.5f);
    world.Step(5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(victimDone, 0);
    // The victim was made first, so it had its tenth update before the kill: 10 of 100 steps are
    // 0.1.
    EXPECT_FLOAT_EQ(victim, 0.1f);
}

TEST_F(TweenTest, TweensUpdateInCreationOrder) {
    float x = 0, y = 0;
    std::vector<int> order;
    Linear(x, 1, 1).OnUpdate([&] { order.push_back(1); });
    Linear(y, 2, 1).OnUpdate([&] { order.push_back(2); });
    world.Step(2);
    // Both tweens run in each frame, so the pair repeats once for each of the two steps.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayGoesOn) {
    float x = 0;
    Tween t = Linear(x, 10, 0.1f);
    world.Step(3);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Paused time is not made up later: 3 steps before and 7 after the pause add up to the 10
    // steps of the tween.
    world.Step(5);
    EXPECT_FLOAT_EQ(x, 3);
    t.Play();
    world.Step(6);
    EXPECT_LT(x, 10);
    world.Step(1);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 0.1f);
    // SetUpdate(true) makes the tween run on unscaled time.
    Linear(unscaled, 1, 0.1f).SetUpdate(true);
    plat::Time::SetTimeScale(0.5f);
    world.Step(10);
    // 10 steps at half speed are 0.05 s of scaled time, half of the duration.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1);
    // At scale 0 scaled time stands still, so 10 more steps change nothing.
    plat::Time::SetTimeScale(0);
    world.Step(10);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, AThrowingSetterOrCallbackIsLoggedAndTheOthersGoOn) {
    auto& o = Object("label");
    float x = 0;
    // The target gives the failing tween a name, and the log check below looks for that "label".
    plat::Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 0.1f)
        .SetTarget(&o);
    // This callback throws after the end value was set, so x still arrives at 1 and the tween
    // still counts as finished.
    Linear(x, 1, 0.1f).OnComplete([] { throw std::runtime_error("bad callback"); });
    world.Step(10);
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(world.log().Contains("label"));
    EXPECT_TRUE(world.log().Contains("bad setter"));
    EXPECT_TRUE(world.log().Contains("bad callback"));
    EXPECT_EQ(world.log().CountErrors(), 2u); // the throwing tween is stopped at its first throw
    EXPECT_EQ(Tweens::CountActive(), 0);
}

TEST_F(TweenTest, KillAllEndsEverything) {
    float a = 0, b = 0;
    Linear(a, 1, 1);
    Linear(b, 1, 1);
    // Returns how many were ended, including tweens without a target, which Kill by object cannot
    // reach.
    EXPECT_EQ(Tweens::KillAll(), 2);
    world.Step(10);
    EXPECT_EQ(a + b, 0);
}

TEST(TweenHandleTest, OutlivesItsScene) {
    // Declared outside the inner block so that it survives the world and its scene.
    Tween kept;
    {
        World world;
        world.Load();
        kept = plat::DOValue(0, 1, 1, [](float) {});
        EXPECT_TRUE(kept.IsActive());
    }
    // Calls through a handle whose scene is gone do nothing, and they can still be chained.
    kept.SetDelay(1).Kill();
    EXPECT_FALSE(kept.IsActive());
    // A handle that was never attached to a tween answers false too.
    EXPECT_FALSE(Tween().IsPlaying());
}

TEST_F(TweenTest, ValueTweenGoesFromItsStartToItsEnd) {
    std::vector<float> seen;
    plat::DOValue(2, 4, 0.02f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    world.Step(3);
    // The setter sees 3 and 4 but not the start value 2, and the third step adds nothing after the
    // end.
    EXPECT_EQ(seen, (std::vector<float>{3, 4}));
}

TEST_F(TweenTest, TransformShortcutsWorkInWorldAndLocalSpace) {
    auto& parent = Object("parent");
    parent.transform().localPosition = {100, 0};
    // A turned and moved parent makes world and local values differ, so mixing them up would show.
    parent.transform().localRotation = 30;
    auto& o = world.Create("o", &parent);
    plat::DOMove(o.transform(), {110, 5, 0}, 0.1f);
    plat::DORotate(o.transform(), 90, 0.1f);
    plat::DOScale(o.transform(), 2.0f, 0.1f);
    world.Step(10);
    // The world target is stored as a local position under the turned parent, so the way back
    // brings small rounding errors.
    EXPECT_NEAR(o.transform().position().x, 110, 1e-3);
    EXPECT_NEAR(o.transform().position().y, 5, 1e-3);
    EXPECT_FLOAT_EQ(o.transform().rotation(), 90);
    // World rotation 90 under a parent turned by 30 leaves a local rotation of 60.
    EXPECT_FLOAT_EQ(o.transform().localRotation, 60);
    EXPECT_EQ(o.transform().localScale, plat::Vec3(2, 2, 2));
}

} // namespace
