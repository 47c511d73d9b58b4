/*
 * Checks routines and named invokes, the two ways a behaviour can put work off to later frames.
 * StartCoroutine runs a body to its first wait, and World::Step then resumes whatever is due. The
 * behaviours write to a journal, often with the frame number, so a test can check both order and
 * timing. Routines end when their owner goes inactive or is destroyed, while invokes carry on
 * through inactivity and end with destruction or a cancel. The expected frames rest on a step of a
 * hundredth of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/world.hpp"

using testing::ElementsAre;
using testing_support::World;

namespace {

using Journal = std::vector<std::string>;

struct Runner : plat::Behaviour {
    explicit Runner(Journal& j) : journal(j) {}
    Journal& journal;

    // The tag is taken by value, so the coroutine keeps its own copy. A reference to the caller's
    // temporary string would dangle after the first wait.
    plat::Routine WaitThenNote(std::string tag, float seconds) {
        journal.push_back(tag + ".begin");
        co_await plat::Wait(seconds);
        journal.push_back(tag + ".end@" + std::to_string(plat::Time::frameCount()));
    }
    // Notes its tag before waiting, so a start gives one entry straight away and each later frame
    // gives one more.
    plat::Routine Ticker(std::string tag) {
        for (;;) {
            journal.push_back(tag);
            co_await plat::NextFrame();
        }
    }
    plat::Routine DeactivateSelf() {
        co_await plat::NextFrame();
        // Ending the routine does not cut off the step in progress: the line below still runs, and
        // the wait after it is where the routine stops for good.
        gameObject().SetActive(false);
        journal.push_back("after deactivation, same step");
        co_await plat::NextFrame();
        journal.push_back("never");
    }
    plat::Routine Throwing() {
        co_await plat::NextFrame();
        throw std::runtime_error("routine failed");
    }
    // The flag is read through the pointer at each check, so it must outlive the routine.
    plat::Routine UntilFlag(const bool* flag) {
        auto ready = [flag] { return *flag; };
        co_await plat::WaitUntil(ready);
        journal.push_back("flag seen@" + std::to_string(plat::Time::frameCount()));
    }
};

class Routines : public testing::Test {
protected:
    // runner is built from world and journal, so it has to be declared after both of them.
    Routines() : runner(world.Create("runner").AddComponent<Runner>(journal)) { world.Load(); }
    Journal journal; // outlives the world: teardown still writes to it
    World world;
    Runner& runner;
};

TEST_F(Routines, StartRunsTheBodyToItsFirstWait) {
    runner.StartCoroutine(runner.WaitThenNote("a", 1));
    EXPECT_THAT(journal, ElementsAre("a.begin"));
}

TEST_F(Routines, WaitResumesInTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float seconds;
        int framesUntilResume;
    };
    // 0.1 s is 10 steps, and 0.015 s falls between steps and rounds up to 2. Zero, negative and
    // tiny waits still cost one frame; none resumes in the frame it started in.
    for (const Case c : {Case{0.1f, 10}, Case{0.015f, 2}, Case{0.f, 1}, Case{-3.f, 1}, Case{1e-7f, 1}}) {
        journal.clear();
        const auto startFrame = plat::Time::frameCount();
        runner.StartCoroutine(runner.WaitThenNote("w", c.seconds));
        // Two frames beyond the expected one show that the routine does not resume a second time.
        world.Step(c.framesUntilResume + 2);
        ASSERT_EQ(journal.size(), 2u) << c.seconds;
        EXPECT_EQ(journal[1], "w.end@" + std::to_string(startFrame + c.framesUntilResume)) << c.seconds;
    }
}

TEST_F(Routines, RoutinesDueInOneFrameResumeInStartOrder) {
    runner.StartCoroutine(runner.WaitThenNote("first", 0.05f));
    world.Step(); // the next one starts a frame later but falls due in the same frame
    // Started at 0.01 s with 0.04 s to wait, it falls due at 0.05 s like the first, in frame 5.
    // Start order then decides, not the length of the wait.
    runner.StartCoroutine(runner.WaitThenNote("second", 0.04f));
    runner.StartCoroutine(runner.WaitThenNote("third", 0.04f));
    journal.clear();
    world.Step(4);
    EXPECT_THAT(journal, ElementsAre("first.end@5", "second.end@5", "third.end@5"));
}

TEST_F(Routines, DeactivatingTheOwnerEndsItsRoutinesForGood) {
    runner.StartCoroutine(runner.Ticker("tick"));
    world.Step(2);
    runner.gameObject().SetActive(false);
    // Going active again must not bring the routine back. The three ticks are one from the start
    // and two from the steps before.
    runner.gameObject().SetActive(true);
    world.Step(3);
    EXPECT_THAT(journal, ElementsAre("tick", "tick", "tick"));
    EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(Routines, AStepThatDeactivatesItsOwnerFinishesAndTheRoutineIsGone) {
    runner.StartCoroutine(runner.DeactivateSelf());
    world.Step(3);
    EXPECT_THAT(journal, ElementsAre("after deactivation, same step"));
    EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(Routines, StartedOnAnInactiveOwnerItRunsUntilTheOwnerNextGoesInactive) {
    runner.gameObject().SetActive(false);
    // An inactive owner does not prevent a start. One tick now, two from the steps and one after
    // activation make four; going inactive again then ends it.
    runner.StartCoroutine(runner.Ticker("tick"));
    world.Step(2);
    runner.gameObject().SetActive(true);
    world.Step();
    runner.gameObject().SetActive(false);
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("tick", "tick", "tick", "tick"));
}

TEST_F(Routines, StopByHandleLeavesTheOthers) {
    auto a = runner.StartCoroutine(runner.Ticker("a"));
    runner.StartCoroutine(runner.Ticker("b"));
    // Routine a has already noted its first tick, so that entry stays and only b goes on.
    runner.StopCoroutine(a);
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("a", "b", "b", "b"));
    EXPECT_FALSE(world.scene().routines().IsRunning(a));
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    runner.StartCoroutine(runner.Ticker("tick"));
    world.scene().Destroy(runner.gameObject());
    // The second tick shows that Destroy is not immediate: the routine still gets one more turn
    // before the owner goes.
    world.Step(3);
    EXPECT_THAT(journal, ElementsAre("tick", "tick"));
    EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(Routines, ExceptionInARoutineIsLoggedAndEndsIt) {
    runner.StartCoroutine(runner.Throwing());
    // The exception must not come out of Step, or the test would end here.
    world.Step(2);
    EXPECT_TRUE(world.log().Contains("routine failed"));
    EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(Routines, WaitUntilChecksEachFrameFromTheNextOn) {
    // Already true at the start, yet nothing is noted until the next frame: the condition is not
    // tried inside StartCoroutine.
    bool flag = true;
    runner.StartCoroutine(runner.UntilFlag(&flag));
    EXPECT_TRUE(journal.empty());
    world.Step();
    EXPECT_THAT(journal, ElementsAre("flag seen@1"));
}

struct Caller : plat::Behaviour {
    Journal* journal = nullptr;
    Caller() {
        // The lambda reads the journal pointer when it fires, so the fixture may set it after
        // construction, as long as no Ping has run yet.
        RegisterMethod("Ping", [this] { journal->push_back("ping@" + std::to_string(plat::Time::frameCount())); });
    }
};

class Invokes : public testing::Test {
protected:
    Invokes() : caller(world.Create("caller").AddComponent<Caller>()) {
        caller.journal = &journal;
        world.Load();
    }
    Journal journal; // outlives the world: teardown still writes to it
    World world;
    Caller& caller;
};

TEST_F(Invokes, InvokeFiresOnceAfterItsDelayWhateverTheActiveState) {
    caller.Invoke("Ping", 0.05f);
    // Goes inactive before the call is due at 0.05 s, frame 5. A routine would end here, but the
    // invoke still fires.
    caller.gameObject().SetActive(false);
    world.Step(10);
    EXPECT_THAT(journal, ElementsAre("ping@5"));
    EXPECT_FALSE(caller.IsInvoking("Ping"));
}

TEST_F(Invokes, RepeatingInvokeKeepsItsPeriodUntilCancelled) {
    // First after 0.02 s and then every 0.03 s: frames 2, 5 and 8. The cancel after frame 9 comes
    // before the next one, due in frame 11.
    caller.InvokeRepeating("Ping", 0.02f, 0.03f);
    world.Step(9);
    caller.CancelInvoke("Ping");
    world.Step(10);
    EXPECT_THAT(journal, ElementsAre("ping@2", "ping@5", "ping@8"));
}

TEST_F(Invokes, CancelAllAndUnknownNames) {
    caller.Invoke("Ping", 0.01f);
    caller.Invoke("Missing", 0.01f);
    caller.CancelInvoke();
    world.Step(3);
    EXPECT_TRUE(journal.empty());
    // An unknown name is accepted by Invoke and reported in the log once its time has come.
    caller.Invoke("Missing", 0.01f);
    world.Step(2);
    EXPECT_TRUE(world.log().Contains("no method 'Missing' on caller"));
}

TEST_F(Invokes, DestroyedOwnerLosesItsInvokes) {
    caller.Invoke("Ping", 0.05f);
    // The owner is gone well before frame 5, when the call would be due, so nothing fires.
    world.scene().Destroy(caller.gameObject());
    world.Step(10);
    EXPECT_TRUE(journal.empty());
}

} // namespace
