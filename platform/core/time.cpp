/*
 * Moves a scaled and an unscaled clock forward together, once per frame.
 */
#include "platform/core/time.hpp"

#include <cmath>

namespace plat {

void Time::Reset() {
    now_ = 0;
    unscaledNow_ = 0;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

void Time::Advance(Micros unscaledDelta) {
    // A negative delta counts as a frame without time.
    if (unscaledDelta < 0) unscaledDelta = 0;
    // Rounds to a whole microsecond: 16667 at scale 0.5 adds 8334.
    const auto scaled = static_cast<Micros>(std::llround(static_cast<double>(unscaledDelta) * timeScale_));
    unscaledNow_ += unscaledDelta;
    now_ += scaled;
    unscaledDeltaTime_ = static_cast<float>(unscaledDelta) / 1e6f;
    deltaTime_ = static_cast<float>(scaled) / 1e6f;
    ++frameCount_;
}

} // namespace plat
