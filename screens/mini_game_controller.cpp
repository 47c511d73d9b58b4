/*
 * Runs the prize wheel's rounds: free spins, video spins and spins paid in coins, with the waits
 * between them. InitMinigame works out the state from two stored times, Update counts the waits
 * down, and StartSpin sends an accepted request to the wheel. OnReadyForNextRound then closes the
 * round and opens what comes next, telling the screen through events. stateID is 0 after a full
 * reset, 1 when a video spin is open and -1 during the video cool-down. A stored time may lie in
 * the past or the future, and the sign of its distance from now carries meaning throughout.
 */
#include "screens/mini_game_controller.hpp"

#include <cstdio>
#include <string>

#include "core/config_manager.hpp"
#include "core/stored_keys.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "screens/prize_wheel.hpp"
#include "screens/road_ui.hpp"
#include "screens/wheel_content.hpp"
#include "services/cc_interface.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/video_cooldown.hpp"

namespace {

using RoadUi::SetShown;

// An event without a listener is an empty std::function, and calling that would throw.
void Raise(const std::function<void()>& event) {
    if (event) event();
}

void SetInteractable(const plat::Ref<plat::Button>& button, bool on) {
    if (plat::Button* b = button.get()) b->interactable = on;
}

void SetObjectShownText(const plat::Ref<plat::Text>& text, bool shown) { RoadUi::SetObjectShown(text, shown); }

// The stored time of `key`, stored as two days before now when missing, empty or unreadable.
plat::DateTime StoredTime(const std::string& key, plat::DateTime now) {
    const std::string text = plat::PlayerPrefs::GetString(key, "");
    // Empty text takes the fallback as well, which is why InitMinigame can clear a time by storing
    // "".
    if (std::optional<plat::DateTime> stored = text.empty() ? std::nullopt : plat::DateTime::Parse(text)) return *stored;
    const plat::DateTime first = now.AddDays(-2);
    plat::PlayerPrefs::SetString(key, first.ToString());
    return first;
}

// The stored time of `key` as StoredTime reads it, without storing anything.
plat::DateTime StoredTimeOrTwoDaysBack(const std::string& key, plat::DateTime now) {
    const std::string text = plat::PlayerPrefs::GetString(key, "");
    if (std::optional<plat::DateTime> stored = text.empty() ? std::nullopt : plat::DateTime::Parse(text)) return *stored;
    return now.AddDays(-2);
}

} // namespace

// Works out what InitMinigame would find, without storing times, touching the wheel or changing
// this object, so it can be asked ahead of opening the game.
MiniGame_Controller::Outlook MiniGame_Controller::StoredOutlook() const {
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    const plat::TimeSpan sinceVideo = now - StoredTimeOrTwoDaysBack(StoredKeys::WheelNextVideoSpin, now);
    const plat::TimeSpan sinceFree = now - StoredTimeOrTwoDaysBack(StoredKeys::WheelNextFreeSpin, now);
    // The video cool-down as the first frame takes it from the service hub.
    const int toNextRound = CC_Interface::Current ? plat::SaturatingToInt(CC_Interface::Current->timeToWatchSpin) : _TimeToNextRound;
    Outlook out;
    if (sinceFree.TotalSeconds() <= _TimeToReset) {
        out.freeSpinReady = false;
        // A time ahead of now gives a negative span, so the sign is turned to get the seconds
        // left: 600 s ahead gives 600. A time already passed gives zero or less, which the next
        // line turns into a ready spin.
        out.freeSpinIn = static_cast<float>(-DateToSecond(sinceFree));
        if (out.freeSpinIn <= 0) out.freeSpinReady = true, out.freeSpinIn = 0; // the count-down's end
    }
    // Tested last so that a full reset overrides the free-spin wait found above, just as
    // InitMinigame clears that wait.
    if (sinceVideo.TotalSeconds() > _TimeToReset - toNextRound) {
        out.state = 0;
        out.freeRounds = _InitialFreeRounds;
        out.freeSpinReady = true;
        out.freeSpinIn = 0;
    } else if (sinceVideo.TotalSeconds() > 0) {
        out.state = 1;
    } else {
        out.state = -1;
        out.videoSpinIn = static_cast<float>(-DateToSecond(sinceVideo));
        out.videoRoundsUsed = _InitialVideoRounds;
    }
    return out;
}

int MiniGame_Controller::DateToSecond(plat::TimeSpan span) { return plat::SaturatingToInt(span.TotalSeconds()); }

int MiniGame_Controller::SpinPrice() const {
    const float asked = CC_Interface::Current ? CC_Interface::Current->coinToSpinWheel : WheelContent::kCodedSpinPrice;
    const int price = plat::SaturatingToInt(asked);
    // Zero is accepted. A negative price would pass the balance check in AllowPayRound and add
    // coins when subtracted.
    if (price >= 0) return price;
    plat::Log::Warning("wheel spin price ", asked, " is below 0; the coded ", WheelContent::kCodedSpinPrice, " is used");
    return WheelContent::kCodedSpinPrice;
}

// Uses the same limit as the full reset in InitMinigame, since that reset grants the free rounds.
// It reads the stored time without writing one.
bool MiniGame_Controller::FreeSpinWaiting() const {
    if (FreeRoundReady()) return true;
    const std::string text = plat::PlayerPrefs::GetString(StoredKeys::WheelNextVideoSpin, "");
    const std::optional<plat::DateTime> last = text.empty() ? std::nullopt : plat::DateTime::Parse(text);
    if (!last) return true; // read as two days back
    return (plat::Clocks::Trusted().Now() - *last).TotalSeconds() > _TimeToReset - _TimeToNextRound;
}

void MiniGame_Controller::OnEnable() {
    const int price = SpinPrice();
    RoadUi::SetText(txt_btnPaySpin, std::to_string(price));
    if (plat::SpriteAnimator* fly = animText.get())
        if (auto* text = fly->gameObject().GetComponentInChildren<plat::Text>()) text->text = "-" + std::to_string(price);
    // Must come before the test below, because InitMinigame sets mNumFreeRounds.
    if (_StartGameOnEnable) InitMinigame();
    // While a free round waits, the video and pay buttons stay locked; RequestRound unlocks them
    // when the free round is taken.
    if (mNumFreeRounds > 0)
        for (auto* button : {&btnVSpin, &btnClickPay, &btnClickVSpin, &btnPay}) SetInteractable(*button, false);
}

void MiniGame_Controller::Start() {
    if (CC_Interface::Current) _TimeToNextRound = plat::SaturatingToInt(CC_Interface::Current->timeToWatchSpin);
}

void MiniGame_Controller::OnApplicationPause(bool paused) {
    // The count-downs advance by frame time, so on return they are set again from the stored times
    // and the clock.
    if (!paused) InitMinigame();
}

void MiniGame_Controller::InitMinigame() {
    // A running round has already been taken from the counters, and setting up again would
    // overwrite them in the middle of the spin.
    if (spinning || roundInProgress_) return;
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    steptime = now - StoredTime(StoredKeys::WheelNextVideoSpin, now);
    steptime1 = now - StoredTime(StoredKeys::WheelNextFreeSpin, now);
    // SetTimeFree stores the end of the wait, so during it steptime1 is negative and its opposite
    // is the time left. A span from 0 up to _TimeToReset gives no count-down, and the next Update
    // marks the free spin active.
    if (steptime1.TotalSeconds() > _TimeToReset) {
        flagActiveFree = true;
        SetObjectShownText(txtCountTimeFree, false);
    } else {
        flagActiveFree = false;
        SetObjectShownText(txtCountTimeFree, true);
        countdownTimeFree = static_cast<float>(-DateToSecond(steptime1));
    }
    plat::Log::Info("wheel: ", DateToSecond(steptime), " s since the last video round");
    // After a full cool-down the stored time is its end, _TimeToNextRound later than its start.
    // Subtracting that makes the limit count from the start: with a reset of 86400 s and a
    // cool-down of 600 s, it is passed 85800 s after the stored time.
    if (steptime.TotalSeconds() > _TimeToReset - _TimeToNextRound) {
        stateID = 0;
        flagActiveVideo = true;
        // The reset grants free rounds itself, so the old free-spin wait is dropped. The empty
        // value is read as two days back next time.
        plat::PlayerPrefs::SetString(StoredKeys::WheelNextFreeSpin, "");
        countdownTimeFree = 0;
        SetObjectShownText(txtCountTimeFree, false);
        ResetGame();
        return;
    }
    if (steptime.TotalSeconds() > 0) {
        // No count-down together with a lowered flag makes the next Update raise
        // _OnVideoRoundActive.
        countdowntime = 0;
        flagActiveVideo = false;
        stateID = 1;
        mNumPayedRounds = 0;
    } else {
        plat::Log::Info("coundown:", DateToSecond(steptime));
        flagActiveVideo = false;
        stateID = -1;
        // A stored time 300 s ahead gives a steptime of -300 and a count-down of 300.
        countdowntime = static_cast<float>(-DateToSecond(steptime));
        // The video rounds count as used up. Otherwise EndVideoRound would store the present time
        // over the end of the cool-down and so cut it short.
        mNumPayedRounds = _InitialVideoRounds;
    }
    mNumFreeRounds = 0;
    mIsPlaying = true;
    if (PrizeWheel* wheel = _Game.get()) wheel->SetupNewGame();
    NextRoundStep();
}

// Grants a fresh set of rounds. mNumPayedRounds counts video rounds, not those paid in coins:
// ValidateRound raises it and AllowPayRound leaves it alone.
void MiniGame_Controller::StartGame() {
    mIsPlaying = true;
    mNumFreeRounds = _InitialFreeRounds;
    mNumPayedRounds = 0;
    if (PrizeWheel* wheel = _Game.get()) wheel->SetupNewGame();
    Raise(_DisableAllObj);
    NextRoundStep();
}

void MiniGame_Controller::StopGame() {
    mNumFreeRounds = 0;
    mNumPayedRounds = 0;
    mIsPlaying = false;
    Raise(_DisableAllObj);
}

void MiniGame_Controller::ResetGame() {
    StopGame();
    StartGame();
}

// A delay of zero readies the round within this call, a positive one after a wait, and a negative
// one not at all, in which case roundInProgress_ keeps its value.
void MiniGame_Controller::NextRoundStep() {
    if (_TimeBeforeStartRound < 0) return;
    if (_TimeBeforeStartRound == 0) OnReadyForNextRound();
    else StartCoroutine(NextRoundAfter(_TimeBeforeStartRound));
}

plat::Routine MiniGame_Controller::NextRoundAfter(float seconds) {
    co_await plat::Wait(seconds);
    OnReadyForNextRound();
}

void MiniGame_Controller::Update() {
    const float dt = plat::Time::deltaTime();
    if (countdowntime > 0) {
        countdowntime -= dt;
        const int left = plat::SaturatingToInt(countdowntime);
        // Whole hours drop out of this field: 3725 s gives 2 minutes and 5 seconds. The text is
        // formatted from countdowntime itself.
        minutes = left / 60 % 60;
        seconds = left % 60;
        RoadUi::SetText(CountTimeText, VideoCooldown::Format(countdowntime));
    } else if (!flagActiveVideo) {
        stateID = 1;
        // Raised before the event so that it fires once per cool-down and not on every frame after
        // it.
        flagActiveVideo = true;
        Raise(_OnVideoRoundActive);
    }
    if (countdownTimeFree > 0) {
        countdownTimeFree -= dt;
        // The last step can take the count-down below zero, so the shown time is held at 0. For
        // 3725 s the text is "01:02:05".
        const int left = countdownTimeFree > 0 ? plat::SaturatingToInt(countdownTimeFree) : 0;
        hour1 = left / 3600 % 24;
        minutes1 = left / 60 % 60;
        seconds1 = left % 60;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour1, minutes1, seconds1);
        RoadUi::SetText(txtCountTimeFree, text);
    } else if (!flagActiveFree) {
        flagActiveFree = true;
        SetObjectShownText(txtCountTimeFree, false);
    }
}

void MiniGame_Controller::RequestRound() {
    if (!mIsPlaying || roundInProgress_) return;
    if (mNumFreeRounds <= 0) {
        plat::Log::Info("wheel: no free spin left; the spin button does nothing");
        DenyRound();
        return;
    }
    --mNumFreeRounds;
    // The counterpart of the lock in OnEnable: with a free round taken, the other ways to spin
    // open up.
    for (auto* button : {&btnVSpin, &btnClickPay, &btnPay, &btnClickVSpin}) SetInteractable(*button, true);
    StartSpin(Round::Free);
}

void MiniGame_Controller::ValidateRound() {
    if (!mIsPlaying || roundInProgress_) {
        // A video round that arrives while the wheel is busy is counted instead of refused, so it
        // is not lost.
        ++videoRoundsWaiting; // started by the next next-round step
        return;
    }
    ++mNumPayedRounds;
    StartSpin(Round::Video);
}

void MiniGame_Controller::AllowPayRound() {
    if (roundInProgress_) return;
    RoadUi::PlayClick();
    ConfigManager* store = ConfigManager::instance;
    // The price is read once for both the check and the payment, so the two agree within this
    // call.
    const int price = SpinPrice();
    if (!store || store->Coin() < price) {
        PopupNotEnough::Show(scene(), 0, true);
        return;
    }
    store->SetCoin(store->Coin() - price);
    ShowPrice();
    // Tells OnReadyForNextRound to skip EndVideoRound, so a spin paid in coins neither uses a
    // video round nor moves the stored video time.
    EndPayRound = true;
    StartSpin(Round::Paid);
}

void MiniGame_Controller::ShowPrice() {
    plat::SpriteAnimator* fly = animText.get();
    if (!fly) return;
    fly->gameObject().SetActive(true);
    fly->Play("anim_Efftextfly");
    StartCoroutine(HidePriceLater());
}

plat::Routine MiniGame_Controller::HidePriceLater() {
    co_await plat::Wait(WheelContent::kPriceFlySeconds);
    if (plat::SpriteAnimator* fly = animText.get()) fly->gameObject().SetActive(false);
}

// The three kinds of round start alike. What sets them apart afterwards is the counter their
// caller changed, or EndPayRound.
void MiniGame_Controller::StartSpin(Round) {
    roundInProgress_ = true;
    spinning = true;
    SetShown(imgChe, true);
    Raise(_DisableAllObj);
    if (PrizeWheel* wheel = _Game.get()) wheel->StartRound();
}

void MiniGame_Controller::OnReadyForNextRound() {
    // Cleared first, because ValidateRound at the end of this method would otherwise put the
    // waiting video round back in the queue.
    roundInProgress_ = false;
    if (!mIsPlaying) return;
    if (mNumFreeRounds > 0) Raise(_OnUpdateFreeRounds);
    else {
        if (flagActiveFree) {
            // Lowered as the wait begins, so rounds that end during the wait do not start it over.
            flagActiveFree = false;
            SetTimeFree();
            Raise(_OnVideoFreeEnd);
        }
        if (!EndPayRound) EndVideoRound();
        else {
            EndPayRound = false;
            Raise(_OnPayRoundEnd);
            // The video cool-down is still running, so its display is asked for again after
            // StartSpin raised _DisableAllObj.
            if (stateID == -1) Raise(_OnEnableCountDown);
        }
    }
    // One waiting round is started per step; the others follow as each round ends.
    if (videoRoundsWaiting > 0) {
        --videoRoundsWaiting;
        ValidateRound();
    }
}

void MiniGame_Controller::SetTimeFree() {
    countdownTimeFree = static_cast<float>(_TimeToReset);
    SetObjectShownText(txtCountTimeFree, true);
    // Stores the end of the wait, not its start, which is what InitMinigame and StoredOutlook
    // expect when they turn the sign.
    plat::PlayerPrefs::SetString(StoredKeys::WheelNextFreeSpin, plat::Clocks::Trusted().Now().AddSeconds(_TimeToReset).ToString());
}

// The one key holds two kinds of time. While video rounds remain it gets the present, which later
// reads as a positive span and state 1; once they are used up it gets the end of the cool-down,
// which reads as negative and state -1.
void MiniGame_Controller::EndVideoRound() {
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    if (mNumPayedRounds < _InitialVideoRounds) {
        plat::PlayerPrefs::SetString(StoredKeys::WheelNextVideoSpin, now.ToString());
        Raise(_OnUpdateVideoRound);
        stateID = 1;
        return;
    }
    // The cool-down starts only on entering state -1. Coming here again during it, as InitMinigame
    // does, keeps the time already running.
    if (stateID != -1) {
        countdowntime = static_cast<float>(_TimeToNextRound);
        plat::PlayerPrefs::SetString(StoredKeys::WheelNextVideoSpin, now.AddSeconds(_TimeToNextRound).ToString());
        stateID = -1;
    }
    // Lets Update announce the video round when the count-down runs out.
    flagActiveVideo = false;
    Raise(_OnVideoRoundEnd);
}
