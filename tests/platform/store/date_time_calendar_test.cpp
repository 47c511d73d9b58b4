/*
 * Checks date and time-span arithmetic against fixed values and against a second, simpler
 * calculation. Anchor dates tie the tick scale to real dates, and a day-by-day walk then shows
 * that the days between follow on without a gap. Later tests cover rejected fields, kinds, adding,
 * clamping at both ends of the range, and the splitting and rounding of spans. Many are tables: a
 * local struct holds input and expected result, and a loop checks the rows with a label for the
 * failure message. Where logging matters, a log capture is created before the call under test so
 * that it sees what that call writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/store/date_time.hpp"

namespace plat {
namespace {

// A second is 10,000,000 ticks and a day 864,000,000,000, so one tick is 100 nanoseconds.
constexpr int64_t Second = TimeSpan::TicksPerSecond;
constexpr int64_t Day = TimeSpan::TicksPerDay;

// Ticks count from midnight on 0001-01-01, which is tick 0. dayOfWeek runs from 0 for Sunday to 6
// for Saturday, and dayOfYear starts at 1: 29 February 2000 is day 31 + 29 = 60, and so is 1 March
// 1900, at 31 + 28 + 1.
struct Anchor {
    int year, month, day, hour, minute, second;
    int64_t ticks;
    int dayOfWeek;
    int dayOfYear;
};

// Tick counts and weekdays worked out independently of this code.
const Anchor Anchors[] = {
    {1, 1, 1, 0, 0, 0, 0, 1, 1},
    {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, 4, 60},   // 1900 is not a leap year
    {1600, 12, 31, 0, 0, 0, 504'910'368'000'000'000, 0, 366}, // 1600 is
    {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, 4, 1},
    {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000, 6, 1},
    {2000, 2, 29, 0, 0, 0, 630'873'792'000'000'000, 2, 60},
    {2024, 12, 31, 0, 0, 0, 638'712'000'000'000'000, 2, 366},
    {2100, 12, 31, 0, 0, 0, 662'694'912'000'000'000, 5, 365},
    {2026, 12, 26, 4, 5, 6, 639'338'547'060'000'000, 6, 360},
    {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, 5, 365},
};

// Both directions are compared with the table, not with each other, so an error that cancels out
// in a round trip still shows.
TEST(DateTimeCalendar, KnownDatesHaveTheirTicksAndFields) {
    for (const auto& a : Anchors) {
        SCOPED_TRACE(::testing::Message() << a.year << '-' << a.month << '-' << a.day);
        const DateTime t(a.year, a.month, a.day, a.hour, a.minute, a.second);
        EXPECT_EQ(t.Ticks(), a.ticks);
        EXPECT_EQ(t.DayOfWeek(), a.dayOfWeek);
        EXPECT_EQ(t.DayOfYear(), a.dayOfYear);
        const DateTime back = DateTime::FromTicks(a.ticks);
        EXPECT_EQ(back.Year(), a.year);
        EXPECT_EQ(back.Month(), a.month);
        EXPECT_EQ(back.Day(), a.day);
        EXPECT_EQ(back.Hour(), a.hour);
        EXPECT_EQ(back.Minute(), a.minute);
        EXPECT_EQ(back.Second(), a.second);
    }
}

// Walks every day of the calendar, counting months with the plain leap-year rule.
TEST(DateTimeCalendar, EveryDayFollowsTheDayBefore) {
    int year = 1, month = 1, day = 1, dayOfYear = 1;
    // The table holds 28 for February, and only a leap year replaces it: 2000 passes through the
    // 400 rule and gives 29, while 1900 fails both halves and gives 28.
    const auto daysIn = [](int y, int m) {
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && leap ? 29 : lengths[m - 1];
    };
    // n is the number of whole days since 0001-01-01. The bound is on ticks, so the walk ends with
    // the last day that starts inside the range.
    for (int64_t n = 0; n * Day <= DateTime::MaxTicks; ++n) {
        // Reading the last tick catches a conversion that rounds up into the next day. The
        // constructor check below covers the other edge, since it must give the first tick of the
        // same day.
        const DateTime t = DateTime::FromTicks(n * Day + Day - 1); // the last tick of the day
        // Day 0 is a Monday, hence the + 1: n = 0 gives 1, and n = 6 gives 7 % 7 = 0, a Sunday.
        if (t.Year() != year || t.Month() != month || t.Day() != day || t.DayOfYear() != dayOfYear ||
            t.DayOfWeek() != (n + 1) % 7 || DateTime(year, month, day).Ticks() != n * Day) {
            // FAIL leaves the test at the first wrong day. Going on would repeat the message for a
            // large share of more than 3.6 million days.
            FAIL() << "day " << n << " should be " << year << '-' << month << '-' << day << " but reads "
                   << t.ToString() << " (day of year " << t.DayOfYear() << ')';
        }
        ++dayOfYear;
        // The day is advanced before the comparison, so 28 February 2023 becomes 29, exceeds 28
        // and rolls over to 1 March. The day of the year is reset only when the month rolls over
        // too.
        if (++day > daysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
    // The counters have stepped once past 9999-12-31. A maximum that ended a day early would leave
    // the year at 9999.
    EXPECT_EQ(year, 10000);
}

// Each row breaks one field and leaves the others valid, so a rejection can be traced to that
// field. The rows sit just outside the limits, such as month 13, hour 24 or 29 February in 1900.
TEST(DateTimeCalendar, ImpossibleFieldsLogAndGiveMinValue) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0}, {2026, 0, 1, 0, 0, 0},  {2026, 13, 1, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60},
        {2026, 1, 1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':'
                                          << c.minute << ':' << c.second);
        // A new capture for each row makes the count belong to that row alone.
        LogCapture log;
        // MinValue is itself a valid date, so the result alone does not tell a rejected input from
        // 0001-01-01. The logged error does.
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), DateTime::MinValue);
        EXPECT_EQ(log.CountErrors(), 1u);
    }
    // The counterpart to the rows above: a real leap day must pass without an error.
    LogCapture log;
    EXPECT_NE(DateTime(2024, 2, 29), DateTime::MinValue);
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(DateTimeCalendar, TimeOfDayDateAndKind) {
    // 1,234,567 ticks are 123 ms and 4,567 ticks. Millisecond drops the remainder and does not
    // round.
    const DateTime t = DateTime(2026, 12, 26, 4, 5, 6, DateTimeKind::Utc).AddTicks(1'234'567);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    // The right-hand side has no kind given, and the comparison passes because equality ignores
    // kind. That is why the kind needs its own check on the next line.
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Utc);
    // Equality is about the instant, whatever the kind.
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local), DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTimeCalendar, AddingMovesAcrossMonthsAndYears) {
    struct Case {
        DateTime start;
        // A plain function pointer lets one table hold different operations. The lambdas convert
        // to it only as long as they capture nothing.
        DateTime (*add)(DateTime);
        DateTime expected;
    };
    // The same step is tried on both sides of a rule: 365 days from 1 January reach the next New
    // Year in 2026 but only 31 December in the leap year 2024. Fractions count too: 1.25 s is
    // 12,500,000 ticks, and -0.5 days lands on noon of the day before. Taking 49 hours from 3
    // January passes midnight of the 1st by one hour.
    const Case cases[] = {
        {DateTime(2024, 2, 28), [](DateTime t) { return t.AddDays(1); }, DateTime(2024, 2, 29)},
        {DateTime(2023, 2, 28), [](DateTime t) { return t.AddDays(1); }, DateTime(2023, 3, 1)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddSeconds(-1); }, DateTime(2025, 12, 31, 23, 59, 59)},
        {DateTime(2025, 12, 31, 23), [](DateTime t) { return t.AddHours(1); }, DateTime(2026, 1, 1)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddMinutes(90); }, DateTime(2026, 1, 1, 1, 30)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddDays(365); }, DateTime(2027, 1, 1)},
        {DateTime(2024, 1, 1), [](DateTime t) { return t.AddDays(365); }, DateTime(2024, 12, 31)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddDays(-0.5); }, DateTime(2025, 12, 31, 12)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddSeconds(1.25); },
         DateTime(2026, 1, 1).AddTicks(12'500'000)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t.AddMilliseconds(1.5); }, DateTime(2026, 1, 1).AddTicks(15'000)},
        {DateTime(2026, 1, 1), [](DateTime t) { return t + TimeSpan::FromDays(2); }, DateTime(2026, 1, 3)},
        {DateTime(2026, 1, 3), [](DateTime t) { return t - TimeSpan::FromHours(49); }, DateTime(2026, 1, 1).AddHours(-1)},
    };
    for (const auto& c : cases) {
        const DateTime got = c.add(c.start);
        EXPECT_EQ(got, c.expected) << c.start.ToString() << " gave " << got.ToString();
    }
}

TEST(DateTimeCalendar, ArithmeticClampsInsteadOfOverflowing) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    // Far from both ends, yet its ticks plus the largest int64 exceed 64 bits. Those rows
    // therefore test the overflow of the sum itself, not just the range check after it.
    const DateTime mid(5000, 6, 15);
    struct Case {
        const char* name;
        DateTime got;
        DateTime expected;
    };
    // Results stop at MinValue or MaxValue on the side the step points to, infinities included,
    // and NaN leaves the date as it was. Subtracting the smallest int64 span must reach MaxValue
    // even though that span has no positive counterpart in 64 bits.
    const Case cases[] = {
        {"max + 1 tick", DateTime::MaxValue.AddTicks(1), DateTime::MaxValue},
        {"min - 1 tick", DateTime::MinValue.AddTicks(-1), DateTime::MinValue},
        {"mid + int64 max", mid.AddTicks(Max), DateTime::MaxValue},
        {"mid + int64 min", mid.AddTicks(Min), DateTime::MinValue},
        {"max + int64 max", DateTime::MaxValue.AddTicks(Max), DateTime::MaxValue},
        {"1e300 days", mid.AddDays(1e300), DateTime::MaxValue},
        {"-1e300 days", mid.AddDays(-1e300), DateTime::MinValue},
        {"+inf seconds", mid.AddSeconds(inf), DateTime::MaxValue},
        {"-inf hours", mid.AddHours(-inf), DateTime::MinValue},
        {"NaN changes nothing", mid.AddMinutes(std::nan("")), mid},
        {"- span int64 min", mid - TimeSpan{Min}, DateTime::MaxValue},
        {"+ span int64 min", mid + TimeSpan{Min}, DateTime::MinValue},
        {"ticks below range", DateTime::FromTicks(-5), DateTime::MinValue},
        {"ticks above range", DateTime::FromTicks(Max), DateTime::MaxValue},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name << ": " << c.got.ToString();
    // The widest possible difference fits in an int64 in both directions, so it is exact and not
    // clamped.
    EXPECT_EQ((DateTime::MaxValue - DateTime::MinValue).ticks, DateTime::MaxTicks);
    EXPECT_EQ((DateTime::MinValue - DateTime::MaxValue).ticks, -DateTime::MaxTicks);
}

// Components cut towards zero and carry the sign of the span: minus one and a half days reads as
// -1 day and -12 hours, not as -2 days and +12 hours. Half a second below zero shows only in the
// milliseconds, as -500.
TEST(TimeSpanTest, ComponentsAndTotals) {
    struct Case {
        int64_t ticks;
        int days, hours, minutes, seconds, milliseconds;
        double totalHours;
    };
    const Case cases[] = {
        {Day + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute + 4 * Second + 5 * TimeSpan::TicksPerMillisecond,
         1, 2, 3, 4, 5, 26.0 + 3.0 / 60 + 4.0 / 3600 + 0.005 / 3600},
        {-(Day + Day / 2), -1, -12, 0, 0, 0, -36.0},
        {-Second / 2, 0, 0, 0, 0, -500, -0.5 / 3600},
        {0, 0, 0, 0, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        const TimeSpan span{c.ticks};
        EXPECT_EQ(span.Days(), c.days);
        EXPECT_EQ(span.Hours(), c.hours);
        EXPECT_EQ(span.Minutes(), c.minutes);
        EXPECT_EQ(span.Seconds(), c.seconds);
        EXPECT_EQ(span.Milliseconds(), c.milliseconds);
        // The expected totals all derive from the hours: -36 hours must give -2,160 minutes,
        // -129,600 seconds and -1.5 days. The comparison allows a few units in the last place
        // because the two sides may round differently.
        EXPECT_DOUBLE_EQ(span.TotalHours(), c.totalHours);
        EXPECT_DOUBLE_EQ(span.TotalMinutes(), c.totalHours * 60);
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.totalHours * 3600);
        EXPECT_DOUBLE_EQ(span.TotalDays(), c.totalHours / 24);
    }
}

TEST(TimeSpanTest, FromDoublesRoundAndClamp) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* name;
        TimeSpan got;
        int64_t expected;
    };
    // Fractions go to the nearest tick: 0.00000006 s is 0.6 of a tick and becomes 1, while
    // 0.00000004 s is 0.4 and becomes 0. Spans clamp at the int64 limits, a wider range than dates
    // have. Negating the smallest value gives the largest, since the exact result is one too big.
    const Case cases[] = {
        {"1.5 s", TimeSpan::FromSeconds(1.5), 15'000'000},
        {"-2 days", TimeSpan::FromDays(-2), -2 * Day},
        {"0.00000006 s rounds to a tick", TimeSpan::FromSeconds(0.00000006), 1},
        {"0.00000004 s rounds to zero", TimeSpan::FromSeconds(0.00000004), 0},
        {"1e30 s", TimeSpan::FromSeconds(1e30), Max},
        {"-1e30 days", TimeSpan::FromDays(-1e30), Min},
        {"NaN", TimeSpan::FromSeconds(std::nan("")), 0},
        {"max + 1", TimeSpan{Max} + TimeSpan{1}, Max},
        {"min - 1", TimeSpan{Min} - TimeSpan{1}, Min},
        {"-min", -TimeSpan{Min}, Max},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.ticks, c.expected) << c.name;
    // Spans built from different units compare by length, so 59 minutes come before 1 hour.
    EXPECT_LT(TimeSpan::FromMinutes(59), TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 1), TimeSpan::FromDays(28));
}

} // namespace
} // namespace plat
