#pragma once
// The advertising service: starts the advertising network, keeps an interstitial loaded, and
// turns the network's events into log lines and one flag.
//
// Rules it keeps beyond its plain flow (each has a test):
// - a second advertising service destroys itself at creation; only the first starts the network;
// - start-up, in its first frame: integration check, client-side rewards, user id, init with the
//   app key, the fifteen handlers, the first interstitial load;
// - an interstitial is always on its way: a show request that finds none ready and every close
//   ask for the next load; a load failure waits for the next show request;
// - the rewarded event only sets isWatchedVideo (atomic: a network may raise it on its own
//   thread); the frame routine turns it into the service hub's grant, once per rewarded event,
//   for the video reward id of the last request; closed, skipped and failed videos grant nothing;
// - the network's handlers hold a weak handle, so an event after this service is gone is dropped.
#include <atomic>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/net/json.hpp"
#include "platform/services/ad_network.hpp"

class CC_Ad : public plat::Behaviour {
public:
    static inline CC_Ad* Current = nullptr;
    static constexpr std::string_view uniqueUserId = "Tessarlunde";

    // The network's application key of this game, from the settings (never logged).
    std::string appKey_android;
    // The network this service drives (set by the composition root).
    plat::Ref<plat::AdNetwork> network;

    std::atomic<bool> isWatchedVideo{false};
    int numbinter = 0; // the stored "numbIntersAds", read at creation and not used

    void Awake() override;
    void Start() override;  // InitAndConfigAdNetwork
    void Update() override; // GiveRewardAfterWatchVid
    void OnApplicationPause(bool paused) override;

    void InitAndConfigAdNetwork();
    void LoadInterstitial();
    // Shows the ready interstitial, or asks for one (no advert for this request).
    void ShowInterstitial();
    // Shows a rewarded video when one is available; otherwise a log line and nothing else.
    void ShowRewardedVideo();
    void GiveRewardAfterWatchVid();
    // An advertisement of the network covers the game now.
    bool IsShowing() const;
    // For the state dump: started, the network's readiness and what it shows, a grant waiting.
    plat::Json State() const;

    // Entry points nothing calls: the same as ShowRewardedVideo and ShowInterstitial, and a
    // completion report that marks a watched video on the service hub.
    void ShowVideo() { ShowRewardedVideo(); }
    void ShowInterstitialAds() { ShowInterstitial(); }
    void VideoComplete(const std::string& itemId, int count);

    // The network's events.
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const plat::AdError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const plat::AdError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdRewardedEvent(); // not subscribed
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const plat::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const plat::AdError& error);
    void RewardedVideoAdClickedEvent(const plat::AdPlacement& placement);

private:
    plat::AdEvents Handlers();
    bool duplicate_ = false;
    bool started_ = false; // the network was started
};
