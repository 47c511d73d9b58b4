/*
 * Builds the awaiters that tell the scheduler when a suspended routine may go on. Each stores the
 * current frame number, which rules out resuming in the same frame, and the timed ones add a
 * deadline.
 */
#include "platform/core/routine.hpp"

#include "platform/core/convert.hpp"

namespace plat {
namespace {
detail::WakeAwaiter Timed(WakeCondition::Kind kind, Micros base, float seconds) {
    WakeCondition w;
    w.afterFrame = Time::frameCount();
    const Micros d = SecondsToMicros(seconds);
    // Returning early leaves kind at NextFrame. Otherwise a wait of 0.5 made at 2000000 gets the
    // deadline 2500000.
    if (d <= 0) return {std::move(w)};
    w.kind = kind;
    w.at = base + d;
    return {std::move(w)};
}
} // namespace

detail::WakeAwaiter Wait(float seconds) { return Timed(WakeCondition::Kind::ScaledTime, Time::NowMicros(), seconds); }

detail::WakeAwaiter WaitRealtime(float seconds) {
    return Timed(WakeCondition::Kind::UnscaledTime, Time::UnscaledNowMicros(), seconds);
}

detail::WakeAwaiter NextFrame() {
    WakeCondition w;
    w.afterFrame = Time::frameCount();
    return {std::move(w)};
}

detail::WakeAwaiter WaitUntil(std::function<bool()> predicate) {
    WakeCondition w;
    w.kind = WakeCondition::Kind::Predicate;
    w.afterFrame = Time::frameCount();
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

} // namespace plat
