// Easing curves: exact ends, known midpoints, clamped input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/ease.hpp"

using plat::Ease;

namespace {

// Checks the pure function Evaluate(ease, t) at its ends, close to them and at points worked out
// by hand. The first two tests loop over this list, so a curve is covered there once it is added
// here. Failures show the curve as its enum number.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InBack,     Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
                         Ease::InOutBounce, Ease::InElastic, Ease::OutElastic};

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(plat::Evaluate(e, 0), 0.0f);
        EXPECT_EQ(plat::Evaluate(e, 1), 1.0f);
        // Input outside 0..1 is clamped to the nearer end.
        EXPECT_EQ(plat::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(plat::Evaluate(e, 3), 1.0f);
        // NaN fails every ordered comparison, so a plain range check can let it through. It must
        // give 0.
        EXPECT_EQ(plat::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(EaseTest, CurvesAreContinuousNearTheirEnds) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // The margin leaves room for steep curves while still catching a jump between the fixed
        // end value and the formula.
        EXPECT_NEAR(plat::Evaluate(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(plat::Evaluate(e, 1 - 1e-4f), 1.0f, 0.01f);
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // For example, InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and OutCubic at 0.5 is 1 - 0.5^3 =
    // 0.875. OutBounce first touches 1 at 1 / 2.75.
    const Point points[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(plat::Evaluate(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EaseTest, BackCurvesOvershoot) {
    // Results may leave 0..1 between the ends, so callers cannot rely on that range.
    EXPECT_LT(plat::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(plat::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(plat::Evaluate(Ease::OutElastic, 0.2f), 1.0f);
}

} // namespace
