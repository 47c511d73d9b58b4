/*
 * Evaluate deals with the ends and with out-of-range input, so Curve picks a formula only for
 * progress strictly between 0 and 1. The curves depend on that: the InElastic formula alone gives
 * about -0.0005 at 0, and the OutElastic one about 1.0005 at 1.
 */
#include "platform/anim/ease.hpp"

#include <cmath>
#include <numbers>

namespace plat {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabola pieces that meet at height 1, with low points 0.75, 0.9375 and 0.984375 between
// the bounces. For t = 0.5 the second piece applies: 0.5 - 0.5455 = -0.0455, and 7.5625 times its
// square plus 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    // Negative until t reaches kBack / (kBack + 1), about 0.63; t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
        if (t < 0.5f) {
            const float u = 2 * t;
            return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
        }
        const float u = 2 * t - 2;
        return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    // The bounce run backwards and upside down, so both directions share one set of pieces.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return t;
}
} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0; // also NaN
    if (t >= 1) return 1;
    return Curve(ease, t);
}

} // namespace plat
