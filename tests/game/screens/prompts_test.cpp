// The rate and download prompts over the result screen: the rate, later and close flows with
// their controller calls, the download reward paid once per promoted game, its store link opened
// only when it is a web address, and the looping tune that a prompt closed early never starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/ui/text.hpp"
#include "core/sound_special.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_rate.hpp"
#include "screens/popup_gift.hpp"
#include "shop/form_shop_coin.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

struct PromptWorld : RoadWorld {
    PromptWorld()
        : RoadWorld([] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {
        StartUp();
    }
    FormRate& rate() { return Get<FormRate>(); }
    FormDownload& download() { return Get<FormDownload>(); }
    bool ResultOpen() { return Get<FormGameOver>().isOpened; }
    // The controller's rules at `played` matches, the promoted game offered or not.
    void MatchEnd(int played, bool offerGame) {
        store().SetMatchPlayed(played);
        services().PushEnable = offerGame ? 1 : 0;
        gc().CheckShowDownload();
        if (!download().isOpened) gc().CheckShowRate();
        Advance(0.35); // faded in
    }
    plat::AudioSource& special() { return *SoundSpecial::Instance()->theaudio.get(); }
    bool TuneLooping() { return special().isPlaying() && special().loop && special().clip && special().clip->name == "bgmRate"; }
};

struct RateCase {
    const char* name;
    const char* button;
    int played;          // 8: no download turn; 12: a download turn as well
    bool rated;          // the key is stored
    bool downloadOpens;  // instead of the result
};

TEST(RatePrompt, RateAndLaterHandTheFlowOnAndOnlyRatingIsStored) {
    const RateCase cases[] = {
        {"rate", "Canvas/FormRate/panel/btnRate", 8, true, false},
        {"later", "Canvas/FormRate/panel/btnLater", 8, false, false},
        {"rate, download due", "Canvas/FormRate/panel/btnRate", 12, true, true},
        {"later, download due", "Canvas/FormRate/panel/btnLater", 12, false, true},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        PromptWorld w;
        // The download prompt is due at 12 only once the rate prompt is left: it comes first
        // from the controller's download test in the rate prompt's buttons.
        w.store().SetMatchPlayed(c.played);
        w.gc().CheckShowRate();
        w.Advance(0.35);
        ASSERT_TRUE(w.rate().isOpened);
        w.services().PushEnable = 1;
        const int clicks = w.ClipPlays("gun_tap_00");
        ASSERT_TRUE(w.Click(c.button));
        EXPECT_FALSE(w.rate().isOpened);
        EXPECT_EQ(w.ClipPlays("gun_tap_00") - clicks, 1);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("RateFreeCoin", 0), c.rated ? 1 : 0);
        EXPECT_EQ(w.services().rateRequests, c.rated ? 1 : 0);
        EXPECT_EQ(w.download().isOpened, c.downloadOpens);
        w.Advance(0.45);
        EXPECT_FALSE(w.ResultOpen());
        w.Advance(0.1);
        EXPECT_EQ(w.ResultOpen(), !c.downloadOpens) << "the result follows 0.5 s later unless the download prompt came";
    }
}

TEST(RatePrompt, AfterARatingItNeverComesAgainAndAPlainCloseCallsNothing) {
    PromptWorld w;
    w.MatchEnd(4, false);
    ASSERT_TRUE(w.rate().isOpened);
    w.rate().Close();
    w.Advance(1);
    EXPECT_FALSE(w.ResultOpen()) << "the close alone hands nothing on";
    EXPECT_EQ(w.download().CountCalls("Open"), 0);

    w.MatchEnd(8, false);
    ASSERT_TRUE(w.Click("Canvas/FormRate/panel/btnRate"));
    w.Advance(1);
    for (int played : {12, 16, 20}) {
        w.MatchEnd(played, false);
        EXPECT_FALSE(w.rate().isOpened) << played;
    }
}

TEST(DownloadPrompt, PaysOncePerPromotedGameAndOpensOnlyWebLinks) {
    PromptWorld w;
    w.services().nameAppPush = "Sky Racer";
    w.services().linkAppPush = "https://store.example/app/sky-racer";
    w.MatchEnd(3, true);
    ASSERT_TRUE(w.download().isOpened);
    EXPECT_EQ(w.download().txtNameGame->text, "Sky Racer");
    const int coins = w.store().Coin(), earned = w.store().CoinEarned(), today = w.store().EarnCoin();
    const int clicks = w.ClipPlays("gun_tap_00");
    ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
    EXPECT_EQ(w.store().Coin(), coins + 5000);
    EXPECT_EQ(w.store().CoinEarned(), earned + 5000);
    EXPECT_EQ(w.store().EarnCoin(), today + 5000);
    EXPECT_EQ(w.ClipPlays("gun_tap_00") - clicks, 2) << "the button and the closing";
    EXPECT_EQ(plat::UrlOpener::Opened(), std::vector<std::string>{"https://store.example/app/sky-racer"});
    EXPECT_EQ(plat::PlayerPrefs::GetInt("push", 0), 1);
    PopupGift& gift = *w.hub().formShopCoin->popupGift.get();
    EXPECT_TRUE(gift.isOpened);
    EXPECT_EQ(gift.txt_Coin->text, "5000");
    EXPECT_FALSE(w.download().isOpened);
    w.Advance(0.55);
    EXPECT_TRUE(w.ResultOpen());
    ASSERT_TRUE(w.Click(ads_test::kCloseButton)) << "the result comes with the game over's interstitial";

    // The same game offered again (its catalogue cleared "push"): the link opens, nothing is paid.
    w.Get<FormGameOver>().Close();
    w.Advance(2);
    plat::PlayerPrefs::SetInt("push", 0);
    w.MatchEnd(6, true);
    ASSERT_TRUE(w.download().isOpened);
    const int before = w.store().Coin();
    ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
    EXPECT_EQ(w.store().Coin(), before);
    EXPECT_EQ(plat::UrlOpener::Opened().size(), 2u);

    // Another game, with a link that is not a web address: it is refused, the reward paid.
    w.Advance(2);
    plat::PlayerPrefs::SetInt("push", 0);
    w.services().linkAppPush = "market://details?id=other.game";
    w.MatchEnd(9, true);
    ASSERT_TRUE(w.download().isOpened);
    ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
    EXPECT_EQ(w.store().Coin(), before + 5000);
    EXPECT_EQ(plat::UrlOpener::Opened().size(), 2u) << "refused";
    EXPECT_TRUE(w.world.log().Contains("url opener: refused"));
}

// The badge used to read "+0": it was filled when the screens were built, before the services.
TEST(DownloadPrompt, TheRewardBadgeShowsWhatTheClickPays) {
    for (const int reward : {5000, 3000}) {
        SCOPED_TRACE(reward);
        PromptWorld w;
        w.services().DownloadRewardCoins = reward;
        w.services().linkAppPush = "https://store.example/app/sky-racer";
        w.MatchEnd(3, true);
        ASSERT_TRUE(w.download().isOpened);
        EXPECT_EQ(w.download().txtReward->text, "+" + std::to_string(reward));
        const int coins = w.store().Coin();
        ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
        EXPECT_EQ(w.store().Coin(), coins + reward);
    }
}

TEST(DownloadPrompt, ItsRewardFlagSurvivesARelaunch) {
    PromptWorld w;
    w.services().linkAppPush = "https://store.example/app/sky-racer";
    w.MatchEnd(3, true);
    ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
    const int coins = w.store().Coin();
    w.world.ReopenPrefs();
    w.world.ResetScene();
    w.game = app::BuildGameScene(w.world.scene());
    w.world.Load();
    w.StartUp();
    ASSERT_EQ(w.store().Coin(), coins);
    w.services().linkAppPush = "https://store.example/app/sky-racer";
    plat::PlayerPrefs::SetInt("push", 0);
    w.MatchEnd(3, true);
    ASSERT_TRUE(w.download().isOpened);
    ASSERT_TRUE(w.Click("Canvas/FormDownload/panel/btnDownload"));
    EXPECT_EQ(w.store().Coin(), coins);
}

TEST(DownloadPrompt, ItsCloseButtonLeadsToTheResultWithoutPaying) {
    PromptWorld w;
    w.MatchEnd(3, true);
    const int coins = w.store().Coin();
    ASSERT_TRUE(w.Click("Canvas/FormDownload/btnClose"));
    EXPECT_FALSE(w.download().isOpened);
    w.Advance(0.55);
    EXPECT_TRUE(w.ResultOpen());
    EXPECT_EQ(w.store().Coin(), coins);
    EXPECT_TRUE(plat::UrlOpener::Opened().empty());
}

struct TuneCase {
    const char* name;
    bool download;
};

TEST(PromptTune, LoopsFromFourTenthsOfASecondUntilTheCloseAndNeverAfterAnEarlyClose) {
    for (const TuneCase c : {TuneCase{"rate", false}, TuneCase{"download", true}}) {
        SCOPED_TRACE(c.name);
        PromptWorld w;
        FormBase& prompt = c.download ? static_cast<FormBase&>(w.download()) : w.rate();
        prompt.Open();
        w.Advance(0.39);
        EXPECT_EQ(w.ClipPlays("bgmRate"), 0);
        w.Advance(0.02);
        EXPECT_EQ(w.ClipPlays("bgmRate"), 1);
        EXPECT_TRUE(w.TuneLooping());
        w.Advance(5);
        EXPECT_TRUE(w.TuneLooping());
        prompt.Close();
        EXPECT_FALSE(w.special().isPlaying());
        EXPECT_FALSE(w.special().loop);

        // Closed 0.2 s in (its fade-out outlasts the tune's delay): no tune comes.
        w.Advance(1);
        prompt.Open();
        w.Advance(0.2);
        prompt.Close();
        w.Advance(2);
        EXPECT_EQ(w.ClipPlays("bgmRate"), 1);
        EXPECT_FALSE(w.special().isPlaying());
    }
}

} // namespace
