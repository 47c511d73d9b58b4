#pragma once
// The lucky wheel's round controller: which kind of round may be played, the free-spin and
// video-spin timers with their stored times ("timeNextFreeSpin", "nextspin"), and the paid spin.
//
// States (`stateID`): 0 after a reset (the initial free rounds), 1 while video rounds are
// available, -1 during the video cool-down. A reset happens at enabling or resume when "nextspin"
// lies more than `_TimeToReset` minus the cool-down in the past; free rounds come only from a
// reset, so a shown "free spin ready" can also be taken by a paid or video spin.
//
// Rules kept beyond the plain flow (each has a test):
// - a round starts only when allowed: the wheel's spin button takes a free round and does nothing
//   without one; a completed video gives a video round; the pay button a paid one;
// - rounds never overlap: from a round's start until the wheel's next-round step after its prize,
//   no other round starts, and the timers are not re-read;
// - a completed video is never lost: one that arrives while a round runs (or the game is stopped)
//   waits, and its round starts at the next next-round step;
// - the price comes from the service hub's float through the saturating conversion; a price
//   below 0 is read as the coded 100 (logged), so a spin never adds coins.
#include <functional>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/store/date_time.hpp"
#include "platform/ui/mini_game.hpp"

namespace plat {
class Button;
class GameObject;
class SpriteAnimator;
class Text;
} // namespace plat

class PrizeWheel;

class MiniGame_Controller : public plat::MiniGameRounds {
public:
    // --- Scene values ---
    plat::Ref<PrizeWheel> _Game;
    plat::Ref<plat::Text> CountTimeText;    // the video cool-down, "MM:SS"
    plat::Ref<plat::Text> txtCountTimeFree; // the free-spin count-down, "HH:MM:SS"
    bool _StartGameOnEnable = true;
    float _TimeBeforeStartRound = 0;
    int _InitialFreeRounds = 1, _InitialVideoRounds = 0, _TimeToReset = 0;
    plat::Ref<plat::Button> btnVSpin, btnPay, btnClickVSpin, btnClickPay;
    plat::Ref<plat::Text> txt_btnPaySpin;
    plat::Ref<plat::GameObject> imgChe; // blocks the form's input while a spin runs
    plat::Ref<plat::SpriteAnimator> animText; // the flying price; its object has a text
    std::function<void()> _DisableAllObj, _OnUpdateFreeRounds, _OnUpdateVideoRound, _OnVideoRoundEnd, _OnVideoFreeEnd,
        _OnVideoRoundActive, _OnPayRoundEnd, _OnEnableCountDown;

    // --- Run-time values ---
    int mNumFreeRounds = 0, mNumPayedRounds = 0; // free rounds left, video rounds used in this cycle
    bool mIsPlaying = false;                     // the wheel game runs
    bool EndPayRound = false;                    // the running spin is a paid one
    float countdowntime = 0;                     // seconds of the video cool-down
    int stateID = 0;
    float countdownTimeFree = 0; // seconds to the free spin
    plat::TimeSpan steptime, steptime1; // now - "nextspin", now - "timeNextFreeSpin"
    int _TimeToNextRound = 600;         // the video cool-down, from the service hub in the first frame
    bool flagActiveVideo = true, flagActiveFree = true;
    bool spinning = false; // from a round's start until its prize
    int hour = 0, minutes = 0, seconds = 0, hour1 = 0, minutes1 = 0, seconds1 = 0;
    int videoRoundsWaiting = 0; // completed videos whose rounds have not started yet

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // A completed video of reward id 3: a video round, now or when the running one is over.
    void ValidateRound();
    // The wheel's spin button: a free round when one is left.
    void RequestRound() override;
    // The pay button.
    void AllowPayRound();
    // Cancels a requested round (nothing to undo).
    void DenyRound() {}
    void StartGame();
    void StopGame() override;
    virtual void ResetGame();
    // Reads the stored times and sets the state, the timers and the rounds.
    void InitMinigame();
    // After each spin (and after a game start): the events that switch the buttons and the timers.
    void OnReadyForNextRound() override;
    void SetTimeFree();
    void EndVideoRound();
    static int DateToSecond(plat::TimeSpan span);

    // The price of a paid spin in whole coins, never below 0.
    int SpinPrice() const;
    bool FreeRoundReady() const { return mIsPlaying && mNumFreeRounds > 0; }
    // Whether the wheel offers a free spin when it opens next: one is left, or the last video
    // round lies far enough back for a reset (reads the stored time, changes nothing).
    bool FreeSpinWaiting() const;
    // What the wheel would show if it opened now, from the stored times alone (as InitMinigame
    // reads them; changes nothing): the state dump's view while the wheel is closed.
    struct Outlook {
        int state = 0;
        int freeRounds = 0, videoRoundsUsed = 0;
        bool freeSpinReady = true;
        float freeSpinIn = 0, videoSpinIn = 0;
    };
    Outlook StoredOutlook() const;
    // From a round's start until the next-round step after its prize.
    bool RoundInProgress() const { return roundInProgress_; }

private:
    enum class Round { Free, Video, Paid };
    void StartSpin(Round kind);
    void NextRoundStep();
    plat::Routine NextRoundAfter(float seconds);
    plat::Routine HidePriceLater();
    void ShowPrice();

    bool roundInProgress_ = false;
};
