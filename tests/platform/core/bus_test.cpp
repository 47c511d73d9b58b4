/*
 * Checks how messages travel from a sender to the participants subscribed to them. Listeners write
 * each delivery into a shared journal, and the tests compare that journal with an exact sequence,
 * so order matters as much as content. Delivery happens inside Send, which is why most tests can
 * look at the journal straight afterwards without stepping the world. The cases cover nested
 * sends, subscriptions made during a delivery, and receivers that are inactive or destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/participant.hpp"
#include "tests/support/world.hpp"

using testing::ElementsAre;
using testing_support::World;

namespace {

using Journal = std::vector<std::string>;

struct Listener : plat::Participant {};

class BusTest : public testing::Test {
protected:
    Listener& Make(const std::string& name) {
        auto& l = world.Create(name).AddComponent<Listener>();
        return l;
    }
    // Subscribes `l` to `message`, noting "<object>:<message>:<text>".
    void Listen(Listener& l, const std::string& message) {
        // Naming the handler type selects the form that receives the message name and its text.
        // Other tests pass lambdas without parameters. The text is left out of the entry when it
        // is empty, so a plain "ping" is noted as "a:ping".
        l.Subscribe(message, plat::Bus::Handler([this, &l](const std::string& n, const std::string& t) {
                        journal.push_back(l.name() + ":" + n + (t.empty() ? "" : ":" + t));
                    }));
    }
    Journal journal; // outlives the world: teardown still writes to it
    World world;
};

TEST_F(BusTest, DeliversSynchronouslyInSubscriptionOrderWithTheText) {
    world.Load();
    // "b" is made and subscribed first, so the expected order cannot come from sorting by name.
    auto& b = Make("b");
    auto& a = Make("a");
    Listen(b, "SpawnEnemy");
    Listen(a, "SpawnEnemy");
    Listen(a, "other");
    world.scene().bus().Send("SpawnEnemy", "3");
    EXPECT_THAT(journal, ElementsAre("b:SpawnEnemy:3", "a:SpawnEnemy:3"));
}

TEST_F(BusTest, RepeatSubscriptionChangesNothing) {
    world.Load();
    auto& a = Make("a");
    Listen(a, "ping");
    // Passes a new handler object, yet the same participant and message count as the same
    // subscription, so one send gives one entry.
    Listen(a, "ping");
    world.scene().bus().Send("ping");
    EXPECT_THAT(journal, ElementsAre("a:ping"));
}

TEST_F(BusTest, NestedSendIsDeliveredCompletelyBeforeTheOuterGoesOn) {
    world.Load();
    auto& a = Make("a");
    auto& b = Make("b");
    a.Subscribe("outer", [&] {
        journal.push_back("a:outer");
        // This send runs to its end inside the handler, so both "inner" entries come before "b"
        // hears "outer".
        a.Send("inner");
    });
    Listen(b, "outer");
    Listen(a, "inner");
    Listen(b, "inner");
    world.scene().bus().Send("outer");
    EXPECT_THAT(journal, ElementsAre("a:outer", "a:inner", "b:inner", "b:outer"));
}

TEST_F(BusTest, SubscriptionsMadeDuringADeliveryStartWhenTheOutermostEnds) {
    world.Load();
    auto& a = Make("a");
    auto& late = Make("late");
    a.Subscribe("outer", [&] {
        // The first send delivers neither message to "late", not even the nested "inner", because
        // the outer delivery is still running. In the second send both subscriptions are in force
        // and asking for them again adds nothing, so "late" hears "inner" before the handler
        // finishes and "outer" after it.
        Listen(late, "outer");
        Listen(late, "inner");
        a.Send("inner");
        journal.push_back("a:outer done");
    });
    world.scene().bus().Send("outer");
    EXPECT_THAT(journal, ElementsAre("a:outer done"));
    world.scene().bus().Send("outer");
    EXPECT_THAT(journal, ElementsAre("a:outer done", "late:inner", "a:outer done", "late:outer"));
}

TEST_F(BusTest, OnlyParticipantsActiveInTheHierarchyReceive) {
    auto& parent = world.Create("parent");
    auto& child = world.Create("child", &parent).AddComponent<Listener>();
    world.Load();
    Listen(child, "hideEnemy");
    // Only the parent is switched off, and that is enough to silence the child. The message sent
    // meanwhile is lost, not queued, so the journal ends with a single entry.
    parent.SetActive(false);
    world.scene().bus().Send("hideEnemy");
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    world.scene().bus().Send("hideEnemy");
    EXPECT_THAT(journal, ElementsAre("child:hideEnemy")); // still subscribed after being inactive
}

TEST_F(BusTest, DestroyedParticipantsAreGone) {
    world.Load();
    auto& a = Make("a");
    Listen(a, "ping");
    world.scene().Destroy(a.gameObject());
    // Destruction takes effect at the end of a frame, so a step has to pass before the
    // subscription is gone.
    world.Step();
    world.scene().bus().Send("ping");
    EXPECT_TRUE(journal.empty());
}

TEST_F(BusTest, SendWithNoSubscriberDoesNothing) {
    world.Load();
    world.scene().bus().Send("outgame");
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

} // namespace
