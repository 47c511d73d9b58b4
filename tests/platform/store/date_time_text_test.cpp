/*
 * Checks the two text forms of a date: the ISO form that people can read and the packed decimal
 * number that holds ticks and kind together. Values are written, compared with fixed text or
 * numbers, and read back. Since equality ignores kind, the kind is compared separately after
 * reading. The parsers return an empty optional both for unset and for bad input, and the log
 * tells the two apart: unset input logs nothing, bad input logs one error that quotes the text.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/store/date_time.hpp"

namespace plat {
namespace {

struct TextCase {
    DateTime value;
    const char* text;
};

// The written form has a fixed width: seven fraction digits even when they are zeros, and years
// padded to four digits. Only Utc adds a suffix, the Z.
const TextCase TextCases[] = {
    {DateTime::MinValue, "0001-01-01T00:00:00.0000000"},
    {DateTime::MaxValue, "9999-12-31T23:59:59.9999999"},
    {DateTime(2024, 2, 29, 12, 34, 56).AddTicks(1'234'567), "2024-02-29T12:34:56.1234567"},
    {DateTime(2026, 12, 26, 4, 5, 6).AddTicks(1'234'567), "2026-12-26T04:05:06.1234567"},
    {DateTime(2026, 12, 26, 4, 5, 6, DateTimeKind::Utc).AddTicks(1), "2026-12-26T04:05:06.0000001Z"},
    {DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc), "0001-01-01T00:00:00.0000000Z"},
    {DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind::Local), "1999-12-31T23:59:59.0000000"},
};

TEST(DateTimeText, WritesIsoAndReadsItBackExactly) {
    for (const auto& c : TextCases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        const auto parsed = DateTime::Parse(c.text);
        // The lines below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        // Local is written like Unspecified, so it reads back as Unspecified.
        const auto kind = c.value.Kind() == DateTimeKind::Utc ? DateTimeKind::Utc : DateTimeKind::Unspecified;
        EXPECT_EQ(parsed->Kind(), kind) << c.text;
    }
}

// Fraction digits count by their place after the point, not as a whole number: .5 is 5,000,000
// ticks, .05 is 500,000 and .000001 is 10. A missing fraction means zero.
TEST(DateTimeText, ReadsShorterFractions) {
    const DateTime base(2026, 12, 26, 4, 5, 6);
    const struct {
        const char* text;
        int64_t fractionTicks;
        DateTimeKind kind;
    } cases[] = {
        {"2026-12-26T04:05:06", 0, DateTimeKind::Unspecified},
        {"2026-12-26T04:05:06Z", 0, DateTimeKind::Utc},
        {"2026-12-26T04:05:06.5", 5'000'000, DateTimeKind::Unspecified},
        {"2026-12-26T04:05:06.05Z", 500'000, DateTimeKind::Utc},
        {"2026-12-26T04:05:06.123", 1'230'000, DateTimeKind::Unspecified},
        {"2026-12-26T04:05:06.000001", 10, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), base.Ticks() + c.fractionTicks) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
}

TEST(DateTimeText, EmptyTextIsNoneWithoutLogging) {
    LogCapture log;
    EXPECT_FALSE(DateTime::Parse(""));
    // Checks for no entries of any level, which is stricter than counting errors.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(DateTimeText, GarbageIsNoneWithOneErrorNamingIt) {
    // The reader accepts one exact shape. A date alone, a space instead of the T, a point without
    // digits, an eighth fraction digit, an offset, outer spaces and unpadded numbers are refused.
    // So are well-formed texts that name no real moment, such as 2023-02-29 or 24:00:00.
    const char* cases[] = {
        "garbage",
        "2026-12-26",
        "2026-12-26 04:05:06",
        "2026-12-26T04:05:06.",
        "2026-12-26T04:05:06.12345678",
        "2026-12-26T04:05:06.1234567ZZ",
        "2026-12-26T04:05:06+01:00",
        " 2026-12-26T04:05:06",
        "2026-12-26T04:05:06 ",
        "2026-1-26T04:05:06",
        "0000-01-01T00:00:00",
        "2026-13-01T00:00:00",
        "2023-02-29T00:00:00",
        "2026-04-31T00:00:00",
        "2026-12-26T24:00:00",
        "2026-12-26T23:60:00",
        "2026-12-26T23:59:60",
        "+026-12-26T04:05:06",
        "2026-12-26T04:05:0x",
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_FALSE(DateTime::Parse(text)) << text;
        EXPECT_EQ(log.CountErrors(), 1u) << text;
        EXPECT_TRUE(log.Contains(text)) << text;
    }
}

TEST(DateTimePacked, RoundTripsTicksAndKind) {
    // The first row is one tick above MinValue because MinValue without a kind packs to 0, which
    // reads as unset. With the Local kind the same moment has a bit set, so it survives the trip
    // and can be listed.
    const DateTime cases[] = {
        DateTime::MinValue.AddTicks(1),
        DateTime::MaxValue,
        DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).AddTicks(9'999'999),
        DateTime(2026, 12, 26, 4, 5, 6, DateTimeKind::Local),
        DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Local),
        DateTime(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc),
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(DateTime::FromBinary(t.ToBinary()).Kind(), t.Kind());
        EXPECT_EQ(DateTime::FromBinary(t.ToBinary()), t);
        // Reading back a valid value must log nothing, not even a warning.
        LogCapture log;
        const auto parsed = DateTime::ParsePacked(t.ToPackedText());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, t);
        EXPECT_EQ(parsed->Kind(), t.Kind());
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(DateTimePacked, UsesTheKindBitsOfTheCommonBinaryForm) {
    // The same numbers .NET's DateTime.ToBinary gives for Unspecified and Utc.
    EXPECT_EQ(DateTime(2000, 1, 1).ToBinary(), 630'822'816'000'000'000);
    // Utc sets bit 62: 630,822,816,000,000,000 + 4,611,686,018,427,387,904 gives this number.
    // Local sets the top bit, which is the sign bit, so its packed values are negative.
    EXPECT_EQ(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToBinary(), 5'242'508'834'427'387'904);
    EXPECT_EQ(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToPackedText(), "5242508834427387904");
    EXPECT_LT(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinary(), 0);
}

TEST(DateTimePacked, EmptyAndZeroMeanUnsetWithoutLogging) {
    // Zero would otherwise be a legal packed value, the first tick without a kind, but it is read
    // as unset.
    for (const char* text : {"", "0"}) {
        LogCapture log;
        EXPECT_FALSE(DateTime::ParsePacked(text)) << text;
        EXPECT_TRUE(log.Entries().empty()) << text;
    }
}

TEST(DateTimePacked, GarbageIsNoneWithOneErrorNamingIt) {
    // The whole text must be a plain decimal number, so spaces, a plus sign, a fraction or
    // trailing letters are refused. A number that fits in 64 bits can still fail: its ticks may
    // lie past the last date, checked for all three kinds, or both kind bits may be set.
    const char* cases[] = {
        "garbage",
        "12x",
        " 12",
        "12 ",
        "+12",
        "1.5",
        "99999999999999999999",    // beyond 64 bits
        "3155378976000000000",     // one tick after 9999-12-31T23:59:59.9999999
        "7767064994427387904",     // Utc with ticks one beyond the range
        "-6067993060854775808",    // Local with ticks one beyond the range
        "-1",                      // both kind bits set
        "-4611686018427387904",    // both kind bits set, zero ticks
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_FALSE(DateTime::ParsePacked(text)) << text;
        EXPECT_EQ(log.CountErrors(), 1u) << text;
        EXPECT_TRUE(log.Contains(text)) << text;
    }
}

} // namespace
} // namespace plat
