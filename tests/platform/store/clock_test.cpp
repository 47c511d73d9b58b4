/*
 * Checks the clocks from the bottom up: SystemClock gives local time, ManualClock moves by hand,
 * TrustedClock follows another clock but never backwards, and Clocks hands out the shared device
 * and trusted clocks. Manual clocks let the tests name exact times, counted in ticks of 100 ns, so
 * 10,000,000 make a second. TrustedClock takes in the device time when it is read and keeps the
 * latest one in a PreferenceStore, which is how the time survives a relaunch. A change to the
 * device clock therefore counts only once the trusted clock has been read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/core/log.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {

// The C fields count years from 1900 and months from 0, hence the two corrections.
DateTime LocalFields(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                    DateTimeKind::Local);
}

// Brackets the reading between two wall-clock times in whole seconds. If both are taken at
// 10:00:05.7 they say 10:00:05, which is earlier than the reading itself, so the upper limit needs
// one second more.
TEST(SystemClockTest, GivesTheLocalWallClock) {
    // The same clock as SystemClock reads: time() may lag it by a few milliseconds.
    const auto wallSeconds = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const std::time_t before = wallSeconds();
    const DateTime now = SystemClock().Now();
    const std::time_t after = wallSeconds();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_GE(now, LocalFields(before));
    EXPECT_LT(now, LocalFields(after).AddSeconds(1));
}

TEST(ManualClockTest, MovesOnlyWhenTold) {
    ManualClock clock(DateTime(2026, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2026, 1, 1));
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now(), DateTime(2026, 1, 1).AddTicks(15'000'000));
    // A manual clock may go backwards, which the trusted clock tests rely on. One day back keeps
    // the 1.5 seconds, now on 31 December.
    clock.Advance(-86400);
    EXPECT_EQ(clock.Now(), DateTime(2025, 12, 31).AddTicks(15'000'000));
    clock.Set(DateTime(2030, 6, 1));
    EXPECT_EQ(clock.Now(), DateTime(2030, 6, 1));
}

// The rows run in order on one trusted clock, and each expected value is the latest device time so
// far, so moving a row changes the results of those after it.
TEST(TrustedClockTest, NeverGoesBackWhenTheDeviceClockDoes) {
    ManualClock device(DateTime(2026, 5, 1, 12));
    TrustedClock trusted(device);
    const struct {
        DateTime device;
        DateTime trusted;
    } steps[] = {
        {DateTime(2026, 5, 1, 12), DateTime(2026, 5, 1, 12)},
        {DateTime(2026, 5, 2, 12), DateTime(2026, 5, 2, 12)}, // forward: followed
        {DateTime(2026, 5, 1, 12), DateTime(2026, 5, 2, 12)}, // set back a day: held
        {DateTime(2020, 1, 1), DateTime(2026, 5, 2, 12)},     // set back years: held
        {DateTime(2026, 5, 2, 13), DateTime(2026, 5, 2, 13)}, // past the latest again: followed
    };
    for (const auto& step : steps) {
        device.Set(step.device);
        EXPECT_EQ(trusted.Now(), step.trusted) << "device at " << step.device.ToString();
    }
}

TEST(TrustedClockTest, KeepsTheLatestTimeAcrossRelaunches) {
    plat::testing::TempDir dir;
    const std::string file = dir.File("prefs.db");
    ManualClock device(DateTime(2026, 7, 1, 9));
    {
        // The block stands for the first launch. Leaving it destroys the clock and the store, so
        // the second store can know the time only from the file.
        PreferenceStore store(file);
        TrustedClock trusted(device, &store);
        device.Advance(3600);
        EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 10));
        EXPECT_EQ(store.GetString(TrustedClock::LatestKey), DateTime(2026, 7, 1, 10).ToPackedText());
    }
    device.Set(DateTime(2026, 6, 1)); // the player winds the clock back while the game is closed
    PreferenceStore store(file);
    TrustedClock trusted(device, &store);
    EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 10));
    // The day is 1 in the device's time as well; it is the hour that tells them apart, 10 for the
    // held time against 0 for the device.
    EXPECT_EQ(trusted.Day(), 1);
    EXPECT_EQ(trusted.Hour(), 10);
}

// Separates what the clock returns, which is exact at each read, from what it stores, which may
// lag by less than a second until Save is called.
TEST(TrustedClockTest, WritesTheStoreAtMostOnceASecondAndOnSave) {
    PreferenceStore store(PreferenceStore::InMemory);
    ManualClock device(DateTime(2026, 7, 1, 9));
    TrustedClock trusted(device, &store);
    const auto stored = [&] { return store.GetString(TrustedClock::LatestKey); };
    EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 9));
    EXPECT_EQ(stored(), DateTime(2026, 7, 1, 9).ToPackedText()) << "the first time seen is kept at once";

    for (int frame = 1; frame <= 99; ++frame) { // a screen reading the clock every 10 ms frame
        device.Advance(0.01);
        // The result is not needed: reading the clock is what makes it take in the device time and
        // decide whether to write.
        trusted.Now();
    }
    // 99 steps of 0.01 s are 0.99 s, or 9,900,000 ticks. The next step makes exactly one second
    // since the last write, which is enough for a new one.
    EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 9).AddTicks(9'900'000));
    EXPECT_EQ(stored(), DateTime(2026, 7, 1, 9).ToPackedText()) << "less than a second later: not written";
    device.Advance(0.01);
    EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 9, 0, 1));
    EXPECT_EQ(stored(), DateTime(2026, 7, 1, 9, 0, 1).ToPackedText()) << "a second later: written";

    device.Advance(0.25);
    trusted.Now();
    EXPECT_EQ(stored(), DateTime(2026, 7, 1, 9, 0, 1).ToPackedText());
    // Only 0.25 s have passed since the last write, so a read alone stores nothing. Save writes
    // the time regardless of that interval.
    trusted.Save(); // pause or quit
    EXPECT_EQ(stored(), DateTime(2026, 7, 1, 9, 0, 1).AddTicks(2'500'000).ToPackedText());

    device.Set(DateTime(2026, 6, 1)); // wound back within the run: held, nothing to write
    EXPECT_EQ(trusted.Now(), DateTime(2026, 7, 1, 9, 0, 1).AddTicks(2'500'000));
}

TEST(TrustedClockTest, DamagedStoredTimeIsLoggedAndIgnored) {
    PreferenceStore store(PreferenceStore::InMemory);
    store.SetString(TrustedClock::LatestKey, "not a time");
    ManualClock device(DateTime(2026, 3, 3));
    // The capture has to start before the trusted clock is built, because the stored time is read
    // and rejected in the constructor.
    LogCapture log;
    TrustedClock trusted(device, &store);
    EXPECT_TRUE(log.Contains("not a time"));
    EXPECT_EQ(trusted.Now(), DateTime(2026, 3, 3));
    // The first reading replaces the damaged text, so the next launch finds a time it can use.
    EXPECT_EQ(store.GetString(TrustedClock::LatestKey), DateTime(2026, 3, 3).ToPackedText());
}

// The rows must stay in order of time, since an earlier date would be held at the previous one, as
// the row for 31 December 2025 at 23:00 shows on purpose. The day of the year counts from 1: 29
// February 2024 is 31 + 29 = 60, and 1 March 2100 is 31 + 28 + 1 = 60.
TEST(TrustedClockTest, CalendarHelpersAcrossYearEnds) {
    ManualClock device;
    TrustedClock trusted(device);
    const struct {
        DateTime device;
        int year, dayOfYear, day, hour, minute, second;
    } cases[] = {
        {DateTime(2000, 12, 31, 12), 2000, 366, 31, 12, 0, 0},       // leap century
        {DateTime(2024, 2, 29, 8, 30, 15), 2024, 60, 29, 8, 30, 15}, // leap day
        {DateTime(2024, 12, 31, 23, 59, 59), 2024, 366, 31, 23, 59, 59},
        {DateTime(2025, 1, 1), 2025, 1, 1, 0, 0, 0},
        {DateTime(2025, 12, 31, 23, 59, 59), 2025, 365, 31, 23, 59, 59},
        {DateTime(2026, 1, 1), 2026, 1, 1, 0, 0, 0},
        {DateTime(2025, 12, 31, 23), 2026, 1, 1, 0, 0, 0}, // device set back over new year: held
        {DateTime(2100, 3, 1, 1, 2, 3), 2100, 60, 1, 1, 2, 3}, // 2100 is not a leap year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.ToString());
        device.Set(c.device);
        EXPECT_EQ(trusted.Year(), c.year);
        EXPECT_EQ(trusted.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(trusted.Day(), c.day);
        EXPECT_EQ(trusted.Hour(), c.hour);
        EXPECT_EQ(trusted.Minute(), c.minute);
        EXPECT_EQ(trusted.Second(), c.second);
    }
}

// Clocks is shared by the whole process. Without the reset a later test would get sources that
// were local to this one and no longer exist.
class ClocksTest : public ::testing::Test {
protected:
    void TearDown() override { Clocks::Reset(); }
};

TEST_F(ClocksTest, DefaultsToTheSystemClock) {
    EXPECT_EQ(Clocks::Device().Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clocks::Trusted().Now().Kind(), DateTimeKind::Local);
}

TEST_F(ClocksTest, UsesInjectedSourcesUntilReset) {
    ManualClock device(DateTime(2026, 2, 2));
    // The year 9000 lies beyond what the shared trusted clock may have seen from the system clock,
    // so the two cannot be confused.
    ManualClock server(DateTime(9000, 3, 3));
    PreferenceStore store(PreferenceStore::InMemory);
    // Taken before the sources are replaced: code that keeps this reference must go on to see the
    // new source, so the object has to stay the same.
    TrustedClock& trusted = Clocks::Trusted();

    Clocks::SetDeviceSource(&device);
    Clocks::SetTrustedSource(&server, &store);
    EXPECT_EQ(Clocks::Device().Now(), DateTime(2026, 2, 2));
    EXPECT_EQ(Clocks::Trusted().Now(), DateTime(9000, 3, 3));
    EXPECT_EQ(&Clocks::Trusted(), &trusted);
    EXPECT_TRUE(store.HasKey(TrustedClock::LatestKey));

    // The hold applies to an injected source too: a minute back changes nothing.
    server.Advance(-60);
    EXPECT_EQ(trusted.Now(), DateTime(9000, 3, 3));

    Clocks::Reset();
    EXPECT_EQ(Clocks::Device().Now().Kind(), DateTimeKind::Local);
    // The system clock again (kind Local), not the held manual time.
    EXPECT_EQ(Clocks::Trusted().Now().Kind(), DateTimeKind::Local);
}

} // namespace
} // namespace plat
