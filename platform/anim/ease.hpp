#pragma once
// Easing curves of the tween library: progress in [0, 1] to eased progress.
// Every curve maps 0 to exactly 0 and 1 to exactly 1; the back and elastic curves overshoot between.
namespace plat {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad, // the library's default
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

} // namespace plat
