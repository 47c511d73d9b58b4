// The advertising service and the service hub's advert operations: start-up order, the watched
// video granted in the next frame exactly once (also when its events come together or from
// another thread), videos that grant nothing, the interstitial kept loaded, a duplicate service,
// pauses, ad removal, and the app key kept out of the log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_scene.hpp"
#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/local_ad_network.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_ad.hpp"
#include "services/cc_interface.hpp"
#include "tests/game/services/fake_ad_network.hpp"
#include "tests/support/world.hpp"

namespace {

using ads_test::FakeAdNetwork;
using plat::AdEventKind;
using plat::AdVideoResult;
using Showing = plat::LocalAdNetwork::Showing;
using Log = GameConstaint::LogAnalytics;

// Runs the advertising hubs frame by frame in a test world, either over the scene's local network,
// whose videos play on stepped time, or over a recording fake whose call list is read and whose
// handlers are fired by hand. AdWorld builds the hubs, puts in settings, key and network, and then
// loads; the service starts the network in the first frame stepped after that, so the tests step
// before they act. What a video paid is read back in two places: the store's count of watched
// videos and the stored counter of the place that asked.
constexpr const char* kAppKey = "0a1b2c3d";

// The game's hubs with the local network (or, when asked, a recording one in its place).
struct AdWorld {
    testing_support::World world;
    app::SceneHubs hubs;
    // Owns the recording network; the service gets a Ref made from a weak_ptr, so this pointer has
    // to live as long as frames are stepped.
    std::shared_ptr<FakeAdNetwork> fake;

    explicit AdWorld(plat::AdSettings settings = {}, bool withFake = false) {
        // Settings, key and network go in between building and loading, so they are in place
        // before the first frame, in which the service hands the key to Init and makes its other
        // start-up calls.
        hubs = app::BuildHubs(world.scene());
        hubs.adNetwork->settings = settings;
        hubs.ads->appKey_android = kAppKey;
        if (withFake) {
            fake = std::make_shared<FakeAdNetwork>();
            hubs.ads->network = plat::Ref<plat::AdNetwork>(std::weak_ptr<plat::AdNetwork>(fake));
        }
        world.Load();
    }
    static AdWorld WithFake() { return AdWorld({}, true); }

    CC_Interface& services() { return *hubs.services; }
    plat::LocalAdNetwork& network() { return *hubs.adNetwork; }
    // Videos granted: the grant counts every one it pays.
    int grants() { return hubs.store->TimesWatchVideo(); }
    // Steps to the frame in which the advertisement on the card ends (at most a minute).
    void PlayToTheEnd() {
        // The bound keeps a card that never goes away from hanging the test; the expectations
        // after it then fail. With nothing showing it returns without stepping a frame.
        for (int i = 0; i < 6000 && network().status().showing != Showing::None; ++i) world.Step();
    }
};

// With fill false the network has nothing to give: a video request shows nothing, and the
// interstitial asked for at start-up fails to load as well.
plat::AdSettings Video(AdVideoResult result, bool fill = true) {
    plat::AdSettings s;
    s.videoSeconds = 1;
    s.videoResult = result;
    s.fill = fill;
    return s;
}

TEST(AdService, ItsFirstFrameStartsTheNetworkInOrder) {
    AdWorld w = AdWorld::WithFake();
    EXPECT_TRUE(w.fake->calls.empty()) << "nothing before the first frame";
    w.world.Step();
    // The whole list is compared, so an extra or missing call fails just as a changed order does.
    // Subscribing comes before the first load, so the answer to that load finds its handlers.
    EXPECT_EQ(w.fake->calls, (std::vector<std::string>{"ValidateIntegration", "SetClientSideRewards true", "SetUserId Tessarlunde",
                                                       "Init 0a1b2c3d", "Subscribe", "LoadInterstitial"}));
    const auto entries = w.world.log().Entries();
    size_t before = entries.size(), version = entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text.find("ads: validating") != std::string::npos) before = i;
        if (entries[i].text.find("ads: engine version") != std::string::npos) version = i;
    }
    EXPECT_LT(before, version) << "a line before the check, the engine version after it";
    w.world.Step(10);
    // Ten more frames bring no second Init: the start-up belongs to the first frame alone.
    EXPECT_EQ(w.fake->Count("Init 0a1b2c3d"), 1);
}

TEST(AdService, AWatchedVideoIsGrantedInTheNextFrameOnceForTheLastRequest) {
    // Each row plays in a fresh world. The rows that must pay nothing share id 3, so the spin
    // wheel's counter has to stay 0 for them, while each paying row names the counter of its own
    // last id.
    const struct {
        const char* name;
        plat::AdSettings settings;
        std::function<void(AdWorld&)> play;
        int grants;
        const std::string& place; // the place counter of the id that must be granted
    } cases[] = {
        {"played to its end", Video(AdVideoResult::Complete),
         [](AdWorld& w) {
             w.services().ShowVideoAd(1);
             w.PlayToTheEnd();
             // PlayToTheEnd stops in the frame in which the card goes, so the count is still 0
             // here and the single Step below is the frame that pays.
             EXPECT_EQ(w.grants(), 0) << "not in the frame the video ended";
             w.world.Step();
             EXPECT_EQ(w.grants(), 1) << "in the next one";
         },
         1, Log::watchVideoInShopGem},
        {"a second request while the first shows", Video(AdVideoResult::Complete),
         [](AdWorld& w) {
             w.services().ShowVideoAd(11);
             // The second request replaces the remembered id while the first video stays the one
             // that pays: one grant, counted for 2 and not for 11.
             w.services().ShowVideoAd(2);
             w.PlayToTheEnd();
         },
         1, Log::watchVideotoDoubleCoin},
        {"rewarded and closed in one frame", Video(AdVideoResult::Complete, false),
         [](AdWorld& w) {
             w.services().ShowVideoAd(4); // none available: only the id is kept
             w.network().Raise({AdEventKind::VideoRewarded, {}, {}});
             // Both events arrive with no frame between them. The grant still waits for the next
             // Step and comes to 1, not one for each event.
             w.network().Raise({AdEventKind::VideoClosed, {}, {}});
             EXPECT_EQ(w.grants(), 0);
             w.world.Step();
             EXPECT_EQ(w.grants(), 1);
         },
         1, Log::watchVideoToSaveMe},
        {"rewarded and closed from another thread", Video(AdVideoResult::Complete, false),
         [](AdWorld& w) {
             w.services().ShowVideoAd(6);
             std::thread sdk([&w] {
                 w.network().Raise({AdEventKind::VideoRewarded, {}, {}});
                 w.network().Raise({AdEventKind::VideoClosed, {}, {}});
             });
             // Joining first means both events have certainly been raised when the count is read,
             // so the 0 shows that they wait for a frame on the test's own thread.
             sdk.join();
             EXPECT_EQ(w.grants(), 0) << "nothing of the game runs on the network's thread";
             w.world.Step();
         },
         1, Log::watchVideoInFreeCoin},
        {"skipped", Video(AdVideoResult::Skip), [](AdWorld& w) {
             w.services().ShowVideoAd(3);
             w.PlayToTheEnd();
         },
         0, Log::watchVideoToSpinWheel},
        {"closed before its end", Video(AdVideoResult::Complete), [](AdWorld& w) {
             w.services().ShowVideoAd(3);
             // Half of the one-second video has played, so the close comes before the reward.
             w.world.Advance(0.5);
             w.network().PressClose();
         },
         0, Log::watchVideoToSpinWheel},
        {"failed to show", Video(AdVideoResult::Fail), [](AdWorld& w) { w.services().ShowVideoAd(3); }, 0,
         Log::watchVideoToSpinWheel},
        {"none available", Video(AdVideoResult::Complete, false), [](AdWorld& w) { w.services().ShowVideoAd(3); }, 0,
         Log::watchVideoToSpinWheel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld w(c.settings);
        w.world.Step(2); // started, first interstitial loaded
        c.play(w);
        // Three seconds outlast the one-second video, which gives a late or repeated grant time to
        // show up and gives frames to the rows that step none themselves.
        w.world.Advance(3);
        EXPECT_EQ(w.grants(), c.grants);
        EXPECT_EQ(plat::PlayerPrefs::GetInt(c.place, 0), c.grants) << "granted for the id of the last request";
        // Paid or not, no row may end with one of these flags still up.
        EXPECT_FALSE(w.services().isSuccessWatchVideo);
        EXPECT_FALSE(w.hubs.ads->isWatchedVideo);
    }
}

TEST(AdService, FailuresWriteTheirCodeAndDescription) {
    {
        AdWorld w(Video(AdVideoResult::Fail));
        w.world.Step(2);
        w.services().ShowVideoAd(0);
        w.world.Step();
        EXPECT_TRUE(w.world.log().Contains("RewardedVideoAdShowFailedEvent 520, description : The video could not be played"));
    }
    // The start-up load fails by itself within the two frames, with no request from the test. The
    // missing video is logged inside the call, so no frame is stepped before looking for its line.
    AdWorld empty(Video(AdVideoResult::Complete, false));
    empty.world.Step(2);
    EXPECT_TRUE(empty.world.log().Contains("InterstitialAdLoadFailedEvent 509, description : No ads to show"));
    empty.services().ShowVideoAd(0);
    EXPECT_TRUE(empty.world.log().Contains("ads: no rewarded video available"));
}

TEST(AdService, AnInterstitialIsAlwaysOnItsWay) {
    // The next load is asked for by the close, not by the show: a show with one ready adds 0
    // loads, a show with none ready becomes 1 load instead. A load or show failure is logged and
    // adds no load in that call.
    const struct {
        const char* name;
        bool ready;
        std::function<void(AdWorld&)> act;
        int loads; // load requests after start-up's
        int shows;
        const char* line;
    } cases[] = {
        {"a show request with one ready", true, [](AdWorld& w) { w.services().ShowInterstitialAd(); }, 0, 1, ""},
        {"a show request with none ready", false, [](AdWorld& w) { w.services().ShowInterstitialAd(); }, 1, 0,
         "ads: no interstitial ready"},
        {"a close", false, [](AdWorld& w) { w.fake->handlers.interstitialClosed(); }, 1, 0, "InterstitialAdClosedEvent"},
        {"a load failure", false, [](AdWorld& w) { w.fake->handlers.interstitialLoadFailed({509, "No fill"}); }, 0, 0,
         "InterstitialAdLoadFailedEvent 509, description : No fill"},
        {"a show failure", false, [](AdWorld& w) { w.fake->handlers.interstitialShowFailed({520, "Busy"}); }, 0, 0,
         "InterstitialAdShowFailedEvent 520, description : Busy"},
        {"the other events", false,
         [](AdWorld& w) {
             w.fake->handlers.interstitialReady();
             w.fake->handlers.interstitialOpened();
             w.fake->handlers.interstitialShowSucceeded();
             w.fake->handlers.interstitialClicked();
         },
         0, 0, "InterstitialAdClickedEvent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld w = AdWorld::WithFake();
        // This frame subscribes the handlers that the rows call directly, and makes the one load
        // behind 1 + c.loads: a close therefore expects 2 in all.
        w.world.Step();
        w.fake->interstitialReady = c.ready;
        c.act(w);
        EXPECT_EQ(w.fake->Count("LoadInterstitial"), 1 + c.loads);
        EXPECT_EQ(w.fake->Count("ShowInterstitial"), c.shows);
        EXPECT_TRUE(w.world.log().Contains(c.line));
    }
}

TEST(AdService, ASecondAdvertisingServiceDestroysItself) {
    for (const bool atRunTime : {false, true}) {
        SCOPED_TRACE(atRunTime ? "made at run time" : "in the built scene");
        testing_support::World world;
        app::SceneHubs hubs = app::BuildHubs(world.scene());
        auto fake = std::make_shared<FakeAdNetwork>();
        // Both services get the same network, so its call list covers the two together and a start
        // by the second would raise the count to 2.
        const plat::Ref<plat::AdNetwork> network{std::weak_ptr<plat::AdNetwork>(fake)};
        hubs.ads->network = network;
        auto makeSecond = [&] {
            CC_Ad& second = world.Create("CC_Ad").AddComponent<CC_Ad>();
            second.network = network;
            // Returns a Ref to the object, not the component's reference, because the object is
            // expected to be gone when it is looked at again.
            return second.gameObject().ref();
        };
        plat::Ref<plat::GameObject> second;
        // Made before Load, the second comes up together with the first; made after a stepped
        // frame, it meets a service that is already running. Both orders must leave the first in
        // charge.
        if (!atRunTime) second = makeSecond();
        world.Load();
        if (atRunTime) {
            world.Step();
            second = makeSecond();
        }
        world.Step(3);
        EXPECT_FALSE(second) << "destroyed";
        // The second must neither take over Current nor clear it on its way out.
        EXPECT_EQ(CC_Ad::Current, hubs.ads);
        EXPECT_EQ(fake->Count("ValidateIntegration"), 1) << "only the first starts the network";
    }
}

TEST(AdService, PausesAreLoggedAndPassedOn) {
    AdWorld w = AdWorld::WithFake();
    w.world.Step();
    // The pause is passed on inside the call, with no frame stepped in between.
    w.world.scene().RaiseApplicationPause(true);
    EXPECT_TRUE(w.fake->paused);
    EXPECT_TRUE(w.world.log().Contains("ads: application paused: true"));
    w.world.scene().RaiseApplicationPause(false);
    EXPECT_FALSE(w.fake->paused);
    EXPECT_TRUE(w.world.log().Contains("ads: application paused: false"));
}

TEST(AdService, AdRemovalStopsInterstitialsButNotVideos) {
    AdWorld w(Video(AdVideoResult::Complete));
    w.world.Step(2);
    // Stored after the start-up, when an interstitial is already loaded, so the empty card below
    // comes from the removal and not from a lack of advertisements.
    plat::PlayerPrefs::SetInt("RemoveAdsForever", 1);
    w.hubs.hub->ShowAds();
    EXPECT_EQ(w.network().status().showing, Showing::None);
    w.services().ShowVideoAd(1);
    EXPECT_EQ(w.network().status().showing, Showing::Video);
    w.PlayToTheEnd();
    w.world.Step();
    EXPECT_EQ(w.grants(), 1);
}

TEST(AdService, TheAppKeyNeverReachesTheLog) {
    testing_support::World world;
    // Takes the whole game scene and not just the hubs, so that log lines from its other parts are
    // searched too.
    app::GameScene game = app::BuildGameScene(world.scene());
    game.adNetwork->settings.videoSeconds = 1;
    game.ads->appKey_android = kAppKey;
    world.Load();
    world.Advance(4.5);
    game.hub->ShowAds();
    world.Advance(1.5);
    game.services->ShowVideoAd(0);
    world.Step();
    // The pause, its end and later the quit are raised so that their log lines are among those
    // searched.
    world.scene().RaiseApplicationPause(true);
    world.scene().RaiseApplicationPause(false);
    world.Advance(2);
    world.scene().RaiseApplicationQuit();
    // These two checks prove that the network started and the video paid; without them a run that
    // logged next to nothing would pass the search below.
    EXPECT_TRUE(world.log().Contains("ad network: started"));
    EXPECT_EQ(game.store->TimesWatchVideo(), 1);
    for (const auto& e : world.log().Entries()) EXPECT_EQ(e.text.find(kAppKey), std::string::npos) << e.text;
}

} // namespace
