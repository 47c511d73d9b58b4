// Local reminders: the three reminders' first deliveries from the device's local time (noon and
// evening edges, month and year ends, leap days), the interval's whole seconds, the same ids
// replaced at the next start, deliveries missed while the game was closed, refusals and the idle
// scheduler without settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/services/reminders.hpp"
#include "platform/store/date_time.hpp"
#include "services/cc_push.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::DateTime;
using plat::DateTimeKind;

DateTime Local(int y, int mo, int d, int h, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local); }

// Nothing is built until a test calls Start. Calling it again acts as a later launch, and
// reminders pending from the earlier one carry over.
class Reminders : public ::testing::Test {
protected:
    // A start of the game at `now` (the device clock), with the reminders configured.
    void Start(DateTime now, plat::ReminderScheduler::Config config = {}) {
        // The clock is set before the scheduler is configured and the scene loads, because first
        // deliveries and missed ones are worked out from it. A default config still counts as
        // configured, unlike a scheduler that never had Configure called.
        world.ResetScene();
        world.ReopenPrefs();
        world.clock().Set(now);
        world.scene().Extension<plat::ReminderScheduler>().Configure(std::move(config));
        push = &world.Create("CC_Push").AddComponent<CC_Push>();
        world.Load();
        world.Step();
    }
    std::vector<plat::PendingReminder> Pending() { return world.scene().Extension<plat::ReminderScheduler>().Pending(); }

    testing_support::World world;
    // Null until the first Start. Each Start points it at the component of the new scene, so a
    // pointer copied earlier must not be used afterwards.
    CC_Push* push = nullptr;
};

TEST_F(Reminders, FirstDeliveriesFollowTheLocalDateAndTime) {
    // `oneDay` is the same time on the next date, while `noon` and `evening` are the next 12:00
    // and 20:00 strictly after `now`. At 12:00 exactly, noon therefore moves to the next day, but
    // at 19:59:59 the evening one is still due a second later.
    struct Case {
        const char* what;
        DateTime now, oneDay, noon, evening;
    };
    const Case cases[] = {
        {"11:59", Local(2026, 12, 26, 11, 59), Local(2026, 12, 27, 11, 59), Local(2026, 12, 26, 12), Local(2026, 12, 26, 20)},
        {"12:00 exactly", Local(2026, 12, 26, 12), Local(2026, 12, 27, 12), Local(2026, 12, 27, 12), Local(2026, 12, 26, 20)},
        {"20:30", Local(2026, 12, 26, 20, 30), Local(2026, 12, 27, 20, 30), Local(2026, 12, 27, 12), Local(2026, 12, 27, 20)},
        {"19:59:59", Local(2026, 6, 1, 19, 59, 59), Local(2026, 6, 2, 19, 59, 59), Local(2026, 6, 2, 12), Local(2026, 6, 1, 20)},
        {"year end", Local(2026, 12, 31, 21, 15, 30), Local(2027, 1, 1, 21, 15, 30), Local(2027, 1, 1, 12), Local(2027, 1, 1, 20)},
        {"month end", Local(2027, 4, 30, 20), Local(2027, 5, 1, 20), Local(2027, 5, 1, 12), Local(2027, 5, 1, 20)},
        {"February's end", Local(2027, 2, 28, 22), Local(2027, 3, 1, 22), Local(2027, 3, 1, 12), Local(2027, 3, 1, 20)},
        {"before a leap day", Local(2028, 2, 28, 22), Local(2028, 2, 29, 22), Local(2028, 2, 29, 12), Local(2028, 2, 29, 20)},
        {"a leap day's end", Local(2028, 2, 29, 23, 59, 59), Local(2028, 3, 1, 23, 59, 59), Local(2028, 3, 1, 12), Local(2028, 3, 1, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one world, so each start also has to replace the three reminders of the
        // case before, or the size check fails.
        Start(c.now);
        const auto pending = Pending();
        ASSERT_EQ(pending.size(), 3u);
        const DateTime expected[] = {c.oneDay, c.noon, c.evening};
        for (int id = 0; id < 3; ++id) {
            EXPECT_EQ(pending[id].id, id);
            EXPECT_EQ(pending[id].next.ToString(), expected[id].ToString()) << "reminder " << id;
            // 24 * 60 * 60 seconds, one day.
            EXPECT_EQ(pending[id].intervalSeconds, 86400) << "reminder " << id;
            // The first delivery is not counted as a repeat, so 1 + 19 makes 20.
            EXPECT_EQ(pending[id].repeats, 19) << "20 deliveries";
            EXPECT_EQ(pending[id].body, push->Message[id]);
            EXPECT_EQ(pending[id].title, push->Title);
        }
    }
}

TEST_F(Reminders, TheFirstReminderRepeatsEveryWholeSecondOfItsInterval) {
    struct Case {
        double interval;
        long long seconds;
    };
    // The fraction is cut off, not rounded: 3599.999 gives 3599, and 0.5 gives 0, which is still
    // accepted as an interval.
    for (const Case c : {Case{90.75, 90}, Case{3599.999, 3599}, Case{0.5, 0}, Case{86400, 86400}}) {
        SCOPED_TRACE(c.interval);
        plat::ReminderScheduler::Config config;
        config.intervalSeconds = c.interval;
        Start(Local(2026, 12, 26, 9), config);
        EXPECT_EQ(Pending()[0].intervalSeconds, c.seconds);
        EXPECT_EQ(Pending()[1].intervalSeconds, 86400) << "the daily ones keep their day";
    }
}

TEST_F(Reminders, EveryStartReplacesTheSameIdsAndTheSettingsGiveTheTexts) {
    plat::ReminderScheduler::Config config;
    config.title = "Come back";
    config.messages = {"zero", "one", "two"};
    Start(Local(2026, 12, 26, 9), config);
    // At 21:00 both noon and 20:00 have passed, so all three reminders move to the 27th. Had the
    // 9:00 schedule stayed, noon and evening would show the 26th.
    Start(Local(2026, 12, 26, 21), config);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 3u) << "the same three ids, replaced";
    EXPECT_EQ(pending[0].next.ToString(), Local(2026, 12, 27, 21).ToString());
    EXPECT_EQ(pending[1].next.ToString(), Local(2026, 12, 27, 12).ToString());
    EXPECT_EQ(pending[2].next.ToString(), Local(2026, 12, 27, 20).ToString());
    EXPECT_EQ(pending[1].title, "Come back");
    EXPECT_EQ(pending[2].body, "two");
}

TEST_F(Reminders, DeliveriesThatFellDueWhileTheGameWasClosedAreLoggedAtTheNextStart) {
    Start(Local(2026, 12, 26, 12, 30));
    // Leaves just the lines of the second start for the checks below.
    world.log().Clear();
    Start(Local(2026, 12, 29, 13));
    // Noon: 27, 28, 29; evening: 26, 27, 28; one day on: 27, 28 and 29 at 12:30.
    EXPECT_TRUE(world.log().Contains("reminder 0 was delivered 3 times while the game was closed, the last at 2026-12-29T12:30:00"));
    EXPECT_TRUE(world.log().Contains("reminder 1 was delivered 3 times while the game was closed, the last at 2026-12-29T12:00:00"));
    EXPECT_TRUE(world.log().Contains("reminder 2 was delivered 3 times while the game was closed, the last at 2026-12-28T20:00:00"));
    // Three of the 20 deliveries are used up, so a schedule carried on from before would have
    // fewer repeats left.
    EXPECT_EQ(Pending()[1].repeats, 19) << "then scheduled afresh";

    world.log().Clear();
    // The start at 13:00 set the next deliveries to 20:00 that evening and to noon and 13:00 on
    // the 30th, all later than 14:00.
    Start(Local(2026, 12, 29, 14));
    EXPECT_FALSE(world.log().Contains("while the game was closed")) << "nothing fell due in that hour";
}

TEST_F(Reminders, ARemindersLastDeliveryDropsIt) {
    Start(Local(2026, 12, 26, 9));
    // These steps are done by hand because Start would add a CC_Push, which would schedule three
    // new reminders and leave Pending() filled.
    world.ResetScene();
    world.ReopenPrefs();
    // Reminder 0 starts on 27 December at 9:00 and ends 19 days later, on 15 January. The other
    // two end on 14 January, so by March nothing is left.
    world.clock().Set(Local(2027, 3, 1, 9));
    // Neither Configure nor Load has run in this scene, so the missed deliveries are settled by
    // the time Pending() returns, without the game's component.
    plat::ReminderScheduler& scheduler = world.scene().Extension<plat::ReminderScheduler>();
    EXPECT_TRUE(scheduler.Pending().empty()) << "all twenty deliveries of each fell due";
    EXPECT_TRUE(world.log().Contains("reminder 1 was delivered 20 times"));
}

TEST_F(Reminders, NegativeValuesAreRefusedWithAnErrorLine) {
    Start(Local(2026, 12, 26, 9));
    // Counted as a baseline, so errors logged during the start do not disturb the totals below.
    const size_t errors = world.log().CountErrors();
    push->ScheduleLocalNoti_Repeat(5, "t", "negative interval", -5, 20);
    EXPECT_EQ(world.log().CountErrors(), errors + 1);
    push->ScheduleLocalNoti_Repeat(-1, "t", "negative id", 60, 20);
    push->ScheduleLocalNoti_Repeat(6, "t", "negative count", 60, -1);
    // This request goes straight to the scheduler, past CC_Push, and shows that a negative
    // interval part is refused there too, with false as the result.
    plat::ReminderRequest parts;
    parts.id = 7;
    parts.year = 2027;
    parts.intervalMinutes = -1;
    EXPECT_FALSE(world.scene().Extension<plat::ReminderScheduler>().Schedule(parts));
    // One error line for each refused call: three through CC_Push and one made directly.
    EXPECT_EQ(world.log().CountErrors(), errors + 4);
    EXPECT_EQ(Pending().size(), 3u) << "nothing refused was kept";
}

// Uses a plain World without the fixture, whose Start would call Configure.
TEST(RemindersIdle, AnUnconfiguredSchedulerSchedulesNothingAndSaysSoOnce) {
    testing_support::World world;
    world.Create("CC_Push").AddComponent<CC_Push>();
    world.Load();
    // Several steps, so a message repeated on each step would push the count above one.
    world.Step(3);
    plat::ReminderScheduler& scheduler = world.scene().Extension<plat::ReminderScheduler>();
    EXPECT_TRUE(scheduler.Pending().empty());
    int lines = 0;
    // Each comparison adds 1 for a matching entry and 0 otherwise, which counts lines where
    // Contains would just say that one exists.
    for (const auto& entry : world.log().Entries()) lines += entry.text.find("reminders: the scheduler is not configured") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
