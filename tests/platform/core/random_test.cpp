/*
 * Checks the two random sources, the global Random and the IntGenerator objects, one of which
 * GameRandom shares. Both draw from a seeded sequence unless a script of results is queued, in
 * which case draws take its entries in order until it is empty. Tests cover the bounds, empty and
 * reversed ranges, the clamping of scripted results, and the rule that scripted draws leave the
 * seeded sequence where it was. Global state is reset around the Random tests, while IntGenerator
 * tests use objects of their own. LogCapture counts the errors that bad script entries cause.
 */
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <limits>
#include <vector>

#include "tests/support/process_state.hpp"

namespace plat {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Random is global: every test starts seeded and unscripted and leaves no script behind.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetProcessState();
        // Seeding comes after the reset, so that every test starts from this seed whatever the
        // reset did to the generator.
        Random::InitState(1234);
    }
    void TearDown() override { testing_support::ResetProcessState(); }
};

// Advances the global generator by count draws, so callers must seed again to see the same list.
// The wide range makes it very unlikely that two different sequences agree by chance.
std::vector<int> DrawInts(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000000));
    return values;
}

TEST_F(RandomTest, ValueReturnsScriptedEndsExactly) {
    // These three are exact in binary, so they can be compared with == after going from double to
    // float. The third draw uses up the script.
    Random::Script({0.0, 1.0, 0.25});
    EXPECT_TRUE(Random::Scripted());
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_FALSE(Random::Scripted());
}

TEST_F(RandomTest, ValueStaysInUnitInterval) {
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, RangeIntExcludesUpperBound) {
    // The seventh slot is for the forbidden value 6, so a wrong upper bound is counted instead of
    // written past the array. The ASSERTs in the loop stop the test before any other bad index is
    // used.
    std::array<int, 7> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int v = Random::Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 6);
        ++counts[v];
    }
    EXPECT_EQ(counts[6], 0);
    // The standard deviation is sqrt(6000 * 1/6 * 5/6), about 29, so a count 200 away from 1000 is
    // almost 7 of them off.
    for (int face = 0; face < 6; ++face) {
        EXPECT_GT(counts[face], 800) << "face " << face;  // 1000 expected; far outside 6 sigma
        EXPECT_LT(counts[face], 1200) << "face " << face;
    }
}

TEST_F(RandomTest, RangeIntEdges) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(5, 5), 5);
        // A reversed int range counts as empty and gives its first argument, just as equal ends
        // do.
        EXPECT_EQ(Random::Range(5, 2), 5);
        EXPECT_EQ(Random::Range(-3, -2), -3);
        const int wide = Random::Range(INT_MIN, INT_MAX);  // span does not fit int
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST_F(RandomTest, RangeFloatStaysBetweenEndsInEitherOrder) {
    for (int i = 0; i < 1000; ++i) {
        const float up = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(up, -2.0f);
        ASSERT_LE(up, 3.0f);
        // Unlike the int form, a float range with its ends reversed is not empty: it covers the
        // same interval.
        const float down = Random::Range(3.0f, -2.0f);
        ASSERT_GE(down, -2.0f);
        ASSERT_LE(down, 3.0f);
        const float huge = Random::Range(-FLT_MAX, FLT_MAX);  // b - a overflows float
        // Infinity would fail one of these two checks and NaN would fail both, so they also prove
        // that the result is finite.
        ASSERT_GE(huge, -FLT_MAX);
        ASSERT_LE(huge, FLT_MAX);
    }
}

TEST(FloatInRange, FractionEndsGiveExactBounds) {
    // 0.1f + (0.7f - 0.1f) * 1 is not 0.7f in float arithmetic: the top must still be exact.
    struct Case {
        float a, b;
    } const cases[] = {{0.1f, 0.7f}, {0.7f, 0.1f}, {-1e-3f, 1e7f}, {-FLT_MAX, FLT_MAX}, {2.5f, 2.5f}};
    for (const auto& c : cases) {
        EXPECT_EQ(detail::FloatInRange(c.a, c.b, 0.0), c.a) << c.a << ".." << c.b;
        EXPECT_EQ(detail::FloatInRange(c.a, c.b, 1.0), c.b) << c.a << ".." << c.b;
    }
    EXPECT_EQ(detail::FloatInRange(-2.0f, 2.0f, 0.5), 0.0f);
    // The fraction runs from the first argument even when it is the larger: 2 + (-4) * 0.25 = 1.
    EXPECT_EQ(detail::FloatInRange(2.0f, -2.0f, 0.25), 1.0f);
}

TEST_F(RandomTest, ScriptedRangeFloatReturnsBothEnds) {
    // A scripted entry is the result itself, not a fraction of the range. Taken as a fraction, 0.4
    // between 0.7 and 0.1 would give about 0.46.
    Random::Script({0.1, 0.7, 0.4});
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);  // the double 0.1 still matches the float bound
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.4f);
}

// Lets a single table of cases drive three functions with different return types; Make widens
// their results to double.
enum class Call { Value, RangeInt, RangeFloat };

// Makes the call the case names: value(), Range(0, 6) or Range(-2.0f, 3.0f).
double Make(Call call) {
    switch (call) {
    case Call::Value: return Random::value();
    case Call::RangeInt: return Random::Range(0, 6);
    case Call::RangeFloat: return Random::Range(-2.0f, 3.0f);
    }
    // No enumerator gets here; it gives the function a return on every path.
    return -1;
}

TEST_F(RandomTest, ScriptedValuesOutOfRangeAreClampedWithError) {
    // Results beyond an end go to the nearest allowed value, which for Range(0, 6) is 5 at the
    // top. NaN goes to the lower end, and 2.5 loses its fraction.
    struct Case {
        Call call;
        double scripted;
        double expected;
    } const cases[] = {
        {Call::Value, -0.5, 0.0},
        {Call::Value, 1.5, 1.0},
        {Call::Value, kNaN, 0.0},
        {Call::RangeInt, 6.0, 5.0},  // the upper bound is never returned
        {Call::RangeInt, -1.0, 0.0},
        {Call::RangeInt, 1e12, 5.0},
        {Call::RangeInt, 2.5, 2.0},  // not a whole number
        {Call::RangeInt, kNaN, 0.0},
        {Call::RangeFloat, 3.5, 3.0},
        {Call::RangeFloat, -9.0, -2.0},
        {Call::RangeFloat, 1e300, 3.0},  // beyond float itself
        {Call::RangeFloat, kNaN, -2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "call " << static_cast<int>(c.call) << " scripted " << c.scripted);
        // A new capture for each case keeps the counts apart, so exactly one error must come from
        // this script and this draw.
        LogCapture log;
        Random::Script({c.scripted});
        EXPECT_EQ(Make(c.call), c.expected);
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("scripted random"));
    }
}

TEST_F(RandomTest, ScriptedValuesInRangeLogNothing) {
    LogCapture log;
    // One script serves every kind of call in the order the calls are made: two int ranges, two
    // float ranges, then the empty range.
    Random::Script({5.0, 0.0, -2.0, 3.0, 7.0});
    EXPECT_EQ(Random::Range(0, 6), 5);
    EXPECT_EQ(Random::Range(0, 6), 0);
    EXPECT_EQ(Random::Range(-2.0f, 3.0f), -2.0f);
    EXPECT_EQ(Random::Range(-2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Random::Range(7, 7), 7);  // an empty range still takes its scripted entry
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(RandomTest, ScriptLeavesSeededSequenceUntouched) {
    const auto plain = DrawInts(5);
    // Back to the seed that SetUp used for the plain list. If the two scripted draws moved the
    // generator on, the list drawn after them would start two numbers late.
    Random::InitState(1234);
    Random::Script({3.0, 4.0});
    EXPECT_EQ(Random::Range(0, 1000000), 3);
    EXPECT_EQ(Random::Range(0, 1000000), 4);
    EXPECT_EQ(DrawInts(5), plain);  // resumes where the unscripted run started
}

TEST_F(RandomTest, NewScriptReplacesOldAndClearEmpties) {
    Random::Script({0.1, 0.2});
    // Had this been added to the first script, the next draw would be 0.1 and not 0.9.
    Random::Script({0.9});
    EXPECT_EQ(Random::value(), 0.9f);
    EXPECT_FALSE(Random::Scripted());
    Random::Script({0.5});
    Random::ClearScript();
    EXPECT_FALSE(Random::Scripted());
}

TEST_F(RandomTest, SeededRunsRepeatAndSeedsDiffer) {
    Random::InitState(42);
    const auto first = DrawInts(1000);
    Random::InitState(42);
    EXPECT_EQ(DrawInts(1000), first);
    Random::InitState(43);
    EXPECT_NE(DrawInts(1000), first);
}

TEST_F(RandomTest, SeededSequenceIsTheRecordedOne) {
    // Worked out independently of this code (the standard mt19937 sequence, rejection to
    // [0, n), value() = k / 2^24). Replays rely on a seed meaning the same numbers everywhere,
    // so a change of generator or range arithmetic must show up here.
    Random::InitState(2024);
    // Drawn from [0, 100) straight after seeding, so both the numbers and their order are fixed.
    const std::vector<int> recorded = {12, 50, 84, 60, 23, 80, 50, 71, 73, 59};
    std::vector<int> drawn;
    for (size_t i = 0; i < recorded.size(); ++i) drawn.push_back(Random::Range(0, 100));
    EXPECT_EQ(drawn, recorded);
    // Equals 0x26EFA6 / 2^24, about 0.152. Coming after ten int draws, it also depends on how many
    // raw numbers those draws used up.
    EXPECT_EQ(Random::value(), 0x1.377d3p-3f);
}

TEST(IntGenerator, NextExcludesUpperBound) {
    IntGenerator generator(7);
    std::array<int, 7> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int v = generator.Next(6);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 6);
        ++counts[v];
    }
    EXPECT_EQ(counts[6], 0);
    for (int face = 0; face < 6; ++face) {
        EXPECT_GT(counts[face], 800) << "face " << face;
        EXPECT_LT(counts[face], 1200) << "face " << face;
    }
}

TEST(IntGenerator, EmptyAndWideRanges) {
    IntGenerator generator;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(generator.Next(4, 4), 4);
        // Reversed ends give the first argument, as with Random::Range.
        EXPECT_EQ(generator.Next(4, -10), 4);
        EXPECT_EQ(generator.Next(0), 0);
        // The one-argument form starts at 0, so a count of zero or less is an empty range and
        // gives 0.
        EXPECT_EQ(generator.Next(-5), 0);
        const int v = generator.Next(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(IntGenerator, SeededRunsRepeatAndSeedsDiffer) {
    // Takes the generator by reference so that the draws move the caller's object on; Seed(99)
    // below then has 1000 draws to undo.
    auto draw = [](IntGenerator& g) {
        std::vector<int> values;
        for (int i = 0; i < 1000; ++i) values.push_back(g.Next(-50, 50));
        return values;
    };
    IntGenerator a(99), b(99), c(100);
    const auto first = draw(a);
    EXPECT_EQ(draw(b), first);
    EXPECT_NE(draw(c), first);
    a.Seed(99);
    EXPECT_EQ(draw(a), first);
}

TEST(IntGenerator, ScriptGivesExactResultsThenClamps) {
    IntGenerator generator(1);
    LogCapture log;
    // Five entries for four draws: the last stays in the script, so ClearScript has something to
    // remove.
    generator.Script({3, 0, 9, -4, 2});
    EXPECT_TRUE(generator.Scripted());
    EXPECT_EQ(generator.Next(0, 6), 3);
    EXPECT_EQ(generator.Next(6), 0);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_EQ(generator.Next(0, 6), 5);  // 9 is past the top
    EXPECT_EQ(generator.Next(0, 6), 0);  // -4 is below the bottom
    EXPECT_EQ(log.CountErrors(), 2u);
    generator.ClearScript();
    EXPECT_FALSE(generator.Scripted());
}

TEST(IntGenerator, ScriptLeavesSeededSequenceUntouched) {
    // Twins with the same seed: after its one scripted draw, the second must still match the first
    // number for number.
    IntGenerator plain(5), scripted(5);
    scripted.Script({1});
    EXPECT_EQ(scripted.Next(0, 100), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.Next(0, 100), plain.Next(0, 100));
}

TEST(GameRandom, SeedMakesSharedGeneratorRepeat) {
    GameRandom::Seed(31);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(GameRandom::Shared().Next(1000));
    GameRandom::Seed(31);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GameRandom::Shared().Next(1000), first[i]);
    // Every call must give the same object, or seeding would not reach the generator that other
    // callers draw from.
    EXPECT_EQ(&GameRandom::Shared(), &GameRandom::Shared());
}

} // namespace
} // namespace plat
