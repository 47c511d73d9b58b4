#pragma once
// The revive offer: when the player's figure has been shot, ten seconds to continue the match for
// gems or for a rewarded video. Only the match controller's show-revive operation opens it.
//
// Rules it keeps beyond its plain flow (each has a test):
// - the price rises by the hub's `indexIncReborn` at every opening (0.5 at each match reset, so
//   1, 1, 2, 2, 3 gems with the default), in gems the integer part;
// - the count-down shows "9" at once and "0" after 9 s; 10 s after the opening (plus any time
//   held) the match ends unless the rate or download prompt opened, which then ends it itself;
// - it holds while `isPauseRun` is set (gems short: the not-enough popup or the coin store it
//   leads to is up) and while a video advert shows;
// - the decline does nothing until "7" shows; the tutorial's revive lesson (steps 7 and 8) shows
//   "10" and never counts;
// - a revive video revives only while the offer is still open: one that completes after the
//   offer timed out or was declined revives nobody (ReviveByVideo);
// - the special-sound source plays at most at 0.4 while the offer is up, and gets its volume
//   back at the close.
#include <string>

#include "core/video_rewards.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Text;
}

class ConfigManager;

class FormSaveMe : public FormBase {
public:
    static constexpr int kSeconds = 10;
    static constexpr int kDeclineFrom = 7;   // the decline acts once the count is at most this
    static constexpr float kSpecialVolumeCap = 0.4f;
    static constexpr int kVideoRevive = VideoRewards::kRevive;
    static constexpr float kGameOverDelay = 1;
    static inline const std::string kYouHave = "YOU HAVE: ";
    static inline const std::string kUseGemEvent = "buyReborn_UseGem";

    plat::Ref<ConfigManager> configManager; // null: ConfigManager::instance
    plat::Ref<plat::Text> txtCount;   // seconds left
    plat::Ref<plat::Text> txtCost;    // "-" and the price
    plat::Ref<plat::Text> txtYourGem; // the gem balance
    int countSave = 0;       // offers shown in this run (counted, never read)
    float gemReborn = 0.5f;  // the revive price; the controller sets it to 0.5 at every reset
    bool isPauseRun = false; // the count-down is held (gems short)
    float volumeCurrent = 0; // the special-sound volume to give back at the close; 0: none
    int count = 0;           // seconds left

    void OnOpen() override;
    void OnClose() override;

    // Buttons: revive for gems, revive for a video, decline.
    void BtnBuyReborn();
    void BtnWatchVideo();
    void CloseButton();

    // The price in gems: the integer part of `gemReborn`.
    int PriceInGems() const;
    // The revive video's grant: opens the count-down form and closes the offer when the offer is
    // still open; false (logged, nothing done) once it has timed out or been declined.
    bool ReviveByVideo();

    // The offer under `parent` (hidden): dimmer, panel, seconds, price and balance, the gem
    // ("btnGem"), video ("btnVideo") and decline ("btnClose") buttons.
    static FormSaveMe& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    ConfigManager* Store() const;
    bool Holding() const;
    void StopCountDown();
    // The end of the match after 1 s, unless the rate or the download prompt took it over.
    void EndMatchUnlessPrompted();
    plat::Routine IECountDown();
    plat::RoutineHandle countDown_;
};
