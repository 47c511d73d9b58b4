#pragma once
// Two count-downs the game carries but does not run (no screen creates them); their stored keys
// keep their meaning.
//
// TimerManager, the refill timer: every frame it shows the time left to clockTimerEndTimestamp as
// "H:MM:SS" (hours unpadded), but only while that time is positive and the stored sale flag is
// non-zero; nothing in the game sets either, so it shows nothing. The end moment is stored under
// `key` as packed date text at pause and quit, and the refill length follows the remote tunable
// named by `key`.
//
// TimeHandler, the daily count-down: SetTime stores the trusted clock's "day:hour:minute:second";
// LoadTimeToReset counts down from that moment to the end of the same day, and clears the key (and
// calls the reset action) once the day is over or a stored moment of another day is found. A
// stored moment with fewer than four parts, or a part that is not a number, is logged and ignored.
#include <functional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/store/date_time.hpp"

namespace plat {
class Text;
} // namespace plat

class TimerManager : public plat::Behaviour {
public:
    static inline TimerManager* current = nullptr;

    plat::DateTime simpleTimerEndTimestamp; // never read
    plat::DateTime clockTimerEndTimestamp = plat::DateTime::MinValue;
    std::string key;
    plat::Ref<plat::Text> txt_Time, txtime_InPopup;
    float secondToRefill = 3600;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The end moment becomes now plus one refill, and is stored.
    void ResetTime();
    // The packed date text stored under `key`; `defaultValue` when it is missing or "0".
    static plat::DateTime ReadTimestamp(const std::string& key, plat::DateTime defaultValue);

private:
    void StoreEnd() const;

    int remoteSubscription_ = 0;
};

class TimeHandler : public plat::Behaviour {
public:
    std::string strhour, strminute, strsecond; // the parts of the last shown time

    static void SetTime(const std::string& key);
    // Only the daily mode counts down (to the end of the stored day); `timeEnd` is not used, and a
    // stored moment of today outside the daily mode shows nothing.
    void LoadTimeToReset(const std::string& key, float timeEnd, bool isTimedaily, plat::Ref<plat::Text> txtTime,
                         std::function<void()> _reset);
    // Each second: one second less, shown as "HH:MM:SS"; at 0 the key is cleared and `_reset` called.
    plat::Routine CountDownTimer(int timeRemaining, plat::Ref<plat::Text> txt_Time, std::string key,
                                 std::function<void()> _reset);

private:
    void ShowRemaining(int remaining, plat::Text* text);
};
