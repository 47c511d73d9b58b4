// The frame loop's walks (Start, Update, FixedUpdate) and the active state they follow, when
// callbacks switch, move, make or destroy objects while a walk is under way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/core/recorder.hpp"
#include "tests/support/world.hpp"

using testing::ElementsAreArray;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::World;

namespace {

// A recorder that can also do some work inside its Start.
struct StartingRecorder : Recorder {
    using Recorder::Recorder;
    // Work to run inside the first Start, if any is set. Start takes it out before running it, so
    // it happens once.
    std::function<void()> onStart;
    void Start() override {
        // The journal line comes first, so whatever the work causes is listed after this object's
        // own Start.
        Recorder::Start();
        // The exchange empties onStart before the call, so the callable being run is a local one
        // and the work may set onStart again without destroying itself. An empty function tests
        // false and is skipped.
        if (auto work = std::exchange(onStart, nullptr)) work();
    }
};

// Five recorders r0..r4 in creation order, each on an object of its own at the root.
struct Five {
    // Declared before world because every recorder keeps a reference to it. Members are destroyed
    // in reverse order, so the world goes first and the journal outlives the recorders.
    Journal journal;
    World world;
    // Pointers only: the recorders belong to objects in world. Index i is the creation order,
    // which is also the order the expected journals list them in.
    std::vector<StartingRecorder*> r;
    Five() {
        for (int i = 0; i < 5; ++i) r.push_back(&Make("r" + std::to_string(i)));
    }
    // Also called by a case in the middle of a pass. It does not add to r, so the constructor
    // alone decides what the indices mean.
    StartingRecorder& Make(const std::string& name) {
        return world.Create(name).AddComponent<StartingRecorder>(journal);
    }
    // Switches the whole object rather than the component, so the recorder gets OnEnable or
    // OnDisable through its object.
    void Switch(int i, bool on) { r[static_cast<size_t>(i)]->gameObject().SetActive(on); }
};

// One row of either walk test. Both journals are compared whole and in order, so an extra, missing
// or repeated callback fails the case.
struct WalkCase {
    const char* what;
    // Indices into r. The Update test applies them after a first frame, when all have started; the
    // Start test applies them before Load, so these have never started.
    std::vector<int> off;                 // switched off before the frame
    int actor;                            // whose callback does the work, once
    std::function<void(Five&)> work;
    std::vector<std::string> frame;       // the journal of that frame
    std::vector<std::string> next;        // and of the frame after
};

// What counts is where the switched object stands relative to the walker. With r0 and r4 off and
// r2 acting, r4 is still to come and gets its Update this frame, while r0 has been passed and
// waits for the next. OnEnable and OnDisable are written at the moment of the switch, between the
// walker's Update and the following one.
TEST(FrameWalk, UpdateFollowsSwitchesMadeDuringTheWalk) {
    const std::vector<WalkCase> cases = {
        {"switched on ahead of the walk: updated in the same frame", {0, 4}, 2, [](Five& f) { f.Switch(4, true); },
         {"r1.Update", "r2.Update", "r4.OnEnable", "r3.Update", "r4.Update"},
         {"r1.Update", "r2.Update", "r3.Update", "r4.Update"}},
        {"switched on behind the walk: updated from the next frame", {0, 4}, 2, [](Five& f) { f.Switch(0, true); },
         {"r1.Update", "r2.Update", "r0.OnEnable", "r3.Update"},
         {"r0.Update", "r1.Update", "r2.Update", "r3.Update"}},
        {"switched off ahead of the walk: skipped", {}, 2, [](Five& f) { f.Switch(3, false); },
         {"r0.Update", "r1.Update", "r2.Update", "r3.OnDisable", "r4.Update"},
         {"r0.Update", "r1.Update", "r2.Update", "r4.Update"}},
        {"switched off and on again ahead of the walk: updated once", {}, 2,
         [](Five& f) {
             // Leaving and rejoining must not give r3 two places in the walk: one Update is
             // expected after its OnDisable and OnEnable.
             f.Switch(3, false);
             f.Switch(3, true);
         },
         {"r0.Update", "r1.Update", "r2.Update", "r3.OnDisable", "r3.OnEnable", "r3.Update", "r4.Update"},
         {"r0.Update", "r1.Update", "r2.Update", "r3.Update", "r4.Update"}},
        {"the walker switches itself off and one behind it on", {0}, 2,
         [](Five& f) {
             // The current entry leaves while an earlier one joins. The walk must still go to r3
             // next, neither skipping it nor repeating anything, and r0 waits for the following
             // frame.
             f.Switch(2, false);
             f.Switch(0, true);
         },
         {"r1.Update", "r2.Update", "r2.OnDisable", "r0.OnEnable", "r3.Update", "r4.Update"},
         {"r0.Update", "r1.Update", "r3.Update", "r4.Update"}},
        {"the walker switches itself off and on: the walk goes on after it", {}, 2,
         [](Five& f) {
             // Rejoining during its own Update must not give r2 a second one in this frame; the
             // next line after its OnEnable is r3.Update.
             f.Switch(2, false);
             f.Switch(2, true);
         },
         {"r0.Update", "r1.Update", "r2.Update", "r2.OnDisable", "r2.OnEnable", "r3.Update", "r4.Update"},
         {"r0.Update", "r1.Update", "r2.Update", "r3.Update", "r4.Update"}},
        {"destroyed ahead of the walk: still updated in its last frame", {}, 1,
         [](Five& f) { f.world.scene().Destroy(f.r[3]->gameObject()); },
         {"r0.Update", "r1.Update", "r2.Update", "r3.Update", "r4.Update", "r3.OnDisable", "r3.OnDestroy"},
         {"r0.Update", "r1.Update", "r2.Update", "r4.Update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so no switch or destroyed object carries over into the next
        // row.
        Five f;
        f.world.Load();
        f.world.Step(); // every one has started
        // These have already started, so switching one back on later writes OnEnable but no Start.
        for (int i : c.off) f.Switch(i, false);
        auto& actor = *f.r[static_cast<size_t>(c.actor)];
        // The captures are references to this iteration's locals, which outlive both frames below.
        actor.onUpdate = [&] {
            // Clears the hook so the second frame runs without the work. This destroys the stored
            // callable while its code is running, which works because Recorder::Update calls a
            // copy; the captures used on the next line live in that copy.
            actor.onUpdate = nullptr;
            c.work(f);
        };
        // Drops the lines from loading, starting and the switches above, leaving only what the
        // frame itself writes.
        f.journal.clear();
        f.world.Step();
        EXPECT_THAT(f.journal, ElementsAreArray(c.frame));
        f.journal.clear();
        // A second frame with no work in it shows the state the first one left behind: who stays
        // in the walk, and in which order.
        f.world.Step();
        EXPECT_THAT(f.journal, ElementsAreArray(c.next));
    }
}

// All Starts of a frame come before its first Update, so an object enabled during the pass either
// still gets both in this frame or waits for both. With r1 acting, r3 lies ahead and gets Start
// and Update at once; r0 lies behind and gets neither until the next frame. A newly made object
// wakes and is enabled immediately, but also waits.
TEST(FrameWalk, StartFollowsSwitchesAndObjectsMadeDuringThePass) {
    // r0 and r3 are off from the beginning and have never started; r1 does the work in its Start.
    const std::vector<WalkCase> cases = {
        {"switched on ahead of the pass: started in the same frame", {0, 3}, 1, [](Five& f) { f.Switch(3, true); },
         {"r1.Start", "r3.OnEnable", "r2.Start", "r3.Start", "r4.Start", "r1.Update", "r2.Update", "r3.Update",
          "r4.Update"},
         {"r1.Update", "r2.Update", "r3.Update", "r4.Update"}},
        {"switched on behind the pass: started in the next frame", {0, 3}, 1, [](Five& f) { f.Switch(0, true); },
         {"r1.Start", "r0.OnEnable", "r2.Start", "r4.Start", "r1.Update", "r2.Update", "r4.Update"},
         {"r0.Start", "r0.Update", "r1.Update", "r2.Update", "r4.Update"}},
        {"switched off ahead of the pass: not started", {0, 3}, 1, [](Five& f) { f.Switch(2, false); },
         {"r1.Start", "r2.OnDisable", "r4.Start", "r1.Update", "r4.Update"},
         {"r1.Update", "r4.Update"}},
        {"made during the pass: started in the next frame", {0, 3}, 1, [](Five& f) { f.Make("r5"); },
         {"r1.Start", "r5.Awake", "r5.OnEnable", "r2.Start", "r4.Start", "r1.Update", "r2.Update", "r4.Update"},
         {"r5.Start", "r1.Update", "r2.Update", "r4.Update", "r5.Update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Five f;
        // Done before Load and before any Step, so these have not started and their Start is still
        // owed when they are switched on.
        for (int i : c.off) f.Switch(i, false);
        auto& actor = *f.r[static_cast<size_t>(c.actor)];
        // No need to clear the hook here as the Update test does: StartingRecorder::Start empties
        // it itself.
        actor.onStart = [&] { c.work(f); };
        f.world.Load();
        // Removes what creating, switching and loading wrote, so the expected journal begins with
        // r1.Start.
        f.journal.clear();
        f.world.Step();
        EXPECT_THAT(f.journal, ElementsAreArray(c.frame));
        f.journal.clear();
        f.world.Step();
        EXPECT_THAT(f.journal, ElementsAreArray(c.next));
    }
}

// Behaviours with only one of the two steps, counted.
struct OnlyUpdate : plat::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
struct OnlyFixed : plat::Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};
// Has no per-frame callback at all, yet must still get its Start, and only once however often it
// is switched.
struct Neither : plat::Behaviour {
    int starts = 0;
    void Start() override { ++starts; }
};
// Left on throughout the test, its counters serve as the clock the other behaviours are measured
// against.
struct Both : plat::Behaviour {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};

// The frames run 3 on, 4 off, 2 with bu alone disabled and 1 on, 10 in all. So a gets 3 + 2 + 1 =
// 6 updates and bu gets 3 + 1 = 4.
TEST(FrameWalk, EachBehaviourGetsTheStepsItHasAcrossSwitches) {
    World world;
    auto& ref = world.Create("ref").AddComponent<Both>(); // never switched
    auto& a = world.Create("a").AddComponent<OnlyUpdate>();
    auto& b = world.Create("b").AddComponent<OnlyFixed>();
    auto& both = world.Create("both");
    auto& bu = both.AddComponent<OnlyUpdate>();
    auto& bf = both.AddComponent<OnlyFixed>();
    auto& n = world.Create("n").AddComponent<Neither>();
    world.Load();
    world.Step(3);
    // Fixed steps are measured on ref instead of assumed, since their number need not equal the
    // number of frames.
    const int fixedOn = ref.fixed;
    // Switching the object named both takes its two components out together.
    for (auto* o : {&a.gameObject(), &b.gameObject(), &both, &n.gameObject()}) o->SetActive(false);
    world.Step(4);
    const int fixedOff = ref.fixed - fixedOn;
    for (auto* o : {&a.gameObject(), &b.gameObject(), &both, &n.gameObject()}) o->SetActive(true);
    // Only this component is disabled while its object stays on, so bf beside it must keep getting
    // fixed steps.
    bu.SetEnabled(false);
    world.Step(2);
    bu.SetEnabled(true);
    world.Step();
    // If no fixed step fell within the four frames off, the two fixed comparisons below would pass
    // even for behaviours that had never been stopped.
    ASSERT_GT(fixedOff, 0);
    EXPECT_EQ(ref.updates, 10);
    EXPECT_EQ(a.updates, 6);
    EXPECT_EQ(bu.updates, 4);
    EXPECT_EQ(b.fixed, ref.fixed - fixedOff);
    EXPECT_EQ(bf.fixed, ref.fixed - fixedOff);
    EXPECT_EQ(n.starts, 1);
}

// top/mid/leaf, and `off`, a root that is switched off; each object has a recorder.
struct Tree {
    // Before world for the same reason as in Five: the recorders refer to it and must be destroyed
    // first.
    Journal journal;
    World world;
    plat::GameObject* top;
    plat::GameObject* mid;
    plat::GameObject* leaf;
    plat::GameObject* off;
    // Parents are made before their children because Add needs the parent's pointer; nullptr puts
    // an object at the root.
    Tree() {
        top = &Add("top", nullptr);
        mid = &Add("mid", top);
        leaf = &Add("leaf", mid);
        off = &Add("off", nullptr);
        off->SetActive(false);
    }
    plat::GameObject& Add(const char* name, plat::GameObject* parent) {
        auto& o = world.Create(name, parent);
        o.AddComponent<Recorder>(journal);
        return o;
    }
};

// An object is active only if it and all its ancestors are switched on. Each change mixes switches
// and moves, and the result is checked four ways: the object's flag, the component's flag, the
// last enable or disable callback, and who is updated in the next frame.
TEST(ActiveState, FollowsSwitchesAndMovesOfAncestors) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        std::array<bool, 3> active; // top, mid, leaf
    };
    const std::vector<Case> cases = {
        {"the top switched off hides the chain", [](Tree& t) { t.top->SetActive(false); }, {false, false, false}},
        {"a child switched on under a hidden top stays hidden",
         [](Tree& t) {
             // The switch on mid is its own and is kept, but top above it is still off, so mid
             // must not show.
             t.top->SetActive(false);
             t.mid->SetActive(false);
             t.mid->SetActive(true);
         },
         {false, false, false}},
        {"the top switched on again shows what is on below it",
         [](Tree& t) {
             // The leaf's own switch stays off when top comes back, which gives {true, true,
             // false}.
             t.leaf->SetActive(false);
             t.top->SetActive(false);
             t.top->SetActive(true);
         },
         {true, true, false}},
        {"moved under a hidden parent: hidden with its subtree", [](Tree& t) { t.mid->SetParent(t.off); },
         {true, false, false}},
        {"moved under a hidden parent and back", [](Tree& t) {
             t.mid->SetParent(t.off);
             t.mid->SetParent(t.top);
         },
         {true, true, true}},
        {"moved out from under a hidden top to the root",
         [](Tree& t) {
             t.top->SetActive(false);
             t.mid->SetParent(nullptr);
         },
         {false, true, true}},
        {"a hidden parent switched on shows what was moved under it",
         [](Tree& t) {
             t.mid->SetParent(t.off);
             t.off->SetActive(true);
         },
         {true, true, true}},
        {"moved under a hidden object, which then moves out",
         [](Tree& t) {
             // The leaf leaves, top hides mid, the leaf joins the hidden mid and is hidden with
             // it, then mid moves to the root. Both must show again, so the leaf has to be tracked
             // under its new parent.
             t.leaf->SetParent(nullptr);
             t.top->SetActive(false);
             t.leaf->SetParent(t.mid);
             t.mid->SetParent(nullptr);
         },
         {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        t.world.Load();
        // Everything that is on starts here, so the frame checked at the end holds Update lines
        // and no Start.
        t.world.Step();
        c.change(t);
        const std::array<plat::GameObject*, 3> chain{t.top, t.mid, t.leaf};
        std::vector<std::string> updated;
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i]->activeInHierarchy(), c.active[i]) << chain[i]->name();
            EXPECT_EQ(chain[i]->GetComponent<Recorder>()->isActiveAndEnabled(), c.active[i]) << chain[i]->name();
            // Built as top, mid, leaf, which is creation order. Moving an object to another parent
            // is expected not to change its place in the walk.
            if (c.active[i]) updated.push_back(chain[i]->name() + ".Update");
        }
        // The frame walks the same state: exactly the shown ones are updated, and each one's
        // last OnEnable/OnDisable agrees with it.
        for (auto* o : chain) {
            // The journal still reaches back to creation here, so an object the change never
            // touched is judged by its first OnEnable.
            const std::string name = o->name();
            std::string last;
            for (const auto& line : t.journal)
                if (line == name + ".OnEnable" || line == name + ".OnDisable") last = line;
            EXPECT_EQ(last, name + (o->activeInHierarchy() ? ".OnEnable" : ".OnDisable"));
        }
        // Cleared only now, because the loop above needed the whole history.
        t.journal.clear();
        t.world.Step();
        std::vector<std::string> seen;
        // One case switches off on, and it then updates too. Its lines are left out because the
        // expected list covers only the chain.
        for (const auto& line : t.journal)
            if (line.rfind("off.", 0) != 0) seen.push_back(line);
        EXPECT_THAT(seen, ElementsAreArray(updated));
    }
}

} // namespace
