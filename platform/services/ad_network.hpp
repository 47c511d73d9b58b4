#pragma once
// The advertising network as the game sees it: interstitials (load, ready, show) and rewarded
// videos (available, show), with the network's events.
//
// Events are delivered on the frame loop, whichever thread raised them: an implementation hands
// each one to the main-thread queue and calls the subscribed handler when the queue is drained.
// A handler that is not set is skipped. The application key given to Init is a secret of the
// game's account: no implementation writes it to the log.
#include <functional>
#include <string>

namespace plat {

struct AdError {
    int code = 0;
    std::string description;
};

// Where a rewarded video was shown and what the network says it rewards.
struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

// The handlers a game subscribes, one per event of the network.
struct AdEvents {
    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
    std::function<void()> videoOpened;
    std::function<void()> videoClosed;
    std::function<void(bool)> videoAvailabilityChanged;
    std::function<void()> videoStarted;
    std::function<void()> videoEnded;
    std::function<void(const AdPlacement&)> videoRewarded;
    std::function<void(const AdError&)> videoShowFailed;
    std::function<void(const AdPlacement&)> videoClicked;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // A diagnostic of the integration: it only writes log lines.
    virtual void ValidateIntegration() = 0;
    // True: the rewarded event is raised in the game (no server-to-server call-back).
    virtual void SetClientSideRewards(bool clientSide) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Init(const std::string& appKey) = 0;
    // Replaces the handlers (one set per network).
    virtual void Subscribe(AdEvents handlers) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // An advertisement covers the game now (may be read from any thread).
    virtual bool IsShowing() const = 0;
    // The application paused (true) or resumed (false).
    virtual void SetPaused(bool paused) = 0;
};

} // namespace plat
