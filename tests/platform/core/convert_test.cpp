/*
 * Pins down number conversions that must give a defined result for every input, including NaN,
 * infinities and values out of range. Each test walks a table of inputs and expected outputs, with
 * most rows placed right at a limit. Conversion to int cuts towards zero, while seconds to
 * microseconds rounds to the nearest. Results that do not fit stop at the nearest limit.
 */
#include "platform/core/convert.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace plat {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN fails every ordered comparison, so range checks alone would let it through to the cast. The
// tables expect 0 for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SaturatingToInt, DoubleCases) {
    // In C++ a cast from floating point to int is undefined when the truncated value does not fit,
    // so the rows sit on both sides of each limit. 2147483647.9 still fits after truncation, while
    // 2147483648.0 does not and must be held at INT_MAX.
    struct Case {
        double in;
        int out;
    } const cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},                      // toward zero, not floor
        {kNaN, 0},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {2147483647.0, INT_MAX},
        {2147483647.9, INT_MAX},
        {2147483648.0, INT_MAX},         // 2^31: first value past the top
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},        // truncates into range
        {-2147483649.0, INT_MIN},        // -2^31 - 1
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingToInt(c.in), c.out) << "input " << c.in;
}

TEST(SaturatingToInt, FloatCases) {
    // Floats near 2^31 are more than 100 apart, so the upper limit cannot be tested with a float
    // equal to INT_MAX. The lower limit is a power of two and is exact.
    struct Case {
        float in;
        int out;
    } const cases[] = {
        {1.5f, 1},
        {-1.5f, -1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
        {2147483648.0f, INT_MAX},  // INT_MAX itself is not a float; it rounds up to 2^31
        {-2147483648.0f, INT_MIN},
        {3e38f, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingToInt(c.in), c.out) << "input " << c.in;
}

TEST(SecondsToMicros, RoundsToNearestAndSaturates) {
    // Rounding absorbs the error of float literals: 0.1f is slightly above 0.1 and still gives
    // 100000. Below one microsecond the nearest value wins, so 1e-7 becomes 0 and 6e-7 becomes 1.
    struct Case {
        double seconds;
        int64_t micros;
    } const cases[] = {
        {0.1f, 100000},  // Wait(0.1f) in the frame loop
        {0.1, 100000},
        {0.3f, 300000},  // 0.3f is 0.29999998: truncation would give 299999
        {1.0 / 60.0, 16667},
        {1e-7, 0},
        {6e-7, 1},
        {-0.25, -250000},
        {0.0, 0},
        {kNaN, 0},
        {kInf, INT64_MAX},
        {-kInf, INT64_MIN},
        {1e300, INT64_MAX},
        {-1e300, INT64_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(SecondsToMicros(c.seconds), c.micros) << "seconds " << c.seconds;
}

TEST(SaturatingAdd, HoldsAtTheLimitsInsteadOfWrapping) {
    // Signed overflow is undefined in C++, so the sum must not simply be computed and checked
    // afterwards. 2000000000 + 500000000 exceeds 2147483647 and stays at the limit. Operands of
    // opposite sign cannot overflow, so INT_MIN + INT_MAX is an exact -1.
    struct Case {
        int a, b, sum;
    } const cases[] = {
        {2, 3, 5},
        {-7, 3, -4},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {2000000000, 500000000, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN + 5, -10, INT_MIN},
        {INT_MIN, INT_MAX, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

} // namespace
} // namespace plat
