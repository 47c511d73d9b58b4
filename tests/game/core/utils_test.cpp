// Lenient parsing, money formats and the framework's small helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "tests/support/world.hpp"

namespace {

using Core::Util::Utils;

// The whole text, apart from blanks around it, has to be one decimal int. Anything else gives 0
// instead of a partial value, so 12abc is 0 and not 12, and a number past the int range is 0 and
// not the nearest limit.
TEST(UtilsParseTest, GetIntIsLenient) {
    struct Case {
        const char* text;
        int value;
    } const cases[] = {
        {"42", 42},        {"  42\t\n", 42},   {"-17", -17},          {"+8", 8},
        {"0", 0},          {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"4.5", 0},        {"word", 0},        {"", 0},               {"   ", 0},
        {"2147483648", 0}, {"99999999999", 0}, {"12abc", 0},          {"1 2", 0},
        {"--3", 0},        {"+-3", 0},         {"0x10", 0},           {"1e3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetInt(c.text), c.value) << "'" << c.text << "'";
        // The expected answer is derived from the value: a non-zero value means the text was
        // readable, and among the zero rows only the plain "0" is a number. Another spelling of
        // zero added to the table would need its own expectation.
        EXPECT_EQ(Utils::IsInt(c.text), c.value != 0 || std::string(c.text) == "0") << "'" << c.text << "'";
    }
    // The cast gives the null a character pointer type, so the call is made with a null text.
    EXPECT_EQ(Utils::GetInt(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(Utils::GetLong("9223372036854775807"), INT64_MAX);
    // One past the largest 64-bit value gives 0, as with int, and does not wrap round to the
    // smallest.
    EXPECT_EQ(Utils::GetLong("9223372036854775808"), 0);
}

// Exponents and a missing leading digit are read, but the result has to be finite: 1e999 overflows
// and gives 0, and so do the words nan and inf. The decimal mark is the point, so 1,5 is refused.
TEST(UtilsParseTest, GetFloatIsLenient) {
    struct Case {
        const char* text;
        float value;
    } const cases[] = {
        {"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"+3", 3.f}, {"1e3", 1000.f}, {".5", 0.5f},
        {"7", 7.f},    {"abc", 0.f},        {"", 0.f},   {"1.5.2", 0.f},  {"1e999", 0.f},
        {"nan", 0.f},  {"inf", 0.f},        {"1,5", 0.f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Utils::GetFloat(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(Utils::GetFloat(static_cast<const char*>(nullptr)), 0.f);
    EXPECT_DOUBLE_EQ(Utils::GetDouble("2.5"), 2.5);
    EXPECT_TRUE(Utils::IsFloat("2.5"));
    EXPECT_FALSE(Utils::IsDouble("two"));
}

// Blanks around the word are dropped and the case is ignored, but the word has to match whole. 1
// and yes do not count as true.
TEST(UtilsParseTest, IsBoolReadsTrueInAnyCase) {
    for (const char* text : {"true", "True", "TRUE", " tRuE "}) EXPECT_TRUE(Utils::IsBool(text)) << text;
    for (const char* text : {"false", "False", "1", "yes", "", "truex"}) EXPECT_FALSE(Utils::IsBool(text)) << text;
}

// The points are placed counting from the right, and a leading minus is not counted as a digit. So
// -100000 becomes -100.000, without a point straight after the sign.
TEST(UtilsFormatTest, MoneyStringGroupsByThreesFromTheRight) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"0", "0"},         {"999", "999"},           {"1000", "1.000"},     {"12345", "12.345"},
        {"100000", "100.000"}, {"1000000", "1.000.000"}, {"1234567", "1.234.567"}, {"", ""},
        {"-5", "-5"},       {"-1234", "-1.234"},      {"-100000", "-100.000"}, {"-", "-"},
        {"abcd", "a.bcd"}, // it works on characters, not digits
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ConvertToMoneyString(c.in), c.out) << c.in;
}

TEST(UtilsFormatTest, LongStringGroupsWithCommas) {
    EXPECT_EQ(Utils::ConvertLongtoString(0), "0");
    EXPECT_EQ(Utils::ConvertLongtoString(1234567), "1,234,567");
    EXPECT_EQ(Utils::ConvertLongtoString(-1234), "-1,234");
    // The smallest value has no positive counterpart in 64 bits, so a conversion that simply
    // negated it would overflow.
    EXPECT_EQ(Utils::ConvertLongtoString(INT64_MIN), "-9,223,372,036,854,775,808");
}

// Both limits are exclusive. 10000 stays plain and 10001 becomes 10.001 K; 999999 is still in
// thousands, 1000000 is plain again, and 2500000 is in millions. Negative amounts are not
// shortened, whatever their size.
TEST(UtilsFormatTest, ConvertMoneyAbbreviatesAboveTenThousand) {
    struct Case {
        int gold;
        const char* out;
    } const cases[] = {
        {0, "0"},           {9999, "9999"},       {10000, "10000"},      {10001, "10.001 K"},
        {15000, "15 K"},    {15500, "15.5 K"},    {999999, "999.999 K"}, {1000000, "1000000"},
        {2500000, "2.5 M"}, {-20000, "-20000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ConvertMoney(c.gold), c.out) << c.gold;
}

// Below a thousand the number is rounded down, not to the nearest: 999.9 gives 999 and -5.5 gives
// -6. From 1000 on there is one decimal, even when it is zero.
TEST(UtilsFormatTest, CompactNumbers) {
    struct Case {
        double raw;
        const char* out;
    } const cases[] = {
        {0, "0"},        {999.9, "999"},   {1000, "1.0K"},   {1500, "1.5K"},
        {2500000, "2.5M"}, {3.1e9, "3.1B"}, {-5.5, "-6"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetCompactNumber(c.raw), c.out) << c.raw;
}

TEST(UtilsRandomTest, RandomIncludesBothEnds) {
    testing_support::World world;
    std::set<int> seen;
    // With 300 draws from three values, the chance that one of them never turns up is negligible,
    // so the comparison with the full set below is steady.
    for (int i = 0; i < 300; ++i) {
        const int v = Utils::Random(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Utils::Random(5, 5), 5);
    // With the ends reversed the first argument comes back and no error is raised.
    EXPECT_EQ(Utils::Random(7, 2), 7);
    // An exclusive upper bound of INT_MAX + 1 does not fit in an int, so this range is the awkward
    // one. The scripted draw of INT_MAX - 1 has to come out one higher, as INT_MAX.
    world.ScriptRandom({INT_MAX - 1});
    EXPECT_EQ(Utils::Random(INT_MAX - 1, INT_MAX), INT_MAX) << "the top of the int range can be drawn";
}

TEST(UtilsRandomTest, RollChanceWalksTheRunningSum) {
    testing_support::World world;
    // The running sums are 1, 3 and 6, and a draw picks the first entry whose sum is not below it.
    // A draw of exactly 1.0 or 3.0 therefore still belongs to the earlier entry, while 1.01 moves
    // on to index 1. The chances need not add up to 1 or 100.
    const std::vector<float> chances = {1, 2, 3};
    struct Case {
        double draw;
        int index;
    } const cases[] = {{0.001, 0}, {1.0, 0}, {1.01, 1}, {3.0, 1}, {3.5, 2}, {6.0, 2}};
    for (const auto& c : cases) {
        // One value is scripted for each roll, directly before the call that uses it.
        world.ScriptRandom({c.draw});
        EXPECT_EQ(Utils::RollChance(chances), c.index) << c.draw;
    }
    // With nothing to choose from the answer is -1, which callers must not use as an index.
    EXPECT_EQ(Utils::RollChance({}), -1);
    EXPECT_EQ(Utils::RollEqualChance(0), -1);
    // 0.9 of four equal shares is 3.6, which falls in the last share, index 3.
    world.ScriptRandom({0.9});
    EXPECT_EQ(Utils::RollEqualChance(4), 3);
}

TEST(UtilsRandomTest, RandomNameIsTwoNames) {
    testing_support::World world;
    for (int i = 0; i < 50; ++i) {
        const std::string name = Utils::RandomName();
        const auto space = name.find(' ');
        // The assertion comes before the arithmetic on space, which would mean nothing if no blank
        // had been found.
        ASSERT_NE(space, std::string::npos) << name;
        EXPECT_GT(space, 0u);
        EXPECT_LT(space + 1, name.size());
        // No second blank, so the name has exactly two parts, and the checks above make sure that
        // neither is empty.
        EXPECT_EQ(name.find(' ', space + 1), std::string::npos) << name;
        // The search runs over the full name, so another list entry that merely contained this
        // text would fail here as well.
        EXPECT_EQ(name.find("Karen"), std::string::npos) << "the last given name is never drawn";
        EXPECT_EQ(name.find("Young"), std::string::npos) << "the last family name is never drawn";
    }
}

TEST(UtilsGeometryTest, AnglesAndLines) {
    testing_support::World world;
    auto& from = world.Create("from");
    auto& to = world.Create("to");
    from.transform().localPosition = {1, 1, 0};
    to.transform().localPosition = {2, 2, 0}; // 45 degrees off the y axis toward x
    // The angle is measured from the y axis and negated: dx = 1 and dy = 1 give 45, returned as
    // -45.
    EXPECT_NEAR(Utils::GetZangleFromTwoPosition(&from.transform(), &to.transform()), -45.f, 1e-4f);
    EXPECT_NEAR(Utils::GetAngleFromTwoPosition(&from.transform(), &to.transform(), 0), -45.f, 1e-4f);
    to.transform().localPosition = {0, 1, 0}; // straight toward -x: atan2(-1, 0) = -90, i.e. 270
    EXPECT_NEAR(Utils::GetZangleFromTwoPosition(&from.transform(), &to.transform()), -270.f, 1e-4f);
    // Here dx is 0 and dz is -1, so atan2(0, -1) is 180, returned as -180. The height difference
    // of 4 plays no part.
    to.transform().localPosition = {1, 5, -1}; // y angle looks at dz
    EXPECT_NEAR(Utils::GetAngleFromTwoPosition(&from.transform(), &to.transform(), Utils::AXIS_X_AND_Z), -180.f, 1e-4f);
    // An axis choice the function does not know gives 0, as a null transform does.
    EXPECT_EQ(Utils::GetAngleFromTwoPosition(&from.transform(), &to.transform(), 2), 0.f);
    EXPECT_EQ(Utils::GetZangleFromTwoPosition(nullptr, &to.transform()), 0.f);

    EXPECT_FLOAT_EQ(Utils::Get360Angle(-90), 270);
    EXPECT_FLOAT_EQ(Utils::Get360Angle(450), 90);
    // A full turn stays 360 and is not folded to 0, so the result can include 360 itself.
    EXPECT_FLOAT_EQ(Utils::Get360Angle(360), 360);
    // Far outside the range it still lands on the right turn: -3600.5 plus eleven turns, 3960, is
    // 359.5.
    EXPECT_FLOAT_EQ(Utils::Get360Angle(-3600.5f), 359.5f);
    // The first point minus the second is (0, 1), which lies 90 degrees from the x axis.
    EXPECT_NEAR(Utils::Get2DRotationToward({0, 1}, {0, 0}), 90.f, 1e-4f);
    // The line rises 4 over 2, so at x = 1 its height is 2.
    EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({0, 0}, {2, 4}, 1), 2);
    EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({1, 3}, {1, 8}, 5), 3) << "a vertical line gives its first point";
}

TEST(UtilsTextTest, SmallTextAndDigitHelpers) {
    EXPECT_EQ(Utils::CapitalizeFirstLetter("hello"), "Hello");
    EXPECT_EQ(Utils::CapitalizeFirstLetter(""), "");
    EXPECT_EQ(Utils::demhieuso(7), 7);
    EXPECT_EQ(Utils::demhieuso(9), 9);
    EXPECT_EQ(Utils::demhieuso(1234), 4);
    // Dividing by ten without remainder gives these results: 9 becomes 0, 57 becomes 5, and 1234
    // becomes 123, so more than one digit can come back.
    EXPECT_EQ(Utils::demhangchuc(9), 0);
    EXPECT_EQ(Utils::demhangchuc(57), 5);
    EXPECT_EQ(Utils::demhangchuc(1234), 123);
}

TEST(UtilsTextTest, GetStringToIntChecksThePartCount) {
    plat::LogCapture log;
    // The -1 start values cannot be mistaken for parsed ones, so an untouched variable can be told
    // apart.
    int a = -1, b = -1, c = -1;
    EXPECT_TRUE(Utils::GetStringToInt("26-12-2026", a, b, c));
    EXPECT_EQ(a, 26);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(c, 2026);
    EXPECT_TRUE(Utils::GetStringToInt("1-x-3-9", a, b, c)) << "parts past the third are ignored";
    // The middle part is not a number and becomes 0 by the lenient rule of GetInt, without making
    // the whole call fail.
    EXPECT_EQ(b, 0);
    EXPECT_EQ(log.CountErrors(), 0u);

    // Set back to -1 so that the failing call below can be seen to write nothing.
    a = b = c = -1;
    EXPECT_FALSE(Utils::GetStringToInt("4-5", a, b, c));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(a, -1) << "too few parts leave the values alone";
    EXPECT_FALSE(Utils::GetStringToInt("", a, b, c));
    // The capture adds up over the test, so a count still at 1 means the empty text logged
    // nothing.
    EXPECT_EQ(log.CountErrors(), 1u) << "an empty text is not an error";
}

TEST(UtilsTextTest, EmailPattern) {
    for (const char* ok : {"player@example.com", "first.last@mail.co.uk", "a_b+c@x.io", "me@10.0.0.1"})
        EXPECT_TRUE(Utils::IsValidEmail(ok)) << ok;
    // The last two rules are easy to miss: a dot is required after the at sign, and the ending
    // after it may not be as long as six letters, though a numeric address is accepted above.
    for (const char* bad : {"", "plain", "@example.com", "me@", "me@example", "me@example.abcdef", "a b@x.com",
                            "me@@x.com"})
        EXPECT_FALSE(Utils::IsValidEmail(bad)) << bad;
}

TEST(UtilsSceneTest, ActiveAndParentHelpersTolerateMissingObjects) {
    testing_support::World world;
    auto& parent = world.Create("parent");
    auto& child = world.Create("child");
    Utils::SetActiveObject(&child, false);
    EXPECT_FALSE(child.activeSelf());
    Utils::SetActiveObject(nullptr, true);
    Utils::Parent(&parent, &child);
    EXPECT_EQ(child.parent(), &parent);
    // A null second argument makes the call do nothing. It does not detach the child, which keeps
    // its parent.
    Utils::SetParent(&child, nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

} // namespace
