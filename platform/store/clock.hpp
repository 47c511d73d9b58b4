#pragma once
// Where the game reads the time from. Game code asks Clocks; tests inject a ManualClock.
#include <string>

#include "platform/store/date_time.hpp"

namespace plat {

class PreferenceStore;

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The machine's wall clock in local time (kind Local).
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime(2026, 1, 1)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

// The clock timed rewards trust: it never goes back, even when the device clock is set back,
// across relaunches too when it has a store (the latest time is kept under LatestKey).
// Screens read it every frame, so the store is written only when the latest time has moved on
// by SaveIntervalTicks since the last write, and by Save() (at pause and quit): a kill loses at
// most that last interval.
class TrustedClock final : public Clock {
public:
    static constexpr const char* LatestKey = "plat.trusted_clock.latest";
    static constexpr int64_t SaveIntervalTicks = TimeSpan::TicksPerSecond;

    // source and store must outlive the clock (or the next Rebind).
    explicit TrustedClock(const Clock& source, PreferenceStore* store = nullptr);

    // Switches to another source and store; forgets the latest time unless the store has one.
    void Rebind(const Clock& source, PreferenceStore* store);

    // The source's time, or the latest time returned or seen when the source is behind it.
    DateTime Now() const override;
    // Writes the latest time to the store if it is newer than the last write.
    void Save() const;

    int Year() const { return Now().Year(); }
    int DayOfYear() const { return Now().DayOfYear(); }
    int Day() const { return Now().Day(); }
    int Hour() const { return Now().Hour(); }
    int Minute() const { return Now().Minute(); }
    int Second() const { return Now().Second(); }

private:
    void StoreLatest() const;

    const Clock* source_;
    PreferenceStore* store_;
    mutable DateTime latest_;
    mutable bool hasLatest_ = false;
    mutable DateTime saved_; // what the store holds, when hasSaved_
    mutable bool hasSaved_ = false;
};

// The game's access point. Defaults: both use the system clock, the trusted one without a store.
// Whatever is passed in must outlive its use here; Reset() in test teardown.
class Clocks {
public:
    static const Clock& Device();
    static TrustedClock& Trusted(); // the same object for the whole run, rebound by the setters

    static void SetDeviceSource(const Clock* clock);                            // nullptr: system clock
    static void SetTrustedSource(const Clock* clock, PreferenceStore* store);  // nullptr clock: system
    static void Reset();
};

} // namespace plat
