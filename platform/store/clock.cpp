/*
 * Turns the system time into local calendar time, and derives from it a second time that does not
 * go back. The trusted clock remembers the latest time it has handed out and, when it has a store,
 * writes that there for Rebind to read after a relaunch. One lazily built state holds both clocks,
 * and the setters swap their sources by pointer.
 */
#include "platform/store/clock.hpp"

#include <chrono>
#include <ctime>

#include "platform/store/preference_store.hpp"

namespace plat {
namespace {

constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01T00:00:00

struct ClockState {
    // Must stay the first member: device takes its address and trusted keeps a pointer to it.
    SystemClock system;
    const Clock* device = &system;
    TrustedClock trusted{system};
};

ClockState& State() {
    static ClockState state;
    return state;
}

} // namespace

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset includes daylight saving; at UTC+2 it is 7,200 s, so 72,000,000,000 ticks are
    // added.
    const int64_t offsetTicks = static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
    return DateTime::FromTicks(UnixEpochTicks + sinceEpoch.count() + offsetTicks, DateTimeKind::Local);
}

TrustedClock::TrustedClock(const Clock& source, PreferenceStore* store) : source_(&source), store_(store) {
    Rebind(source, store);
}

void TrustedClock::Rebind(const Clock& source, PreferenceStore* store) {
    source_ = &source;
    store_ = store;
    // Forgetting both times keeps the old source's time from holding back the new one, and makes
    // the first Now() write to a new store.
    hasLatest_ = hasSaved_ = false;
    latest_ = saved_ = DateTime::MinValue;
    if (!store_) return;
    // A damaged value is logged by ParsePacked and then ignored: the source's time wins.
    if (auto stored = DateTime::ParsePacked(store_->GetString(LatestKey))) {
        latest_ = saved_ = *stored;
        hasLatest_ = hasSaved_ = true;
    }
}

DateTime TrustedClock::Now() const {
    const DateTime now = source_->Now();
    // If 10:00 was returned and the device is set back to 09:00, this keeps giving 10:00 until the
    // source passes it.
    if (hasLatest_ && now <= latest_) return latest_;
    latest_ = now;
    hasLatest_ = true;
    if (!hasSaved_ || latest_.Ticks() - saved_.Ticks() >= SaveIntervalTicks) StoreLatest();
    return now;
}

void TrustedClock::Save() const {
    if (hasLatest_ && (!hasSaved_ || latest_ > saved_)) StoreLatest();
}

void TrustedClock::StoreLatest() const {
    if (!store_) return;
    store_->SetString(LatestKey, latest_.ToPackedText());
    saved_ = latest_;
    hasSaved_ = true;
}

const Clock& Clocks::Device() { return *State().device; }

TrustedClock& Clocks::Trusted() { return State().trusted; }

void Clocks::SetDeviceSource(const Clock* clock) {
    auto& state = State();
    state.device = clock ? clock : &state.system;
}

void Clocks::SetTrustedSource(const Clock* clock, PreferenceStore* store) {
    auto& state = State();
    // The fallback is the system clock itself, not whatever SetDeviceSource last chose.
    state.trusted.Rebind(clock ? *clock : state.system, store);
}

void Clocks::Reset() {
    SetDeviceSource(nullptr);
    SetTrustedSource(nullptr, nullptr);
}

} // namespace plat
