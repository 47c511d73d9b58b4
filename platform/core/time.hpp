#pragma once
// Virtual time of the running scene. Internally integer microseconds; the game reads seconds.
#include <cstdint>

namespace plat {

using Micros = std::int64_t;

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(now_) / 1e6f; }
    static float unscaledTime() { return static_cast<float>(unscaledNow_) / 1e6f; }
    static float fixedDeltaTime() { return static_cast<float>(fixedStep_) / 1e6f; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return frameCount_; }

    // Exact clocks for the platform's schedulers.
    static Micros NowMicros() { return now_; }
    static Micros UnscaledNowMicros() { return unscaledNow_; }

    // Back to the start: no time passed, no frame counted, scale 1. Every new scene does this;
    // tests also do it between cases.
    static void Reset();

private:
    friend class Scene;
    static void Advance(Micros unscaledDelta);

    static inline Micros now_ = 0;
    static inline Micros unscaledNow_ = 0;
    static inline Micros fixedStep_ = 20000;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
};

} // namespace plat
