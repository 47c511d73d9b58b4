/*
 * Checks the life of pooled objects: built from a template, handed out by Spawn, taken back by
 * Despawn and handed out again. A Probe component on the template records what it saw when enabled
 * and counts its callbacks, which lets a test tell a reused instance from a new one. The pool
 * belongs to the fixture's scene and keeps its counts under the template's name. Stepping the
 * world drives routines and completes destruction.
 */
#include <gtest/gtest.h>

#include "tests/support/world.hpp"

using testing_support::World;

namespace {

// Records where it stood when it was enabled, and runs a routine for as long as it lives.
struct Probe : plat::Behaviour {
    // Copied during OnEnable, so a test can later tell what was already in place at that moment,
    // whatever has changed since.
    plat::Vec3 positionAtEnable;
    plat::Vec3 scaleAtEnable;
    plat::GameObject* parentAtEnable = nullptr;
    int enables = 0, awakes = 0, ticks = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        positionAtEnable = transform().position();
        scaleAtEnable = transform().localScale;
        parentAtEnable = gameObject().parent();
    }
    // Counts before it waits, so starting the routine gives one tick at once and each later frame
    // adds one.
    plat::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await plat::NextFrame();
        }
    }
};

// The string is the key the tests pass to FreeCount and SpawnedCount. The child object is there to
// show that recycling reaches descendants.
const plat::Template kProbe{"probe", [](plat::Scene& s) -> plat::GameObject& {
                                auto& o = s.CreateObject("probe");
                                o.AddComponent<Probe>();
                                s.CreateObject("part", &o);
                                return o;
                            }};

class PoolTest : public testing::Test {
protected:
    PoolTest() { world.Load(); }
    plat::Pool& pool() { return world.scene().pool(); }
    World world;
};

TEST_F(PoolTest, SpawnSetsParentPositionAndScaleBeforeOnEnable) {
    auto& holder = world.Create("holder");
    holder.transform().localPosition = {100, 0};
    // The holder stands at x = 100, yet position() must read (3, 4) and not (103, 4): the position
    // given to Spawn is not an offset from the parent.
    auto& o = pool().Spawn(kProbe, {3, 4}, &holder, plat::Vec3{2, 2, 1});
    auto* p = o.GetComponent<Probe>();
    EXPECT_EQ(p->parentAtEnable, &holder);
    EXPECT_EQ(p->positionAtEnable, plat::Vec3(3, 4));
    EXPECT_EQ(p->scaleAtEnable, plat::Vec3(2, 2, 1));
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(PoolTest, PrefilledInstancesWaitInactiveAndAreReused) {
    pool().Prefill(kProbe, 2);
    EXPECT_EQ(pool().FreeCount("probe"), 2u);
    auto& a = pool().Spawn(kProbe, {});
    auto* probe = a.GetComponent<Probe>();
    EXPECT_EQ(probe->awakes, 1);
    // One enable in total shows that prefilling did not enable the instance; only the spawn did.
    EXPECT_EQ(probe->enables, 1);
    pool().Despawn(a);
    // Two instances are free here, and the one just returned comes back first. The next spawn
    // takes the other, and the third finds none free and gets a new one.
    auto& again = pool().Spawn(kProbe, {5, 5});
    auto& other = pool().Spawn(kProbe, {});
    auto& fresh = pool().Spawn(kProbe, {});
    EXPECT_EQ(&again, &a);
    EXPECT_NE(&other, &a);
    EXPECT_NE(&fresh, &other);
    EXPECT_EQ(pool().SpawnedCount("probe"), 3u);
    EXPECT_EQ(probe->awakes, 1) << "reuse does not awake again";
}

TEST_F(PoolTest, DespawnIsIdempotentAndIgnoresForeignObjects) {
    auto& o = pool().Spawn(kProbe, {});
    pool().Despawn(o);
    // If the second call listed the object again, two later spawns could be given the same
    // instance; the free count must stay at 1.
    pool().Despawn(o);
    EXPECT_EQ(pool().FreeCount("probe"), 1u);
    EXPECT_FALSE(o.activeSelf());
    auto& stranger = world.Create("stranger");
    pool().Despawn(stranger);
    EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(PoolTest, DespawnEndsRoutinesAndTellsRecycleHandlersAboutEveryDescendant) {
    std::vector<std::string> recycled;
    world.scene().AddRecycleHandler([&](plat::GameObject& g) { recycled.push_back(g.name()); });
    auto& o = pool().Spawn(kProbe, {});
    auto* p = o.GetComponent<Probe>();
    p->StartCoroutine(p->Tick());
    world.Step(2);
    pool().Despawn(o);
    // The only free instance is the one just returned, so p still points at the live probe. Its
    // ticks are one at the start and two from the steps, and the three steps after the respawn
    // must add none.
    pool().Spawn(kProbe, {});
    world.Step(3);
    EXPECT_EQ(p->ticks, 3) << "nothing of the last life runs in the next";
    // One despawn reports the object first and then its child; the spawn that follows reports
    // nothing.
    EXPECT_EQ(recycled, (std::vector<std::string>{"probe", "part"}));
}

TEST_F(PoolTest, DestroyedInstancesLeaveThePool) {
    auto& o = pool().Spawn(kProbe, {});
    world.scene().Destroy(o);
    // The count is read after a step, by which time the destruction has been carried out.
    world.Step();
    EXPECT_EQ(pool().SpawnedCount("probe"), 0u);
    EXPECT_EQ(pool().Spawn(kProbe, {}).GetComponent<Probe>()->awakes, 1);
}

} // namespace
