#pragma once
// The advertising network of this machine: it serves its own advertisement, a full-screen card
// with a count-down and a close button, drawn above every canvas and reached by input first.
//
// Behaviour, from its AdSettings:
// - an interstitial load is ready one frame after the request when "fill" is on, else it fails
//   (code 509, "No ads to show"); a shown interstitial needs a new load;
// - a rewarded video is available while "fill" is on and nothing is showing;
// - an advertisement plays for videoSeconds of unscaled game time (so headless runs finish it on
//   game time); it stands still while the application is paused;
// - a rewarded video that plays to its end raises ended, rewarded and closed ("complete"), or
//   only closed ("skip"); "fail" shows nothing and raises a show failure with failCode;
// - the close button ends an advertisement at once: closed, and for a video no reward;
// - an advertisement that plays to its end covers the game (IsShowing) until the end's events
//   are delivered, so the game sees a video's reward before it sees itself uncovered; one closed
//   by its button goes at once;
// - a tap on the card elsewhere raises the clicked event;
// - the scene's audio is muted while the card shows.
// Every event goes through the scene's main-thread queue and reaches the handlers on the frame
// loop: raised in one frame, delivered at the start of the next.
#include <atomic>
#include <functional>
#include <memory>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/services/ad_network.hpp"
#include "platform/services/ad_settings.hpp"

namespace plat {

class MainThreadQueue;
class Text;

enum class AdEventKind {
    InterstitialReady, InterstitialLoadFailed, InterstitialShowSucceeded, InterstitialShowFailed,
    InterstitialClicked, InterstitialOpened, InterstitialClosed,
    VideoOpened, VideoClosed, VideoAvailabilityChanged, VideoStarted, VideoEnded, VideoRewarded,
    VideoShowFailed, VideoClicked,
};

struct AdEvent {
    AdEventKind kind;
    AdError error;         // the failures
    AdPlacement placement; // rewarded, video clicked
    bool available = false; // availability changed
};

class LocalAdNetwork : public Behaviour, public AdNetwork {
public:
    static constexpr int kCardSortingOrder = 30000;
    static constexpr int kNoFillCode = 509;
    static constexpr const char* kCloseButtonPath = "AdCard/btnClose";

    enum class Interstitial { NotLoaded, Loading, Ready, Showing };
    enum class Showing { None, Interstitial, Video };
    struct Status {
        Interstitial interstitial = Interstitial::NotLoaded;
        Showing showing = Showing::None;
        double secondsLeft = 0; // of what is showing
        bool initialised = false;
        bool paused = false;
    };

    // Set before the scene loads (or between advertisements).
    AdSettings settings;

    // This network as the interface, as a weak handle.
    Ref<AdNetwork> Handle();
    Status status() const;
    // The card's root (its canvas), shown only while an advertisement plays.
    GameObject* card() const;

    // Raises an event as the network's own thread would: from any thread; it reaches the handlers
    // on the frame loop.
    void Raise(AdEvent event);
    // The card's close button and the card itself (what a tap on them does).
    void PressClose();
    void PressCard();

    // AdNetwork
    void ValidateIntegration() override;
    void SetClientSideRewards(bool clientSide) override;
    void SetUserId(const std::string& userId) override;
    void Init(const std::string& appKey) override;
    void Subscribe(AdEvents handlers) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    bool IsShowing() const override { return showing_.load(); }
    void SetPaused(bool paused) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Deliver(const AdEvent& event) const;
    // Runs `work` on this network on the frame loop, after what was raised before it.
    void Post(std::function<void(LocalAdNetwork&)> work);
    void Uncover(); // the card goes, the audio comes back
    void Show(Showing what);
    void Finish(bool toTheEnd);
    void RaiseAvailability();
    void SetAvailability(); // raises the availability when it changed
    void RefreshCard();

    AdEvents handlers_;
    std::shared_ptr<MainThreadQueue> queue_; // set in Awake, read by Raise on any thread
    Ref<LocalAdNetwork> self_;
    std::atomic<bool> showing_{false};
    Status status_;
    Micros left_ = 0; // of what is showing, in unscaled game time
    bool loadDueNextFrame_ = false;
    bool lastAvailability_ = false;
    std::string userId_;
    Ref<GameObject> card_;
    Ref<Text> title_;
    Ref<Text> countdown_;
};

} // namespace plat
