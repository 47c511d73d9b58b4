/*
 * Checks when the engine calls each callback of an object, from loading through frames to
 * destruction. Recorders append "name.Callback" to a shared journal, and the tests load or step a
 * world and compare the whole sequence. Loading runs Awake and OnEnable, a frame runs waiting
 * Starts and then Updates, and destruction is carried out at the end of the frame. Further tests
 * cover what must end together with an object, exceptions in callbacks, templates, object paths
 * and transforms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/participant.hpp"
#include "platform/core/routine_scheduler.hpp"
#include "tests/platform/core/recorder.hpp"
#include "tests/support/world.hpp"

using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::World;

namespace {

class Lifecycle : public testing::Test {
protected:
    Recorder& Make(const std::string& name, plat::GameObject* parent = nullptr, bool active = true) {
        auto& o = world.Create(name, parent);
        // The active flag is set before the recorder is added, so a recorder on an inactive object
        // is never enabled first and leaves no stray OnEnable entry.
        o.SetActive(active);
        return o.AddComponent<Recorder>(journal);
    }
    Journal journal; // outlives the world: teardown still writes to it
    World world;
};

TEST_F(Lifecycle, LoadAwakesEveryObjectThenEnablesActiveOnesBeforeAnyStart) {
    Make("a");
    Make("hidden", nullptr, false);
    Make("b");
    world.Load();
    // Loading works in two passes: Awake for every object, even the inactive one, then OnEnable
    // for the active ones. An Awake can therefore rely on no object having been enabled yet. Start
    // waits for the first frame.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "hidden.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));
    journal.clear();
    world.Step();
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    journal.clear();
    world.Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update"));
}

TEST_F(Lifecycle, InactiveObjectStartsInTheFirstFrameItIsActive) {
    auto& hidden = Make("hidden", nullptr, false);
    world.Load();
    // Frames that pass while the object is inactive do not use up its Start, which stays due until
    // the object is first active in a frame.
    world.Step(3);
    journal.clear();
    hidden.gameObject().SetActive(true);
    EXPECT_THAT(journal, ElementsAre("hidden.OnEnable"));
    world.Step();
    EXPECT_THAT(journal, ElementsAre("hidden.OnEnable", "hidden.Start", "hidden.Update"));
}

TEST_F(Lifecycle, ParentDeactivationDisablesTheSubtreeSynchronously) {
    auto& parent = Make("parent");
    Make("child", &parent.gameObject());
    // The sleeper's own flag is off, so switching the parent changes nothing for it and it appears
    // in neither list. The callbacks run inside SetActive, parent before child.
    Make("sleeper", &parent.gameObject(), false);
    world.Load();
    world.Step();
    journal.clear();
    parent.gameObject().SetActive(false);
    EXPECT_THAT(journal, ElementsAre("parent.OnDisable", "child.OnDisable"));
    world.Step();
    EXPECT_THAT(journal, ElementsAre("parent.OnDisable", "child.OnDisable")); // no Update while inactive
    journal.clear();
    parent.gameObject().SetActive(true);
    EXPECT_THAT(journal, ElementsAre("parent.OnEnable", "child.OnEnable")); // the sleeper stays asleep
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateAwakesAtOnceAndStartsNextFrame) {
    auto& maker = Make("maker");
    world.Load();
    journal.clear();
    maker.onUpdate = [&] {
        maker.onUpdate = nullptr;
        Make("late");
    };
    world.Step();
    // The world is already loaded, so the new object gets Awake and OnEnable while it is being
    // made. This frame's Starts are over, so its Start and first Update come in the next frame,
    // with the Start ahead of all Updates.
    EXPECT_THAT(journal, ElementsAre("maker.Start", "maker.Update", "late.Awake", "late.OnEnable"));
    journal.clear();
    world.Step();
    EXPECT_THAT(journal, ElementsAre("late.Start", "maker.Update", "late.Update"));
}

TEST_F(Lifecycle, ObjectDeactivatedByAnEarlierUpdateIsNotUpdated) {
    auto& first = Make("first");
    auto& second = Make("second");
    world.Load();
    world.Step();
    // The active state has to be checked just before each Update, not once at the start of the
    // frame. Otherwise "second" would still be updated after its OnDisable.
    first.onUpdate = [&] { second.gameObject().SetActive(false); };
    journal.clear();
    world.Step();
    EXPECT_THAT(journal, ElementsAre("first.Update", "second.OnDisable"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& victim = Make("victim");
    Make("child", &victim.gameObject());
    auto& killer = Make("killer");
    world.Load();
    world.Step();
    // The handle can be tested after the object is gone, which the plain reference to the victim
    // cannot.
    auto handle = victim.gameObject().ref();
    killer.onUpdate = [&] {
        killer.onUpdate = nullptr;
        world.scene().Destroy(victim.gameObject());
        EXPECT_NE(world.scene().FindPath("victim"), nullptr) << "still there until the frame ends";
    };
    journal.clear();
    world.Step();
    // Everyone still gets this frame's Update. The subtree is then taken down in two passes,
    // OnDisable for all of it before the first OnDestroy, so no object is destroyed while a
    // relative is still enabled.
    EXPECT_THAT(journal, ElementsAre("victim.Update", "child.Update", "killer.Update", "victim.OnDisable",
                                     "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.scene().FindPath("victim"), nullptr);
}

// What the destroyed objects saw in their OnDestroy.
struct Farewells {
    // The counts live outside the objects, because they are read after the objects have been
    // destroyed.
    int said = 0, stillRunning = 0, stillInvoking = 0, ticks = 0, heard = 0;
};

// A participant with a routine, a repeating invoke and a subscription.
struct Busy : plat::Participant {
    // Not owned. It has to be set before the first tick or message, since those handlers use it
    // unchecked. Only OnDestroy accepts null.
    Farewells* farewells = nullptr;
    plat::RoutineHandle loop;
    void Awake() override {
        Subscribe("ping", [this] { ++farewells->heard; });
        RegisterMethod("Tick", [this] { ++farewells->ticks; });
        // The delay and interval both equal one 0.01 second step, so a live object keeps ticking
        // as the world is stepped and a leftover invoke would soon show.
        InvokeRepeating("Tick", 0.01f, 0.01f);
        loop = StartCoroutine(Loop());
    }
    plat::Routine Loop() {
        // Never finishes by itself, so if the routine has stopped, the destruction of its owner
        // stopped it.
        for (;;) co_await plat::NextFrame();
    }
    void OnDestroy() override {
        if (!farewells) return;
        ++farewells->said;
        // Asked from inside OnDestroy, so this catches a routine that is ended only after the
        // callback instead of before it.
        if (scene().routines().IsRunning(loop)) ++farewells->stillRunning;
        if (IsInvoking("Tick")) ++farewells->stillInvoking;
    }
};

TEST_F(Lifecycle, ObjectsDestroyedTogetherTakeTheirRoutinesInvokesAndSubscriptionsInOneFrame) {
    Farewells kept, gone;
    auto& keeper = world.Create("keeper").AddComponent<Busy>();
    keeper.farewells = &kept;
    std::vector<plat::GameObject*> doomed;
    for (int i = 0; i < 40; ++i) {
        auto& o = world.Create("doomed");
        o.AddComponent<Busy>().farewells = &gone;
        doomed.push_back(&o);
    }
    world.Load();
    world.Step();
    // 40 doomed objects and the keeper run one routine each.
    ASSERT_EQ(world.scene().routines().liveCount(), 41u);
    // These calls only mark the objects. The next step removes all 40 together, which tests the
    // clean-up of many owners in one frame.
    for (auto* o : doomed) world.scene().Destroy(*o);
    world.Step();
    EXPECT_EQ(gone.said, 40);
    EXPECT_EQ(gone.stillRunning, 0) << "a dying object's routine has ended before its OnDestroy";
    EXPECT_EQ(gone.stillInvoking, 0);
    EXPECT_EQ(world.scene().objectCount(), 1u);
    EXPECT_EQ(world.scene().routines().liveCount(), 1u);
    // Taken after the removal, because ticks may still have been counted during the objects' last
    // frame. Any later growth would come from an invoke that outlived its owner.
    const int ticks = gone.ticks;
    world.scene().bus().Send("ping");
    world.Step(3);
    EXPECT_EQ(gone.heard, 0);
    EXPECT_EQ(gone.ticks, ticks);
    // The keeper shows that the clean-up was selective: its subscription, invoke and routine still
    // work among all those removed.
    EXPECT_EQ(kept.heard, 1);
    EXPECT_TRUE(keeper.IsInvoking("Tick"));
    EXPECT_TRUE(world.scene().routines().IsRunning(keeper.loop));
    keeper.farewells = nullptr; // the world outlives this test's counts
}

struct Singleton : plat::Behaviour {
    static inline Singleton* instance = nullptr;
    // Binding sets the pointer to this object and has it cleared when the object goes, so the
    // static never points to a dead instance.
    void Awake() override { BindStatic(instance); }
};

TEST(StaticInstance, ClearedWhenItsObjectIsDestroyedAndAtTeardown) {
    {
        World world;
        auto& o = world.Create("single");
        auto& s = o.AddComponent<Singleton>();
        world.Load();
        EXPECT_EQ(Singleton::instance, &s);
        world.scene().Destroy(o);
        world.Step();
        EXPECT_EQ(Singleton::instance, nullptr);
    }
    {
        // Here nothing is destroyed by hand. The world's own teardown at the end of the scope has
        // to clear the pointer, so that the next world starts without a stale one.
        World world;
        world.Create("single").AddComponent<Singleton>();
        world.Load();
        EXPECT_NE(Singleton::instance, nullptr);
    }
    EXPECT_EQ(Singleton::instance, nullptr);
}

struct Thrower : plat::Behaviour {
    // Throws in every frame, which shows that a failed callback does not stop the frames that
    // follow.
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedWithTheObjectAndTheFrameGoesOn) {
    world.Create("bad").AddComponent<Thrower>();
    Make("good");
    world.Load();
    world.Step(2);
    EXPECT_TRUE(world.log().Contains("exception in bad (Update): boom"));
    // "bad" was made first, so "good" gets its two updates only if the exception is caught around
    // the single callback and not around the whole frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2);
}

// A behaviour whose Awake relies on a reference that the template wires after adding it.
struct Wired : plat::Behaviour {
    plat::GameObject* partner = nullptr;
    bool sawPartner = false;
    // Records what was visible at the moment of Awake, since by the time the test looks the
    // partner is set in any case.
    void Awake() override { sawPartner = partner != nullptr; }
};

TEST_F(Lifecycle, InstantiatedTemplateIsWiredBeforeAwake) {
    world.Load();
    plat::Template t{"pair", [](plat::Scene& s) -> plat::GameObject& {
                         auto& root = s.CreateObject("pair");
                         auto& w = root.AddComponent<Wired>();
                         // Runs after the component was added. In a loaded world a new object
                         // normally awakes at once, so Instantiate has to hold Awake back until
                         // this function has returned.
                         w.partner = &s.CreateObject("partner", &root);
                         return root;
                     }};
    auto& parent = world.Create("holder");
    auto& copy = plat::Instantiate(world.scene(), t, {1, 2}, 0, &parent);
    EXPECT_TRUE(copy.GetComponent<Wired>()->sawPartner);
    EXPECT_EQ(copy.parent(), &parent);
    // The holder was never moved, so the position passed in is also the world position. The z
    // value defaults to 0.
    EXPECT_EQ(copy.transform().position(), plat::Vec3(1, 2));
    // Without a parent argument the copy becomes a root object.
    auto& rootCopy = plat::Instantiate(world.scene(), t, {0, 0});
    EXPECT_EQ(rootCopy.parent(), nullptr);
}

TEST(Paths, FindByNameWithSiblingIndex) {
    World world;
    auto& canvas = world.Create("Canvas");
    auto& form = world.Create("Form", &canvas);
    world.Create("btn", &form);
    auto& second = world.Create("btn", &form);
    // The index counts siblings of the same name from 0, so "btn[1]" is the second button and
    // "btn" alone the first. An index or name that does not exist gives null.
    EXPECT_EQ(world.scene().FindPath("Canvas/Form/btn[1]"), &second);
    EXPECT_EQ(world.scene().FindPath("Canvas/Form/btn[2]"), nullptr);
    EXPECT_EQ(world.scene().FindPath("Canvas/Missing"), nullptr);
    EXPECT_EQ(second.Path(), "Canvas/Form/btn[1]");
    // This path starts below the object it is called on, so it does not include "Canvas".
    EXPECT_EQ(canvas.Find("Form/btn"), form.Child(0));
}

TEST(Transforms, WorldPositionFollowsParentScaleRotationAndOffset) {
    World world;
    auto& parent = world.Create("parent");
    parent.transform().localPosition = {10, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().localRotation = 90;
    auto& child = world.Create("child", &parent);
    child.transform().localPosition = {1, 0};
    // Scale applies first, then rotation, then the offset: (1, 0) becomes (2, 0), turned by 90
    // degrees it is (0, 2), and moved by (10, 0) it is (10, 2).
    const auto p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Setting a world position has to undo the parent's transform in reverse order. World (0, 0)
    // is (-10, 0) from the parent, turned back it is (0, 10), and halved it gives a local position
    // of (0, 5).
    child.transform().SetPosition({0, 0});
    const auto back = child.transform().position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

} // namespace
