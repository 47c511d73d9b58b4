/*
 * Plays a local advertisement as a card over the scene and reports its course to the game through
 * queued events. Requests check status_ and settings, then Show raises the card and mutes the
 * audio; Update counts left_ down and calls Finish, which PressClose can do earlier. An event
 * passes from Raise through Post and the main-thread queue to Deliver and the subscribed handler,
 * so the order of posting is the order the game sees. status_.showing ends with the count-down,
 * while showing_ lasts until Uncover has run. Awake has to run first: without its queue, Post
 * drops the work.
 */
#include "platform/services/local_ad_network.hpp"

#include <cmath>

#include "platform/audio/audio_system.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/services/ad_card.hpp"
#include "platform/ui/text.hpp"

namespace plat {
namespace {

// The one placement reported here, for a reward and for a click on a video alike.
const AdPlacement kRewardedPlacement{"DefaultRewardedVideo", "Virtual Item", 1};

// Skips a handler the game left unset; calling an empty std::function would throw.
template <class F, class... A> void Call(const F& handler, const A&... args) {
    if (handler) handler(args...);
}

} // namespace

Ref<AdNetwork> LocalAdNetwork::Handle() {
    std::shared_ptr<LocalAdNetwork> self = std::static_pointer_cast<LocalAdNetwork>(shared_from_this());
    // The aliasing shared_ptr points at the AdNetwork base but shares ownership with the
    // component, so the weak handle expires together with the component.
    return Ref<AdNetwork>(std::weak_ptr<AdNetwork>(std::shared_ptr<AdNetwork>(self, static_cast<AdNetwork*>(this))));
}

LocalAdNetwork::Status LocalAdNetwork::status() const { return status_; }

GameObject* LocalAdNetwork::card() const { return card_.get(); }

void LocalAdNetwork::Awake() {
    // The button callbacks hold a weak handle instead of this, so a tap after the network is gone
    // does nothing.
    AdCard card = BuildAdCard(
        scene(), kCardSortingOrder, [self = ref<LocalAdNetwork>()] { if (auto* n = self.get()) n->PressClose(); },
        [self = ref<LocalAdNetwork>()] { if (auto* n = self.get()) n->PressCard(); });
    card_ = card.root;
    title_ = card.title;
    countdown_ = card.countdown;
    self_ = ref<LocalAdNetwork>();
    queue_ = scene().mainQueueShared();
}

void LocalAdNetwork::OnDestroy() {
    // An Uncover still in the queue finds no network once this object is gone, so the scene's
    // audio would stay muted if it were not restored here.
    if (showing_) AudioSystem::Of(scene()).SetMuted(false);
    showing_ = false;
}

void LocalAdNetwork::Raise(AdEvent event) {
    Post([event = std::move(event)](LocalAdNetwork& n) { n.Deliver(event); });
}

void LocalAdNetwork::Post(std::function<void(LocalAdNetwork&)> work) {
    if (!queue_) return; // not in a loaded scene yet: nobody to tell
    // The work holds only a weak handle: what is still queued when the network dies is dropped,
    // not run on a dead object.
    queue_->Post([self = self_, work = std::move(work)] {
        if (LocalAdNetwork* n = self.get()) work(*n);
    });
}

void LocalAdNetwork::Deliver(const AdEvent& e) const {
    // Handlers are looked up at delivery, not at Raise, so a Subscribe made in between still
    // receives the event.
    const AdEvents& h = handlers_;
    switch (e.kind) {
    case AdEventKind::InterstitialReady: Call(h.interstitialReady); break;
    case AdEventKind::InterstitialLoadFailed: Call(h.interstitialLoadFailed, e.error); break;
    case AdEventKind::InterstitialShowSucceeded: Call(h.interstitialShowSucceeded); break;
    case AdEventKind::InterstitialShowFailed: Call(h.interstitialShowFailed, e.error); break;
    case AdEventKind::InterstitialClicked: Call(h.interstitialClicked); break;
    case AdEventKind::InterstitialOpened: Call(h.interstitialOpened); break;
    case AdEventKind::InterstitialClosed: Call(h.interstitialClosed); break;
    case AdEventKind::VideoOpened: Call(h.videoOpened); break;
    case AdEventKind::VideoClosed: Call(h.videoClosed); break;
    case AdEventKind::VideoAvailabilityChanged: Call(h.videoAvailabilityChanged, e.available); break;
    case AdEventKind::VideoStarted: Call(h.videoStarted); break;
    case AdEventKind::VideoEnded: Call(h.videoEnded); break;
    case AdEventKind::VideoRewarded: Call(h.videoRewarded, e.placement); break;
    case AdEventKind::VideoShowFailed: Call(h.videoShowFailed, e.error); break;
    case AdEventKind::VideoClicked: Call(h.videoClicked, e.placement); break;
    }
}

void LocalAdNetwork::ValidateIntegration() {
    Log::Info("ad network: integration check: local network, no adapters to check");
}

void LocalAdNetwork::SetClientSideRewards(bool clientSide) {
    Log::Info("ad network: rewards are ", clientSide ? "raised in the game" : "sent by the server");
}

void LocalAdNetwork::SetUserId(const std::string& userId) { userId_ = userId; }

void LocalAdNetwork::Init(const std::string& appKey) {
    status_.initialised = true;
    // The key itself is never written out.
    Log::Info("ad network: started", appKey.empty() ? " without an app key" : "", "; fill ", settings.fill ? "on" : "off");
    // Raised even when the value has not changed, so each Init gives the game an answer.
    RaiseAvailability();
}

void LocalAdNetwork::Subscribe(AdEvents handlers) { handlers_ = std::move(handlers); }

void LocalAdNetwork::LoadInterstitial() {
    // A ready or showing interstitial is kept and no event is raised for the extra request.
    if (status_.interstitial == Interstitial::Ready || status_.interstitial == Interstitial::Showing) return;
    if (!settings.fill) {
        status_.interstitial = Interstitial::NotLoaded;
        Raise({AdEventKind::InterstitialLoadFailed, {kNoFillCode, "No ads to show"}, {}});
        return;
    }
    status_.interstitial = Interstitial::Loading;
    loadDueNextFrame_ = true;
}

bool LocalAdNetwork::IsInterstitialReady() const { return status_.interstitial == Interstitial::Ready; }

void LocalAdNetwork::ShowInterstitial() {
    // IsShowing is checked too: an interstitial can be ready while a video, or a card waiting for
    // Uncover, still covers the game.
    if (!IsInterstitialReady() || IsShowing()) {
        Raise({AdEventKind::InterstitialShowFailed, {kNoFillCode, "No interstitial is ready"}, {}});
        return;
    }
    status_.interstitial = Interstitial::Showing;
    Show(Showing::Interstitial);
    Raise({AdEventKind::InterstitialOpened, {}, {}});
    Raise({AdEventKind::InterstitialShowSucceeded, {}, {}});
}

bool LocalAdNetwork::IsRewardedVideoAvailable() const { return status_.initialised && settings.fill && !IsShowing(); }

void LocalAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Raise({AdEventKind::VideoShowFailed, {kNoFillCode, "No video is available"}, {}});
        return;
    }
    // Decided before Show, so a failing video raises no card, mutes nothing and leaves the
    // availability as it was.
    if (settings.videoResult == AdVideoResult::Fail) {
        Raise({AdEventKind::VideoShowFailed, {settings.failCode, "The video could not be played"}, {}});
        return;
    }
    Show(Showing::Video);
    Raise({AdEventKind::VideoOpened, {}, {}});
    Raise({AdEventKind::VideoStarted, {}, {}});
    // Show has just set showing_, which makes videos unavailable; the change is queued behind
    // opened and started.
    SetAvailability();
}

void LocalAdNetwork::SetPaused(bool paused) { status_.paused = paused; }

void LocalAdNetwork::PressClose() {
    // After a full run showing is already None, though the card may still be up until Uncover; a
    // tap in that gap must not finish the advertisement twice.
    if (status_.showing != Showing::None) Finish(false);
}

void LocalAdNetwork::PressCard() {
    if (status_.showing == Showing::Interstitial) Raise({AdEventKind::InterstitialClicked, {}, {}});
    else if (status_.showing == Showing::Video) Raise({AdEventKind::VideoClicked, {}, kRewardedPlacement});
}

void LocalAdNetwork::Update() {
    if (loadDueNextFrame_) {
        loadDueNextFrame_ = false;
        // A repeated request with fill switched off may have failed the load meanwhile; it must
        // not turn ready after that.
        if (status_.interstitial == Interstitial::Loading) {
            status_.interstitial = Interstitial::Ready;
            Raise({AdEventKind::InterstitialReady, {}, {}});
        }
    }
    // A pause stops only the count-down; the load step above still completes.
    if (status_.showing == Showing::None || status_.paused) return;
    // left_ may drop below zero on the last step: with 10000 microseconds left and a frame of
    // 16000 it becomes -6000, secondsLeft is clamped to 0 and Finish runs.
    left_ -= SecondsToMicros(Time::unscaledDeltaTime());
    status_.secondsLeft = static_cast<double>(std::max<Micros>(left_, 0)) / 1e6;
    if (left_ <= 0) Finish(true);
    else RefreshCard();
}

void LocalAdNetwork::Show(Showing what) {
    status_.showing = what;
    left_ = SecondsToMicros(settings.videoSeconds);
    status_.secondsLeft = settings.videoSeconds;
    showing_ = true;
    AudioSystem::Of(scene()).SetMuted(true);
    if (Text* t = title_.get()) t->text = what == Showing::Video ? "Rewarded video" : "Advertisement";
    // Refreshed before the card is activated, so it never appears with the previous text;
    // RefreshCard reads the showing and secondsLeft set above.
    RefreshCard();
    if (GameObject* c = card_.get()) c->SetActive(true);
}

void LocalAdNetwork::Finish(bool toTheEnd) {
    // Kept because the state is cleared at once, while the events below still depend on what was
    // showing.
    const Showing what = status_.showing;
    status_.showing = Showing::None;
    status_.secondsLeft = 0;
    left_ = 0;
    if (what == Showing::Interstitial) {
        status_.interstitial = Interstitial::NotLoaded;
    } else if (toTheEnd && settings.videoResult == AdVideoResult::Complete) {
        Raise({AdEventKind::VideoEnded, {}, {}});
        Raise({AdEventKind::VideoRewarded, {}, kRewardedPlacement});
    }
    // An advertisement that ran to its end covers the game until the game hears of the end: what
    // it holds meanwhile (a count-down) sees the reward before it sees the game again. One closed
    // by the player's tap has no reward to wait for, and goes at once.
    if (toTheEnd) Post([](LocalAdNetwork& n) { n.Uncover(); });
    else Uncover();
    Raise({what == Showing::Interstitial ? AdEventKind::InterstitialClosed : AdEventKind::VideoClosed, {}, {}});
    // Queued so that it runs after a queued Uncover. Called directly at the end of a full run, it
    // would still find showing_ set, see no change and never announce the video as available
    // again.
    if (what == Showing::Video) Post([](LocalAdNetwork& n) { n.SetAvailability(); });
}

void LocalAdNetwork::Uncover() {
    showing_ = false;
    AudioSystem::Of(scene()).SetMuted(false);
    if (GameObject* c = card_.get()) c->SetActive(false);
}

void LocalAdNetwork::RaiseAvailability() {
    lastAvailability_ = IsRewardedVideoAvailable();
    AdEvent e{AdEventKind::VideoAvailabilityChanged, {}, {}};
    e.available = lastAvailability_;
    Raise(e);
}

void LocalAdNetwork::SetAvailability() {
    // Compares with the last value raised, so the game hears of changes only.
    if (IsRewardedVideoAvailable() != lastAvailability_) RaiseAvailability();
}

void LocalAdNetwork::RefreshCard() {
    Text* t = countdown_.get();
    if (!t) return;
    // Rounded up, so 4.2 seconds reads 5 and 0 appears only when no time is left.
    const int left = static_cast<int>(std::ceil(status_.secondsLeft));
    t->text = status_.showing == Showing::Video ? "Reward in " + std::to_string(left) + " s" : "Closes in " + std::to_string(left) + " s";
}

} // namespace plat
