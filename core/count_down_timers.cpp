/*
 * Drives two count-down labels from moments kept in the preference store, both measured with the
 * trusted clock. TimerManager holds an absolute end moment and works out the difference anew each
 * frame, so a slow frame cannot make it drift. TimeHandler instead works out a number of seconds
 * once, when the stored moment is loaded, and a coroutine then takes one off per wait.
 */
#include "core/count_down_timers.hpp"

#include <array>
#include <string_view>

#include "core/stored_keys.hpp"
#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/remote_settings.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"

namespace {

void Show(plat::Text* text, const std::string& value) {
    if (text == nullptr) return;
    if (!text->gameObject().activeSelf()) text->gameObject().SetActive(true);
    text->text = value;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

void TimerManager::Awake() { BindStatic(current); }

void TimerManager::Start() {
    // The callback captures this and reads key when it runs, so the subscription must end before
    // the timer does; OnDestroy sees to that with the id kept here.
    remoteSubscription_ = scene().Extension<plat::RemoteSettings>().Subscribe([this] {
        secondToRefill = scene().Extension<plat::RemoteSettings>().values().GetFloat(key, 0);
    });
}

void TimerManager::OnDestroy() {
    if (auto* remote = scene().FindExtension<plat::RemoteSettings>()) remote->Unsubscribe(remoteSubscription_);
}

void TimerManager::Update() {
    const plat::TimeSpan remaining = clockTimerEndTimestamp - plat::Clocks::Trusted().Now();
    if (remaining.TotalSeconds() <= 0 || plat::PlayerPrefs::GetInt(StoredKeys::SaleTransBlaze, 0) == 0) return;
    const std::string shown =
        std::to_string(remaining.Hours()) + ":" + TwoDigits(remaining.Minutes()) + ":" + TwoDigits(remaining.Seconds());
    Show(txt_Time.get(), shown);
    // Unlike txt_Time, the popup label only gets the text and is not activated, so a hidden one
    // stays hidden.
    if (plat::Text* popup = txtime_InPopup.get()) popup->text = shown;
}

void TimerManager::OnApplicationPause(bool paused) {
    if (paused) StoreEnd();
}

void TimerManager::OnApplicationQuit() { StoreEnd(); }

void TimerManager::ResetTime() {
    plat::Log::Info("reset na");
    clockTimerEndTimestamp = plat::Clocks::Trusted().Now().AddSeconds(secondToRefill);
    StoreEnd();
}

void TimerManager::StoreEnd() const { plat::PlayerPrefs::SetString(key, clockTimerEndTimestamp.ToPackedText()); }

plat::DateTime TimerManager::ReadTimestamp(const std::string& key, plat::DateTime defaultValue) {
    return plat::DateTime::ParsePacked(plat::PlayerPrefs::GetString(key, "0")).value_or(defaultValue);
}

void TimeHandler::SetTime(const std::string& key) {
    const plat::TrustedClock& clock = plat::Clocks::Trusted();
    const plat::DateTime now = clock.Now();
    // The parts are not padded: day 14 at 09:05:30 becomes "14:9:5:30", which LoadTimeToReset
    // splits at the colons.
    plat::PlayerPrefs::SetString(key, std::to_string(now.Day()) + ":" + std::to_string(now.Hour()) + ":" +
                                          std::to_string(now.Minute()) + ":" + std::to_string(now.Second()));
}

void TimeHandler::LoadTimeToReset(const std::string& key, float /*timeEnd*/, bool isTimedaily,
                                  plat::Ref<plat::Text> txtTime, std::function<void()> _reset) {
    const std::string stored = plat::PlayerPrefs::GetString(key, "");
    if (stored.empty()) return;
    std::array<int, 4> parts{}; // day, hour, minute, second
    size_t from = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Past the end means the previous part had no colon after it: "14:9" leaves from at 5 with
        // a size of 4.
        if (from > stored.size()) {
            plat::Log::Error("TimeHandler: the stored moment \"", stored, "\" under ", key, " has fewer than four parts");
            return;
        }
        const size_t to = std::min(stored.find(':', from), stored.size());
        const std::string_view part = std::string_view(stored).substr(from, to - from);
        if (!Core::Util::Utils::IsInt(part)) {
            plat::Log::Error("TimeHandler: the stored moment \"", stored, "\" under ", key, " has a part that is not a number: \"",
                             part, "\"");
            return;
        }
        parts[i] = Core::Util::Utils::GetInt(part);
        from = to + 1;
    }
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    if (parts[0] != now.Day()) {
        // The key is cleared before the callback, so a new moment the callback stores under it is
        // not wiped. This branch runs with or without the daily mode.
        plat::PlayerPrefs::SetString(key, "");
        if (_reset) _reset();
        return;
    }
    if (!isTimedaily) return;
    // A stored 22:30:00 is second 81000 of its day, which leaves 5400.
    const int remaining = 86400 - (parts[1] * 3600 + parts[2] * 60 + parts[3]);
    if (remaining > 0) StartCoroutine(CountDownTimer(remaining, std::move(txtTime), key, std::move(_reset)));
}

// The text reference, key and callback are taken by value because the coroutine goes on after the
// caller's arguments are gone.
plat::Routine TimeHandler::CountDownTimer(int timeRemaining, plat::Ref<plat::Text> txt_Time, std::string key,
                                          std::function<void()> _reset) {
    while (timeRemaining > 0) {
        // Taking the second off first makes 5400 start at "01:29:59", and "00:00:00" stays up for
        // one wait before the reset.
        timeRemaining -= 1;
        ShowRemaining(timeRemaining, txt_Time.get());
        co_await plat::Wait(1.f);
    }
    plat::PlayerPrefs::SetString(key, "");
    if (_reset) _reset();
}

void TimeHandler::ShowRemaining(int remaining, plat::Text* text) {
    // Below 36000 seconds the hour has one digit, and below 600 the minute has, hence the added
    // zeros. 5399 gives "01:", then 1799 left in the hour gives "29:", then "59".
    strhour = (remaining < 36000 ? "0" : "") + std::to_string(remaining / 3600) + ":";
    const int inHour = remaining % 3600;
    strminute = (inHour < 600 ? "0" : "") + std::to_string(inHour / 60) + ":";
    strsecond = TwoDigits(remaining % 60);
    Show(text, strhour + strminute + strsecond);
}
