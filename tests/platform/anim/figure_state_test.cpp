// Tracks, queues, handlers and time of figures, driven through the scene in 10 ms steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/scene.hpp"
#include "tests/platform/anim/figure_test_support.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

using figure_test::Journal;
using testing::ElementsAre;

namespace {

// Checks in which step animation entries start, fire events, complete or get dropped, and what
// handlers may do meanwhile. Most tests build a Rig, which registers the test figure, loads a
// scene and lets a Journal note starts, completions and events with their step. A test then sets
// or queues animations, steps the world and compares the notes with numbers worked out from the
// durations and event times in the figure's JSON, at 10 ms a step. The expected steps count from
// zero, so each test or table row needs a new world.
struct Registered {
    Registered() { figure_test::RegisterTestFigure(); }
};

// One figure in a loaded scene, with a journal on its animation state.
struct Rig {
    // Member order matters. Registration runs first, and the two references come last because they
    // are made from the world. The journal is declared before the world so that it is destroyed
    // after it, as the attached handlers hold the journal's address.
    Registered registered;
    Journal journal;
    testing_support::World world;
    testing_support::StrictFigures strict;
    plat::GameObject& object;
    plat::SkeletonAnimation& figure;

    Rig() : object(world.Create("enemy")), figure(object.AddComponent<plat::SkeletonAnimation>("test")) {
        // The journal is attached after the load, so its first line comes from what the test
        // itself does.
        world.Load();
        journal.Attach(figure.AnimationState());
    }
    plat::AnimationState& state() { return figure.AnimationState(); }
    // Null when nothing plays on the track.
    plat::TrackEntry* current(int track = 0) { return state().GetCurrent(track); }
};

TEST(FigureTracks, SetAndAddOnTwoTracks) {
    Rig rig;
    rig.state().SetAnimation(0, "loop", true);
    rig.state().SetAnimation(1, "idle", true);
    // A delay of 0 behind a looping entry waits for the end of its first loop, here 0.5 s or step
    // 50.
    rig.state().AddAnimation(1, "shot", false, 0);
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "loop");
    EXPECT_EQ(rig.state().CurrentAnimationName(1), "idle");
    EXPECT_TRUE(rig.current(0)->loop);

    rig.world.Step(50); // idle's first loop ends: the queued shot takes track 1; track 0 goes on
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "loop");
    EXPECT_EQ(rig.state().CurrentAnimationName(1), "shot");
    EXPECT_THAT(rig.journal.StepsOf("start shot"), ElementsAre(50));

    // Clearing one track must leave the other playing; the cleared one then reports a null entry
    // and an empty name.
    rig.state().ClearTrack(1);
    EXPECT_EQ(rig.current(1), nullptr);
    EXPECT_EQ(rig.state().CurrentAnimationName(1), "");
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "loop");
    rig.state().ClearTracks();
    EXPECT_EQ(rig.current(0), nullptr);
}

// When a queued entry becomes current, by the entry before it and the delay given.
TEST(FigureTracks, AddDelayCountsFromTheStartOfThePreviousEntry) {
    struct Case {
        const char* what;
        const char* first; // null: the track is empty
        bool firstLoops;
        float delay;
        long startStep;
    };
    // A positive delay counts from the previous entry's start, so 1.2 s gives step 120 although
    // the shot ended at step 40. Zero or less counts from its end: 0.4 s - 0.1 s = 0.3 s, step 30.
    // For a looping entry the end of the first play is used, 1.0 s or step 100. With no previous
    // entry the delay counts from the call.
    const Case cases[] = {
        {"after a one-shot, from its start (it holds its last pose meanwhile)", "shot", false, 1.2f, 120},
        {"0 after a one-shot: right at its end", "shot", false, 0.f, 40},
        {"negative: that much before a one-shot's end", "shot", false, -0.1f, 30},
        {"within a looping entry", "loop", true, 0.3f, 30},
        {"0 after a looping entry: after its first loop", "loop", true, 0.f, 100},
        {"on an empty track: from now", nullptr, false, 0.5f, 50},
        {"0 on an empty track: at once", nullptr, false, 0.f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each row starts with empty tracks and a clock at zero, which startStep
        // relies on.
        Rig rig;
        if (c.first) rig.state().SetAnimation(0, c.first, c.firstLoops);
        ASSERT_NE(rig.state().AddAnimation(0, "long", false, c.delay), nullptr);
        rig.world.Step(200);
        EXPECT_THAT(rig.journal.StepsOf("start long"), ElementsAre(c.startStep));
    }
}

// The enemy's shot: aim, the shot queued 1.2 s after the aim started, and from the shot's event
// a looping jeer queued 1.267 s after the shot started.
TEST(FigureTracks, QueueAddedFromAnEventCountsFromTheCurrentEntrysStart) {
    Rig rig;
    // This runs at step 130, while the shot has been current since step 120, so the delay is
    // measured from a start that already lies in the past.
    rig.state().Event += [&](plat::TrackEntry&, const plat::AnimationEvent& e) {
        if (e.name == "attack_1") rig.state().AddAnimation(0, "loop", true, 1.267f);
    };
    rig.state().SetAnimation(0, "idle", false);
    rig.state().AddAnimation(0, "shot", false, 1.2f);
    rig.world.Step(300);
    EXPECT_THAT(rig.journal.StepsOf("start shot"), ElementsAre(120));
    EXPECT_THAT(rig.journal.StepsOf("event shot attack_1"), ElementsAre(130));
    EXPECT_THAT(rig.journal.StepsOf("complete shot"), ElementsAre(160));
    // 120 + 126.7 = 246.7, and the first whole step at or after that is 247. Counting from the
    // event would have given 257.
    EXPECT_THAT(rig.journal.StepsOf("start loop"), ElementsAre(247));
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "loop");
}

TEST(FigureTracks, SetDropsTheQueueAndFiresNoCompleteForTheReplacedEntry) {
    Rig rig;
    rig.state().SetAnimation(0, "long", false);
    rig.state().AddAnimation(0, "shot", false, 0.3f);
    // Stops short of step 30, where the queued shot would have started.
    rig.world.Step(20);
    rig.state().SetAnimation(0, "idle", true);
    // Runs to step 320, well past step 150, where "long" would have fired its event, and step 200,
    // where it would have completed.
    rig.world.Step(300);
    EXPECT_EQ(rig.journal.Count("start shot"), 0);
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 0);
    EXPECT_EQ(rig.journal.Count("complete long"), 0);
    EXPECT_EQ(rig.journal.Count("event long late"), 0);
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "idle");
}

TEST(FigureTracks, ClearTrackEndsWithoutCompleteAndDropsTheQueue) {
    Rig rig;
    rig.state().SetAnimation(0, "shot", false);
    rig.state().AddAnimation(0, "long", false, 0.2f);
    // Before the shot's event at step 10 and the queued start at step 20, so both are still to
    // come when the track is cleared.
    rig.world.Step(5);
    rig.state().ClearTrack(0);
    rig.world.Step(300);
    EXPECT_THAT(rig.journal.Texts(), ElementsAre("start shot"));
}

TEST(FigureTracks, CompleteFiresOnNaturalEndOnlyAndOnEveryLoop) {
    Rig rig;
    int entryCompletes = 0;
    auto* shot = rig.state().SetAnimation(0, "shot", false);
    // This handler belongs to the one entry and not to the state, so the looping "idle" on track 1
    // does not reach it.
    shot->Complete += [&](plat::TrackEntry&) {
        ++entryCompletes;
        rig.journal.Add("entry complete");
    };
    rig.state().SetAnimation(1, "idle", true);
    rig.world.Step(160);
    // The one-shot completes once and stays current, holding its last pose.
    EXPECT_THAT(rig.journal.StepsOf("complete shot"), ElementsAre(40));
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_EQ(rig.state().CurrentAnimationName(0), "shot");
    EXPECT_THAT(rig.journal.StepsOf("complete idle"), ElementsAre(50, 100, 150));
    // The entry's own handler runs before the state's.
    const auto texts = rig.journal.Texts();
    const auto entry = std::find(texts.begin(), texts.end(), "entry complete");
    const auto state = std::find(texts.begin(), texts.end(), "complete shot");
    // If the entry's line were missing, its find would give end(), which comes before nothing, so
    // the check would fail then too.
    EXPECT_LT(entry, state);
}

TEST(FigureTracks, EventsFireAtTheirTimesOnEveryLoopForTheCurrentEntryOnly) {
    Rig rig;
    std::vector<float> eventTimes;
    std::vector<double> trackTimes;
    rig.state().Event += [&](plat::TrackEntry& e, const plat::AnimationEvent& ev) {
        eventTimes.push_back(ev.time);
        trackTimes.push_back(e.trackTime);
    };
    rig.state().SetAnimation(0, "loop", true);
    // Track 1 is empty, so the shot starts at step 50 and its event falls at step 60.
    rig.state().AddAnimation(1, "shot", false, 0.5f); // queued: its event must wait until it plays
    rig.world.Step(55);
    EXPECT_THAT(rig.journal.StepsOf("event loop tick"), ElementsAre(25));
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 0);
    // Ends at step 215, after the second tick at 125 and before a third at 225.
    rig.world.Step(160);
    EXPECT_THAT(rig.journal.StepsOf("event loop tick"), ElementsAre(25, 125));
    EXPECT_THAT(rig.journal.StepsOf("event shot attack_1"), ElementsAre(60));
    ASSERT_EQ(trackTimes.size(), 3u); // tick, attack_1, tick
    EXPECT_NEAR(trackTimes[0], 0.25, 1e-6);
    EXPECT_NEAR(trackTimes[1], 0.1, 1e-6);
    // The track time keeps growing over the loops, 1.0 + 0.25, while the event's own time stays
    // the one written in the animation.
    EXPECT_NEAR(trackTimes[2], 1.25, 1e-6);
    EXPECT_FLOAT_EQ(eventTimes[0], 0.25f);

    // Replaced before its event: the event never fires.
    rig.state().SetAnimation(1, "shot", false);
    // Five steps reach 0.05 s, half way to the event at 0.1 s.
    rig.world.Step(5);
    rig.state().SetAnimation(1, "idle", true);
    rig.world.Step(50);
    // Still the one event from step 60.
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 1);
}

TEST(FigureTracks, TimeScaleZeroFreezesTimeEventsAndQueues) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and get the rig as
        // an argument.
        void (*freeze)(Rig&, float);
    };
    const Case cases[] = {
        {"the figure's time scale", [](Rig& r, float s) { r.figure.timeScale = s; }},
        {"the state's time scale", [](Rig& r, float s) { r.state().timeScale = s; }},
        {"the entry's time scale", [](Rig& r, float s) { r.current()->timeScale = s; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.state().SetAnimation(0, "shot", false);
        rig.state().AddAnimation(0, "long", false, 0.2f);
        rig.world.Step(5);
        c.freeze(rig, 0);
        const double frozenAt = rig.current()->trackTime;
        rig.world.Step(300);
        // Exact equality is meant: a scale of zero adds nothing to the time, not even a rounding
        // error.
        EXPECT_EQ(rig.current()->trackTime, frozenAt);
        EXPECT_THAT(rig.journal.Texts(), ElementsAre("start shot"));

        c.freeze(rig, 1);
        // With the 5 steps before the freeze this makes 25 steps of playing time, enough for the
        // event at 10 and the queued start at 20. The shot's completion at 40 is not reached, as
        // "long" has replaced it.
        rig.world.Step(20);
        EXPECT_THAT(rig.journal.Texts(), ElementsAre("start shot", "event shot attack_1", "start long"));
    }
}

TEST(FigureTracks, AnimationSetWhileFrozenStartsAndWaits) {
    Rig rig;
    rig.figure.timeScale = 0;
    rig.state().SetAnimation(0, "idle", false);
    rig.state().AddAnimation(0, "shot", false, 1.2f);
    rig.world.Step(500);
    // The start is reported even though no time passes for the figure.
    EXPECT_THAT(rig.journal.Texts(), ElementsAre("start idle"));
    rig.figure.timeScale = 1;
    rig.world.Step(130);
    // 500 frozen steps, then 120 of delay and 10 up to the event. The journal reads the scene's
    // clock, which ran on while the figure stood still.
    EXPECT_THAT(rig.journal.StepsOf("event shot attack_1"), ElementsAre(630));
}

TEST(FigureTracks, FreezeStopsUpdatesUntilLifted) {
    Rig rig;
    rig.state().SetAnimation(0, "shot", false);
    rig.figure.freeze = true;
    rig.world.Step(100);
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 0);
    rig.figure.freeze = false;
    // Ten steps bring the shot to its event at 0.1 s.
    rig.world.Step(10);
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 1);
}

TEST(FigureTracks, InactiveFiguresDoNotAdvance) {
    Rig rig;
    rig.state().SetAnimation(0, "shot", false);
    rig.object.SetActive(false);
    rig.world.Step(100);
    // Exactly zero, since the figure was switched off before its first step.
    EXPECT_EQ(rig.current()->trackTime, 0);
    rig.object.SetActive(true);
    rig.world.Step(10);
    EXPECT_EQ(rig.journal.Count("event shot attack_1"), 1);
}

TEST(FigureHandlers, AHandlerThatReanimatesStopsTheEntryItWasCalledFor) {
    Rig rig;
    plat::TrackEntry* replacement = nullptr;
    rig.state().Event += [&](plat::TrackEntry& e, const plat::AnimationEvent&) {
        // The name is checked because "loop" fires a tick through this same handler; without the
        // check each tick would start the loop again from the beginning.
        if (e.animationName == "shot") replacement = rig.state().SetAnimation(0, "loop", true);
    };
    rig.state().SetAnimation(0, "shot", false);
    rig.world.Step(100);
    // The shot's attachment key at 0.2 and its completion never come.
    EXPECT_EQ(rig.journal.Count("complete shot"), 0);
    EXPECT_EQ(rig.figure.skeleton().GetAttachment("hand"), "fist");
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement, rig.current());
    EXPECT_THAT(rig.journal.StepsOf("start loop"), ElementsAre(10));
    // It counts its time from the next frame.
    EXPECT_NEAR(rig.current()->trackTime, 0.9, 1e-6);
}

TEST(FigureHandlers, EveryHandlerOfACompletionRunsEvenIfOneClearsTheTrack) {
    // The title logo: each opening adds one more completion handler doing the same.
    Rig rig;
    int runs = 0, sawShot = 0;
    for (int i = 0; i < 3; ++i)
        rig.state().Complete += [&](plat::TrackEntry&) {
            ++runs;
            // Looked up again in each handler, since an earlier one may have cleared the track;
            // the result is then null.
            auto* current = rig.state().GetCurrent(0);
            if (current && current->animationName.find("shot") != std::string::npos) {
                ++sawShot;
                rig.state().SetAnimation(1, "loop", true);
                rig.state().ClearTrack(0);
            }
        };
    rig.state().SetAnimation(0, "shot", false);
    rig.world.Step(50);
    EXPECT_EQ(runs, 3);
    // The first handler still finds the finished shot on track 0 and clears it, so the other two
    // run but see nothing there.
    EXPECT_EQ(sawShot, 1);
    EXPECT_EQ(rig.current(0), nullptr);
    EXPECT_EQ(rig.state().CurrentAnimationName(1), "loop");
}

TEST(FigureHandlers, AHandlerMayDestroyDeactivateOrRecycleItsFigure) {
    struct Case {
        const char* what;
        void (*act)(Rig&);
    };
    const Case cases[] = {
        {"destroy", [](Rig& r) { r.world.scene().Destroy(r.object); }},
        {"deactivate", [](Rig& r) { r.object.SetActive(false); }},
        {"re-initialize", [](Rig& r) { r.figure.Initialize("test"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.state().Event += [&](plat::TrackEntry&, const plat::AnimationEvent&) { c.act(rig); };
        rig.state().SetAnimation(0, "shot", false);
        // A second track is playing, so the figure still has something to advance when the handler
        // acts on it.
        rig.state().SetAnimation(1, "loop", true);
        rig.world.Step(100);
        // Only the journal and the log are read from here on, because in the destroy case the
        // rig's object and figure references can no longer be used.
        EXPECT_EQ(rig.journal.Count("complete shot"), 0);
        EXPECT_EQ(rig.world.log().CountErrors(), 0u);
    }
}

TEST(FigureHandlers, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    Rig rig;
    // The exception must not get out to the test, which would end before its checks.
    rig.state().Start += [](plat::TrackEntry&) { throw std::runtime_error("boom"); };
    rig.state().SetAnimation(0, "shot", false);
    rig.world.Step(50);
    EXPECT_TRUE(rig.world.log().Contains("boom"));
    // The shot plays on to its end at step 40 despite the failed start handler.
    EXPECT_EQ(rig.journal.Count("complete shot"), 1);
}

TEST(FigureHandlers, RemovedHandlersStopAndHandlersAddedWhileFiringWaitForTheNextFiring) {
    Rig rig;
    int first = 0, late = 0;
    // Declared before the handler is added, because the handler captures it by reference and reads
    // it once Add has filled it in.
    int id = 0;
    id = rig.state().Complete.Add([&](plat::TrackEntry&) {
        ++first;
        rig.state().Complete.Add([&](plat::TrackEntry&) { ++late; });
        rig.state().Complete.Remove(id);
    });
    rig.state().SetAnimation(0, "idle", true);
    // "idle" completes at steps 50 and 100. The first firing runs the original handler, which adds
    // the late one and removes itself; the second runs the late one. Calling new handlers within
    // the same firing would make late 2.
    rig.world.Step(100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

// The lambda asks for "test" when it runs, so the figure must be registered before the first
// spawn, not before this constant is built.
const plat::Template kPooledFigure{"pooled", [](plat::Scene& s) -> plat::GameObject& {
                                       auto& o = s.CreateObject("pooled");
                                       o.AddComponent<plat::SkeletonAnimation>("test");
                                       return o;
                                   }};

TEST(FigurePool, ARecycledFigureLosesItsTracksButKeepsItsStateHandlers) {
    Registered registered;
    Journal journal;
    testing_support::World world;
    testing_support::StrictFigures strict;
    world.Load();
    auto& pool = world.scene().pool();
    auto& enemy = pool.Spawn(kPooledFigure, {0, 0, 0});
    // This reference is used again after the despawn and second spawn, which holds because the
    // pool hands back the same object, as asserted below.
    auto& figure = *enemy.GetComponent<plat::SkeletonAnimation>();
    journal.Attach(figure.AnimationState());
    figure.AnimationState().SetAnimation(0, "loop", true);
    figure.AnimationState().AddAnimation(0, "shot", false, 0.5f);
    figure.skeleton().flipX = true;
    // Stops at step 10, long before the queued shot is due at step 50, so the queue is still
    // waiting when the figure is despawned.
    world.Step(10);
    pool.Despawn(enemy);
    EXPECT_EQ(figure.AnimationState().GetCurrent(0), nullptr);

    auto& again = pool.Spawn(kPooledFigure, {0, 0, 0});
    ASSERT_EQ(&again, &enemy);
    world.Step(100);
    EXPECT_EQ(journal.Count("start shot"), 0);
    figure.AnimationState().SetAnimation(0, "shot", false);
    world.Step(50);
    // The journal was attached once, before the despawn, so this one event shows that its handlers
    // survived the recycling.
    EXPECT_EQ(journal.Count("event shot attack_1"), 1);
}

TEST(FigureAfterimage, ATrailOfFadingCopiesWhileOn) {
    Rig rig;
    rig.state().SetAnimation(0, "loop", true);
    rig.figure.afterimage = true;
    rig.world.Step(30);
    const auto& trail = rig.figure.afterimages();
    ASSERT_GE(trail.size(), 5u);
    // Copies are ordered from newest to oldest, with no two of the same age.
    for (size_t i = 1; i < trail.size(); ++i) EXPECT_GT(trail[i].age, trail[i - 1].age);
    EXPECT_LE(trail.back().age, plat::SkeletonComponent::kAfterimageLife);
    rig.figure.afterimage = false;
    // A single step after switching off removes the whole trail at once; the copies do not fade
    // out.
    rig.world.Step();
    EXPECT_TRUE(rig.figure.afterimages().empty());
}

} // namespace
