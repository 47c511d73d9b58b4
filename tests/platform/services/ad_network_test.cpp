// The local advertising network: its settings, interstitial loads, the rewarded video's events
// in order, the card (shown above everything, closed by its button, muting the scene's audio,
// covering the game until the end's events are heard), game time, pauses, and events raised on
// another thread reaching the handlers on the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/local_ad_network.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/world.hpp"

namespace plat {
namespace {

using testing_support::World;

// A network on its own object with every handler recording its event's name.
struct NetworkWorld {
    World world;
    // Points at a component that sits on an object created in `world`, so it is only usable while
    // that world lives.
    LocalAdNetwork* network = nullptr;
    std::vector<std::string> heard;
    // Filled by the handlers made with `note` and by `videoRewarded`; the failure, availability
    // and `videoClicked` handlers add nothing here, so this list can be shorter than `heard`.
    std::vector<std::thread::id> threads;

    // The settings go in before `Load` and `Init`, so a test's fill and video length already hold
    // when the network starts. The recorder is subscribed after `Init` and still hears what that
    // call raised, because events wait for a later frame.
    explicit NetworkWorld(AdSettings settings = {}) {
        network = &world.Create("AdNetwork").AddComponent<LocalAdNetwork>();
        network->settings = settings;
        world.Load();
        network->Init("");
        network->Subscribe(Recorder());
        world.Step(); // the availability raised by Init
        // Each test starts from an empty record. `threads` needs no clearing, since the
        // availability handler does not write to it.
        heard.clear();
    }
    // The handlers capture `this`, so a NetworkWorld has to stay at the address where it was built
    // for as long as its network can raise events.
    AdEvents Recorder() {
        auto note = [this](std::string name) {
            // The name is captured by value because `note`'s parameter is gone by the time the
            // handler runs.
            return [this, name] {
                heard.push_back(name);
                threads.push_back(std::this_thread::get_id());
            };
        };
        AdEvents h;
        h.interstitialReady = note("interstitialReady");
        // Code and description are joined into one string, so a test can compare a whole failure
        // as a single entry, as in "interstitialLoadFailed 509 No ads to show".
        h.interstitialLoadFailed = [this](const AdError& e) { heard.push_back("interstitialLoadFailed " + std::to_string(e.code) + " " + e.description); };
        h.interstitialShowSucceeded = note("interstitialShowSucceeded");
        h.interstitialShowFailed = [this](const AdError& e) { heard.push_back("interstitialShowFailed " + std::to_string(e.code)); };
        h.interstitialClicked = note("interstitialClicked");
        h.interstitialOpened = note("interstitialOpened");
        h.interstitialClosed = note("interstitialClosed");
        h.videoOpened = note("videoOpened");
        h.videoClosed = note("videoClosed");
        h.videoAvailabilityChanged = [this](bool a) { heard.push_back(a ? "available" : "unavailable"); };
        h.videoStarted = note("videoStarted");
        h.videoEnded = note("videoEnded");
        h.videoRewarded = [this](const AdPlacement& p) {
            heard.push_back("videoRewarded " + p.rewardName);
            threads.push_back(std::this_thread::get_id());
        };
        h.videoShowFailed = [this](const AdError& e) { heard.push_back("videoShowFailed " + std::to_string(e.code) + " " + e.description); };
        h.videoClicked = [this](const AdPlacement& p) { heard.push_back("videoClicked " + p.name); };
        return h;
    }
    bool CardShown() { return network->card()->activeSelf(); }
    bool Muted() { return AudioSystem::Of(world.scene()).muted(); }
};

// Fields other than the length and the result keep their defaults, including `fill`, which the
// tests using this helper need on to have something to show.
AdSettings Seconds(double s, AdVideoResult result = AdVideoResult::Complete) {
    AdSettings out;
    out.videoSeconds = s;
    out.videoResult = result;
    return out;
}

using Strings = std::vector<std::string>;

// The section name becomes the prefix of each key in the log, which is why the expected lines read
// "ads.fill" and not just "fill".
SettingsSection Ads(const char* json) { return SettingsSection("ads", Json::parse(json), {}, "test.json"); }

TEST(AdSettingsFile, GoodValuesAreTakenAndEachBadOneIsOneLineThatLeavesItsDefault) {
    LogCapture log;
    const AdSettings good = ParseAdSettings(
        Ads(R"({"app_key": "0a1b2c3d", "fill": false, "video_seconds": 2.5, "video_result": "fail", "fail_code": 77})"));
    EXPECT_EQ(good.appKey, "0a1b2c3d");
    EXPECT_FALSE(good.fill);
    EXPECT_DOUBLE_EQ(good.videoSeconds, 2.5);
    EXPECT_EQ(good.videoResult, AdVideoResult::Fail);
    EXPECT_EQ(good.failCode, 77);
    EXPECT_TRUE(log.Entries().empty());

    // Each row holds one bad entry: a wrong type, a number out of range, an unknown word or an
    // unknown key. 12345678 has the right number of digits for an app key but is refused because
    // it is a JSON number, not a string.
    const struct {
        const char* section;
        const char* line;
    } bad[] = {
        {R"({"fill": "yes"})", "\"ads.fill\""},
        {R"({"video_seconds": -1})", "\"ads.video_seconds\""},
        {R"({"video_seconds": 601})", "\"ads.video_seconds\""},
        {R"({"video_seconds": "5"})", "\"ads.video_seconds\""},
        {R"({"video_result": "maybe"})", "\"ads.video_result\""},
        {R"({"fail_code": 1.5})", "\"ads.fail_code\""},
        {R"({"app_key": 12345678})", "\"ads.app_key\""},
        {R"({"volume": 3})", "\"ads.volume\": unknown key"},
    };
    const AdSettings defaults;
    for (const auto& c : bad) {
        SCOPED_TRACE(c.section);
        // Without this the lines of earlier rows would add up and the count of one below would
        // fail from the second row on.
        log.Clear();
        const AdSettings s = ParseAdSettings(Ads(c.section));
        // An assertion that stops the test, because the next line reads the first entry.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].text.find(c.line), std::string::npos) << log.Entries()[0].text;
        // Every field is compared, not only the one the row sets, so a bad key that disturbed
        // another setting would show up here.
        EXPECT_EQ(s.fill, defaults.fill);
        EXPECT_EQ(s.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(s.videoResult, defaults.videoResult);
        EXPECT_EQ(s.failCode, defaults.failCode);
        EXPECT_EQ(s.appKey, "");
    }
}

TEST(AdSettingsFile, AMalformedAppKeyIsRefusedWithoutShowingIt) {
    // In turn: upper-case digits, seven characters, nine characters, and letters and dashes
    // outside hexadecimal.
    for (const char* key : {"0A1B2C3D", "0a1b2c3", "0a1b2c3d4", "secret-key-9"}) {
        SCOPED_TRACE(key);
        LogCapture log;
        const AdSettings s = ParseAdSettings(SettingsSection("ads", Json{{"app_key", key}}, {}, "test.json"));
        EXPECT_EQ(s.appKey, "");
        ASSERT_EQ(log.Entries().size(), 1u);
        // The refusal is logged, but a mistyped key may still be a secret, so its text must not be
        // in the log.
        EXPECT_FALSE(log.Contains(key));
    }
    EXPECT_TRUE(IsAppKey("00ff9a0b"));
}

TEST(LocalAdNetwork, AnInterstitialIsReadyTheFrameAfterItsLoadWithFillAndFailsWithout) {
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill);
        AdSettings settings;
        settings.fill = fill;
        NetworkWorld w(settings);
        w.network->LoadInterstitial();
        EXPECT_FALSE(w.network->IsInterstitialReady());
        w.world.Step();
        // Readiness is settled one frame after the load; what the handlers heard is checked after
        // one more.
        EXPECT_EQ(w.network->IsInterstitialReady(), fill);
        w.world.Step();
        EXPECT_EQ(w.heard, fill ? Strings{"interstitialReady"} : Strings{"interstitialLoadFailed 509 No ads to show"});
        // The same `fill` setting decides whether rewarded videos are on offer, with no load asked
        // for.
        EXPECT_EQ(w.network->IsRewardedVideoAvailable(), fill);
    }
}

TEST(LocalAdNetwork, AShownInterstitialCoversTheGameUntilItEndsAndThenNeedsANewLoad) {
    NetworkWorld w(Seconds(1));
    w.network->ShowInterstitial();
    w.world.Step();
    EXPECT_EQ(w.heard, Strings{"interstitialShowFailed 509"}) << "nothing was loaded";
    w.heard.clear();
    w.network->LoadInterstitial();
    // One frame completes the load and the next lets the ready event be heard, so that clearing
    // the record leaves only the showing's own events.
    w.world.Step(2);
    w.heard.clear();
    w.network->ShowInterstitial();
    EXPECT_TRUE(w.network->IsShowing());
    EXPECT_TRUE(w.CardShown());
    EXPECT_TRUE(w.Muted());
    w.world.Advance(0.99);
    EXPECT_TRUE(w.network->IsShowing()) << "1 s of game time";
    // These frames carry the showing past its 1 s and then deliver its closing event; the card and
    // the mute are gone by then.
    w.world.Step(2);
    EXPECT_FALSE(w.network->IsShowing());
    EXPECT_FALSE(w.CardShown());
    EXPECT_FALSE(w.Muted());
    EXPECT_EQ(w.heard, (Strings{"interstitialOpened", "interstitialShowSucceeded", "interstitialClosed"}));
    // Showing uses up the loaded interstitial, so another `ShowInterstitial` needs a fresh
    // `LoadInterstitial` first.
    EXPECT_EQ(w.network->status().interstitial, LocalAdNetwork::Interstitial::NotLoaded);
}

TEST(LocalAdNetwork, ARewardedVideoRaisesItsEventsInOrderByItsResult) {
    // Availability drops while a video plays and returns after it closes. Only a Complete video
    // left to run gives `videoEnded` and the reward; closing it early yields the same events as
    // Skip. A failing video never opens, so its failure is its only event.
    const struct {
        AdVideoResult result;
        bool closedEarly;
        Strings events;
    } cases[] = {
        {AdVideoResult::Complete, false,
         {"videoOpened", "videoStarted", "unavailable", "videoEnded", "videoRewarded Virtual Item", "videoClosed", "available"}},
        {AdVideoResult::Complete, true, {"videoOpened", "videoStarted", "unavailable", "videoClosed", "available"}},
        {AdVideoResult::Skip, false, {"videoOpened", "videoStarted", "unavailable", "videoClosed", "available"}},
        {AdVideoResult::Fail, false, {"videoShowFailed 520 The video could not be played"}},
    };
    for (const auto& c : cases) {
        // The last digit tells an early close from a full run, so the two Complete rows get
        // different traces.
        SCOPED_TRACE(static_cast<int>(c.result) * 10 + c.closedEarly);
        NetworkWorld w(Seconds(2, c.result));
        w.network->ShowRewardedVideo();
        EXPECT_EQ(w.network->IsShowing(), c.result != AdVideoResult::Fail);
        if (c.closedEarly) {
            w.world.Advance(1);
            w.network->PressClose();
        }
        // Longer than the 2 s video, leaving frames for its last events to be heard. After an
        // early close at 1 s it also runs past the point where a reward would have come, and the
        // exact comparison below shows none did.
        w.world.Advance(2.1);
        EXPECT_FALSE(w.network->IsShowing());
        EXPECT_EQ(w.heard, c.events);
    }
}

// An advertisement that plays to its end covers the game until its end's events are heard: the
// game sees a video's reward while still covered. One closed by its button goes at once.
TEST(LocalAdNetwork, AnAdvertisementPlayedToItsEndCoversTheGameUntilItsEventsAreHeard) {
    const struct {
        const char* name;
        bool video, closedEarly;
        Strings heard; // each event with whether the card still covered the game then
    } cases[] = {
        {"video to its end", true, false,
         {"videoEnded covered", "videoRewarded covered", "videoClosed uncovered", "available uncovered"}},
        {"video closed early", true, true, {"videoClosed uncovered", "available uncovered"}},
        {"interstitial to its end", false, false, {"interstitialClosed uncovered"}},
        {"interstitial closed early", false, true, {"interstitialClosed uncovered"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkWorld w(Seconds(1));
        Strings heard;
        // `IsShowing` is asked when the handler runs, not when it is made, so each entry records
        // the cover at the moment of hearing.
        auto note = [&w, &heard](std::string name) {
            return [&w, &heard, name] { heard.push_back(name + (w.network->IsShowing() ? " covered" : " uncovered")); };
        };
        AdEvents h;
        h.videoEnded = note("videoEnded");
        h.videoRewarded = [note](const AdPlacement&) { note("videoRewarded")(); };
        h.videoClosed = note("videoClosed");
        // The flag is ignored, so the change to unavailable at the opening is also noted as
        // "available"; clearing `heard` after the opening's frame drops it, leaving the one from
        // the end.
        h.videoAvailabilityChanged = [note](bool) { note("available")(); };
        h.interstitialClosed = note("interstitialClosed");
        w.network->Subscribe(h);
        if (!c.video) {
            w.network->LoadInterstitial();
            w.world.Step(2);
        }
        if (c.video) w.network->ShowRewardedVideo();
        else w.network->ShowInterstitial();
        w.world.Step(); // the opening's events
        heard.clear();
        if (c.closedEarly) {
            w.world.Advance(0.5);
            w.network->PressClose();
            EXPECT_FALSE(w.network->IsShowing()) << "at once";
            EXPECT_FALSE(w.CardShown());
            EXPECT_FALSE(w.Muted());
        } else {
            while (w.network->status().showing != LocalAdNetwork::Showing::None) w.world.Step();
            // `status().showing` turns to None as soon as the advertisement ends, while
            // `IsShowing` stays true until the end's events are delivered. Stepping one frame at a
            // time stops the loop exactly between the two.
            EXPECT_TRUE(w.network->IsShowing()) << "in the frame it ends";
            EXPECT_TRUE(w.CardShown());
            EXPECT_TRUE(w.Muted());
        }
        // This holds for the early close too: `PressClose` lifts the card immediately, but its
        // events still wait for a frame.
        EXPECT_TRUE(heard.empty()) << "nothing is heard in the frame it ends";
        w.world.Step(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(w.network->IsShowing());
        EXPECT_FALSE(w.CardShown());
        EXPECT_FALSE(w.Muted());
    }
}

TEST(LocalAdNetwork, TheCardIsDrawnAndHitAboveEveryCanvasAndCountsDown) {
    NetworkWorld w(Seconds(3));
    w.network->ShowRewardedVideo();
    w.world.Step();
    const Canvas* card = w.network->card()->GetComponent<Canvas>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sortingOrder, LocalAdNetwork::kCardSortingOrder);
    // Found by position, so the countdown has to remain the third child of the card.
    const Text* countdown = w.network->card()->Child(2)->GetComponent<Text>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text, "Reward in 3 s");
    w.world.Advance(1.5);
    // Part seconds are not rounded down: with about 1.5 s left the text says 2.
    EXPECT_EQ(countdown->text, "Reward in 2 s");
    w.network->PressCard();
    w.world.Step();
    // Only the last entry is compared, because the opening's events were recorded before the
    // click.
    EXPECT_EQ(w.heard.back(), "videoClicked DefaultRewardedVideo");
}

TEST(LocalAdNetwork, APauseHoldsTheAdvertisement) {
    NetworkWorld w(Seconds(1));
    w.network->ShowRewardedVideo();
    // Paused before any frame has run, so the full second is still to play afterwards. The 3 s
    // that follow would end the video three times over if they counted.
    w.network->SetPaused(true);
    w.world.Advance(3);
    EXPECT_TRUE(w.network->IsShowing());
    w.network->SetPaused(false);
    // Slightly more than 1 s, since the network still counts as showing until the end's events
    // have been heard.
    w.world.Advance(1.02);
    EXPECT_FALSE(w.network->IsShowing());
}

TEST(LocalAdNetwork, EventsRaisedOnAnotherThreadReachTheHandlersOnTheFrameLoop) {
    NetworkWorld w;
    std::thread other([&] { w.network->Raise({AdEventKind::VideoRewarded, {}, {"p", "Coins", 5}}); });
    // Joining first means the event has certainly been raised before `heard` is read, and that no
    // other thread is running while it is.
    other.join();
    EXPECT_TRUE(w.heard.empty()) << "nothing runs off the frame loop";
    w.world.Step();
    EXPECT_EQ(w.heard, Strings{"videoRewarded Coins"});
    // Exactly one id is expected, as nothing during the setup records a thread.
    ASSERT_EQ(w.threads.size(), 1u);
    // The handler ran on the thread that called `Step`, not on the one that called `Raise`.
    EXPECT_EQ(w.threads[0], std::this_thread::get_id());
}

} // namespace
} // namespace plat
