/*
 * Drives the advertising network through a weak handle that is tested at each use, so every
 * request does nothing, or only logs, when no network is set. Start configures the network and
 * hands it the callbacks built by Handlers; from then on control comes back through those events.
 * Most events only write a log line, but a closed interstitial starts the next load and a rewarded
 * video sets isWatchedVideo. Update picks that flag up on a later frame and passes the reward to
 * CC_Interface, which knows the reward id.
 */
#include "services/cc_ad.hpp"

#include <string>

#include "core/stored_keys.hpp"
#include "platform/core/engine_version.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cc_interface.hpp"

namespace {

// Load and show failures end here as a log line with the network's code and description; no
// handler that calls this tries again.
void LogError(const char* event, const plat::AdError& error) {
    plat::Log::Info("ads: ", event, " ", error.code, ", description : ", error.description);
}

} // namespace

// A second instance returns before BindStatic, so Current keeps pointing at the first. duplicate_
// then turns Start, Update and OnApplicationPause into no-ops, so a rejected instance neither
// starts the network a second time nor takes a reward.
void CC_Ad::Awake() {
    if (Current != nullptr) {
        duplicate_ = true;
        scene().Destroy(gameObject());
        return;
    }
    BindStatic(Current);
    numbinter = plat::PlayerPrefs::GetInt(StoredKeys::NumbIntersAds, 0);
}

void CC_Ad::Start() {
    if (!duplicate_) InitAndConfigAdNetwork();
}

void CC_Ad::Update() {
    if (!duplicate_) GiveRewardAfterWatchVid();
}

void CC_Ad::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    plat::Log::Info("ads: application paused: ", paused ? "true" : "false");
    if (plat::AdNetwork* n = network.get()) n->SetPaused(paused);
}

// Without a network this returns early: started_ stays false, as State then reports, and no load
// is requested.
void CC_Ad::InitAndConfigAdNetwork() {
    plat::AdNetwork* n = network.get();
    if (!n) {
        plat::Log::Warning("ads: no advertising network; no advertisement will show");
        return;
    }
    plat::Log::Info("ads: validating the network integration");
    n->ValidateIntegration();
    plat::Log::Info("ads: engine version ", plat::kEngineVersion);
    n->SetClientSideRewards(true);
    n->SetUserId(std::string(uniqueUserId));
    n->Init(appKey_android);
    // Subscribing comes before the first load, so that the load's ready or failed event finds its
    // handler in place.
    n->Subscribe(Handlers());
    started_ = true;
    LoadInterstitial();
}

bool CC_Ad::IsShowing() const {
    const plat::AdNetwork* n = network.get();
    return n && n->IsShowing();
}

// Without a network the three network readings are false rather than absent. The waiting reward is
// read with load, not exchange, so taking a state dump does not use it up.
plat::Json CC_Ad::State() const {
    const plat::AdNetwork* n = network.get();
    plat::Json out = plat::Json::object();
    out["started"] = started_;
    out["interstitial_ready"] = n && n->IsInterstitialReady();
    out["video_available"] = n && n->IsRewardedVideoAvailable();
    out["showing"] = n && n->IsShowing();
    out["watched_video_waiting"] = isWatchedVideo.load();
    return out;
}

// Builds the callback table from member functions. The three helpers differ only in the argument
// the event carries: none, an error or a placement.
plat::AdEvents CC_Ad::Handlers() {
    const plat::Ref<CC_Ad> self = ref<CC_Ad>();
    // Each handler reaches this service through the weak handle, and does nothing once it is gone.
    auto on = [self](void (CC_Ad::*handler)()) {
        // The inner lambda copies self and handler, because the table outlives this call and the
        // helper's own locals.
        return [self, handler] { if (CC_Ad* ad = self.get()) (ad->*handler)(); };
    };
    auto onError = [self](void (CC_Ad::*handler)(const plat::AdError&)) {
        return [self, handler](const plat::AdError& e) { if (CC_Ad* ad = self.get()) (ad->*handler)(e); };
    };
    auto onPlacement = [self](void (CC_Ad::*handler)(const plat::AdPlacement&)) {
        return [self, handler](const plat::AdPlacement& p) { if (CC_Ad* ad = self.get()) (ad->*handler)(p); };
    };
    plat::AdEvents h;
    h.interstitialReady = on(&CC_Ad::InterstitialAdReadyEvent);
    h.interstitialLoadFailed = onError(&CC_Ad::InterstitialAdLoadFailedEvent);
    h.interstitialShowSucceeded = on(&CC_Ad::InterstitialAdShowSucceededEvent);
    h.interstitialShowFailed = onError(&CC_Ad::InterstitialAdShowFailedEvent);
    h.interstitialClicked = on(&CC_Ad::InterstitialAdClickedEvent);
    h.interstitialOpened = on(&CC_Ad::InterstitialAdOpenedEvent);
    h.interstitialClosed = on(&CC_Ad::InterstitialAdClosedEvent);
    h.videoOpened = on(&CC_Ad::RewardedVideoAdOpenedEvent);
    h.videoClosed = on(&CC_Ad::RewardedVideoAdClosedEvent);
    // Written out by hand because no helper takes a bool.
    h.videoAvailabilityChanged = [self](bool available) {
        if (CC_Ad* ad = self.get()) ad->RewardedVideoAvailabilityChangedEvent(available);
    };
    h.videoStarted = on(&CC_Ad::RewardedVideoAdStartedEvent);
    h.videoEnded = on(&CC_Ad::RewardedVideoAdEndedEvent);
    h.videoRewarded = onPlacement(&CC_Ad::RewardedVideoAdRewardedEvent);
    h.videoShowFailed = onError(&CC_Ad::RewardedVideoAdShowFailedEvent);
    h.videoClicked = onPlacement(&CC_Ad::RewardedVideoAdClickedEvent);
    return h;
}

void CC_Ad::LoadInterstitial() {
    plat::Log::Info("ads: loading an interstitial");
    if (plat::AdNetwork* n = network.get()) n->LoadInterstitial();
}

// A load requested here serves a later call: the ready event only logs, so nothing pops up by
// itself. For example, a first call with none ready starts a load, and a second call made after
// the ready event shows that advert.
void CC_Ad::ShowInterstitial() {
    plat::AdNetwork* n = network.get();
    if (n && n->IsInterstitialReady()) {
        n->ShowInterstitial();
        return;
    }
    LoadInterstitial();
    plat::Log::Info("ads: no interstitial ready");
}

// Unlike ShowInterstitial, this requests no load when nothing is available.
void CC_Ad::ShowRewardedVideo() {
    plat::AdNetwork* n = network.get();
    if (n && n->IsRewardedVideoAvailable()) n->ShowRewardedVideo();
    else plat::Log::Info("ads: no rewarded video available");
}

void CC_Ad::GiveRewardAfterWatchVid() {
    // exchange reads and clears in one step, so a reward raised by another thread just after it
    // stays set for the next frame. Separate read and clear steps could wipe it out.
    if (!isWatchedVideo.exchange(false)) return;
    CC_Interface* hub = CC_Interface::Current;
    // The flag is already cleared here, so without a hub the reward is not kept for a later frame.
    if (!hub) return;
    // Must be set before the call below, because HandlerCloseVideo returns at once while it is
    // false.
    hub->isSuccessWatchVideo = true;
    hub->HandlerCloseVideo();
}

// Only marks the video as watched; the grant waits for the next HandlerCloseVideo. Both arguments
// are ignored, since the hub's RewardId decides what is granted.
void CC_Ad::VideoComplete(const std::string& /*itemId*/, int /*count*/) {
    if (CC_Interface* hub = CC_Interface::Current) hub->isSuccessWatchVideo = true;
}

void CC_Ad::InterstitialAdReadyEvent() { plat::Log::Info("ads: InterstitialAdReadyEvent"); }
void CC_Ad::InterstitialAdLoadFailedEvent(const plat::AdError& error) { LogError("InterstitialAdLoadFailedEvent", error); }
void CC_Ad::InterstitialAdShowSucceededEvent() { plat::Log::Info("ads: InterstitialAdShowSucceededEvent"); }
void CC_Ad::InterstitialAdShowFailedEvent(const plat::AdError& error) { LogError("InterstitialAdShowFailedEvent", error); }
void CC_Ad::InterstitialAdClickedEvent() { plat::Log::Info("ads: InterstitialAdClickedEvent"); }
void CC_Ad::InterstitialAdOpenedEvent() { plat::Log::Info("ads: InterstitialAdOpenedEvent"); }

// The next load starts here because ShowInterstitial requests none when it shows a ready one.
void CC_Ad::InterstitialAdClosedEvent() {
    plat::Log::Info("ads: InterstitialAdClosedEvent");
    LoadInterstitial();
}

void CC_Ad::InterstitialAdRewardedEvent() { plat::Log::Info("ads: InterstitialAdRewardedEvent"); }
void CC_Ad::RewardedVideoAdOpenedEvent() { plat::Log::Info("ads: RewardedVideoAdOpenedEvent"); }
void CC_Ad::RewardedVideoAdClosedEvent() { plat::Log::Info("ads: RewardedVideoAdClosedEvent"); }
// Ignored because ShowRewardedVideo and State ask the network for availability when they need it.
void CC_Ad::RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}
void CC_Ad::RewardedVideoAdStartedEvent() { plat::Log::Info("ads: RewardedVideoAdStartedEvent"); }
void CC_Ad::RewardedVideoAdEndedEvent() { plat::Log::Info("ads: RewardedVideoAdEndedEvent"); }
// Leaves the hub and the store alone, since this may run off the game's thread. The placement is
// unused: the reward follows RewardId.
void CC_Ad::RewardedVideoAdRewardedEvent(const plat::AdPlacement& /*placement*/) { isWatchedVideo = true; }
void CC_Ad::RewardedVideoAdShowFailedEvent(const plat::AdError& error) { LogError("RewardedVideoAdShowFailedEvent", error); }

void CC_Ad::RewardedVideoAdClickedEvent(const plat::AdPlacement& placement) {
    plat::Log::Info("ads: RewardedVideoAdClickedEvent ", placement.rewardName);
}
