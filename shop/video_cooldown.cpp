/*
 * Keeps one count-down in two forms: seconds in memory, lowered by Tick, and an end moment in the
 * preferences, from which Init restores it. Start writes both, and Tick clears the stored one when
 * the time is up. The badge's visibility is what decides whether a new video may be asked for.
 */
#include "shop/video_cooldown.hpp"

#include <cstdio>

#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/date_time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "services/cc_interface.hpp"

void VideoCooldown::Init() {
    const std::string stored = plat::PlayerPrefs::GetString(key_, "");
    countdown = 0;
    if (stored.empty()) return;
    const std::optional<plat::DateTime> end = plat::DateTime::Parse(stored);
    // Ticks are 100 ns, so dividing by 1e7 gives seconds. An end 12.9 s ahead restores 12, and one
    // already past clears the key.
    const double ahead = end ? (end->Ticks() - plat::Clocks::Trusted().Now().Ticks()) / 1e7 : 0;
    if (ahead > 0) countdown = static_cast<float>(plat::SaturatingToInt(ahead)); // whole seconds
    else plat::PlayerPrefs::SetString(key_, "");
}

void VideoCooldown::Start(int secondsFromNow) {
    countdown = static_cast<float>(secondsFromNow);
    plat::PlayerPrefs::SetString(key_, plat::Clocks::Trusted().Now().AddSeconds(secondsFromNow).ToString());
}

void VideoCooldown::Tick(float dt) {
    plat::GameObject* shown = badge.get();
    if (countdown > 0) {
        if (shown) shown->SetActive(true);
        countdown -= dt;
        // The whole seconds are split here: 125.7 left gives 2 minutes and 5 seconds, "02:05".
        const int left = plat::SaturatingToInt(countdown);
        minutes = left / 60 % 60;
        seconds = left % 60;
        if (plat::Text* text = label.get()) text->text = zeroHours ? FormatZeroHours(countdown) : Format(countdown);
        return;
    }
    // Reached on the tick after the one that used up the time, so the badge stays for one last
    // frame at "00:00".
    if (shown) shown->SetActive(false);
    plat::PlayerPrefs::SetString(key_, "");
}

bool VideoCooldown::Showing() const {
    const plat::GameObject* shown = badge.get();
    // Without a badge object the count-down itself answers.
    return shown ? shown->activeSelf() : countdown > 0;
}

void VideoCooldown::AskForVideo(int rewardId) const {
    if (Showing()) return;
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(rewardId);
}

std::string VideoCooldown::Format(float secondsLeft) {
    // The last frame can take the count-down below 0, which is shown as "00:00".
    const int left = secondsLeft > 0 ? plat::SaturatingToInt(secondsLeft) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60 % 60, left % 60);
    return text;
}

std::string VideoCooldown::FormatZeroHours(float secondsLeft) { return "0:" + Format(secondsLeft); }
