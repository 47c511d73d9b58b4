// The result screen: payout, best-score keys, mission counters, the double-coins offer on its
// random game-over count, the doubling, the download / pack / rate sequence and the exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/game_constaint.hpp"
#include "match/character_item.hpp"
#include "platform/anim/tween.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_tutorial.hpp"
#include "services/game_services.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_pack.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

constexpr const char* kBest = "keyHightScore";

// The result screen opened over an ended match, as the match controller opens it. The menu is
// closed first; the tutorial is finished and today's login reward taken.
struct ResultWorld : RoadWorld {
    // The extra callback runs after the two defaults, so a test can add to them or override them.
    // By default it is an empty std::function, which would throw if called, hence the check.
    explicit ResultWorld(const std::function<void()>& saved = {})
        : RoadWorld([&] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
              if (saved) saved();
          }) {
        StartUp();
        Get<FormMenu>().Close();
        Advance(0.35);
    }
    FormGameOver& over() { return Get<FormGameOver>(); }
    // Score and coins are put on the match controller first because opening pays out what it finds
    // there. Closing the screen sets the coins to 0, so they have to be given again for each
    // opening.
    void Open(int score, int coins) {
        gc().score = score;
        gc().coinEarned = coins;
        over().Open();
    }
    // Opens the screen and lets its whole sequence run (1.3 s), then closes it again.
    void GameOver(int score, int coins) {
        Open(score, coins);
        Advance(1.35);
        over().Close();
        Advance(0.35);
    }
    bool OfferShown() { return over().btnClickInChar->gameObject().activeSelf(); }
    // Matches part of a path, so the fragment must be distinctive enough not to hit another
    // button.
    bool Clickable(const std::string& fragment) {
        const auto paths = plat::ClickableButtonPaths(scene());
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    }
};

TEST(ResultScreen, PaysTheMatchCoinsAsACoinGrant) {
    ResultWorld w;
    const int coin = w.store().Coin(), daily = w.store().EarnCoin(), lifetime = w.store().CoinEarned();
    // No time passes before the payout checks: the coins are booked by the opening itself, into
    // balance, daily count and lifetime count alike. Only the results panel waits for its 1 s
    // delay.
    w.Open(120, 25);
    EXPECT_EQ(w.store().Coin(), coin + 25);
    EXPECT_EQ(w.store().EarnCoin(), daily + 25);
    EXPECT_EQ(w.store().CoinEarned(), lifetime + 25);
    EXPECT_EQ(w.over().txtEarnCoin->text, "YOU GOT: 25");
    EXPECT_EQ(w.over().txtScore->text, "120");
    EXPECT_EQ(GameServices::current->rankRequests, 1) << "the leaderboard shows the rank";
    EXPECT_FALSE(w.over().obj_Data->activeSelf());
    w.Advance(1.02);
    EXPECT_TRUE(w.over().obj_Data->activeSelf()) << "the results show 1 s after opening";
}

// The stored values before the match, the score played, and what the three separate score records
// and the label must hold afterwards.
struct BestCase {
    int storedBest, storedDailyBest, score;
    int best, hightest, dailyBest; // afterwards
    const char* bestText;
};

TEST(ResultScreen, BestScoreKeys) {
    // Only a score strictly above the stored best writes the best and the second record; an equal
    // one leaves that record at 0. The daily best is judged on its own: 60 beats a daily 0
    // although the best is 100, while 150 does not beat a daily 200.
    const BestCase cases[] = {
        {100, 0, 150, 150, 150, 150, "150"},  // a new best
        {100, 0, 100, 100, 0, 100, "100"},    // equal to the best: unchanged
        {100, 0, 60, 100, 0, 60, "100"},      // below the best, above today's
        {300, 200, 150, 300, 0, 200, "300"},  // below both
        {0, 0, 0, 0, 0, 0, "0"},
    };
    for (const BestCase& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.storedBest) + " score " + std::to_string(c.score));
        ResultWorld w([&] { plat::PlayerPrefs::SetInt(kBest, c.storedBest); });
        w.store().SetScoreMax(c.storedDailyBest);
        // Set to 0 so that a value found afterwards can only have been written by this game over.
        w.store().SetHightestScore(0);
        w.Open(c.score, 0);
        EXPECT_EQ(plat::PlayerPrefs::GetInt(kBest, -1), c.best);
        EXPECT_EQ(w.store().HightestScore(), c.hightest);
        EXPECT_EQ(w.store().ScoreMax(), c.dailyBest) << "the daily best follows every match that beats it";
        EXPECT_EQ(w.over().txtBestScore->text, c.bestText);
    }
}

TEST(ResultScreen, PointThresholdMissionCounters) {
    struct Case {
        int score;
        int counts[4]; // 1000, 1500, 2000, 2500
    };
    // Thresholds are inclusive and add up: 1499 counts for 1000 alone, 1500 for two counters, 2500
    // for all four. A higher score still adds just one to each. Every row starts a new world, so
    // the counters begin at 0.
    const Case cases[] = {{999, {0, 0, 0, 0}},   {1000, {1, 0, 0, 0}}, {1499, {1, 0, 0, 0}}, {1500, {1, 1, 0, 0}},
                          {2000, {1, 1, 1, 0}}, {2499, {1, 1, 1, 0}}, {2500, {1, 1, 1, 1}}, {9000, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ResultWorld w;
        w.Open(c.score, 0);
        EXPECT_EQ(w.store().MatchPoint1000(), c.counts[0]);
        EXPECT_EQ(w.store().MatchPoint1500(), c.counts[1]);
        EXPECT_EQ(w.store().MatchPoint2000(), c.counts[2]);
        EXPECT_EQ(w.store().MatchPoint2500(), c.counts[3]);
    }
}

TEST(DoubleCoins, TheOfferShowsOnItsRandomGameOverCountAndDrawsTheNextOne) {
    ResultWorld w;
    FormGameOver& over = w.over();
    // Replaces the interval drawn at start-up with a known one. Counts 1 and 2 stay below 3, the
    // third game over reaches it, shows the offer and sets the count to 0, and the fourth is 1 of
    // the new interval of 5.
    over.indexRdMatchShowX2 = 3;
    over.countMatchAutox2Coin = 0;
    const bool expected[] = {false, false, true, false};
    const int countAfter[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("game over " + std::to_string(i + 1));
        w.Open(50, 10);
        // Scripted after opening and before time moves on, because the next interval is drawn
        // during the sequence that shows the offer.
        if (i == 2) w.Script({4}); // the next interval: 4 + 1
        w.Advance(1.02);
        EXPECT_EQ(w.OfferShown(), expected[i]);
        EXPECT_EQ(over.btnDoubleCoin->activeSelf(), expected[i]);
        if (expected[i]) {
            EXPECT_EQ(over.indexRdMatchShowX2, 5);
            EXPECT_EQ(over.charItem->skeletonCharacter->AnimationState().CurrentAnimationName(0), "Idle2");
            ASSERT_TRUE(w.Click("Canvas/FormGameOver/btnClickInChar"));
            EXPECT_EQ(ads_test::ShownVideo(w.scene()), FormGameOver::kVideoDoubleCoins);
            // The video is closed without a grant, so the offer is still up until the screen
            // closes.
            ASSERT_TRUE(w.Click(ads_test::kCloseButton));
        }
        EXPECT_EQ(over.countMatchAutox2Coin, countAfter[i]);
        w.Advance(0.4);
        over.Close();
        EXPECT_FALSE(w.OfferShown()) << "the close hides the offer";
        w.Advance(0.35);
    }
}

TEST(DoubleCoins, MatchesWithoutCoinsNeverShowTheOfferButCount) {
    ResultWorld w;
    w.over().indexRdMatchShowX2 = 1;
    w.over().countMatchAutox2Coin = 0;
    for (int i = 1; i <= 3; ++i) {
        // The count goes past the interval of 1 to 3 while no coins are won. The next match with
        // coins makes it 4 and shows the offer at once, so the count must reach or pass the
        // interval, not equal it.
        w.GameOver(50, 0);
        EXPECT_EQ(w.over().countMatchAutox2Coin, i);
    }
    w.Open(50, 5);
    w.Advance(1.02);
    EXPECT_TRUE(w.OfferShown());
}

// With the purchase saved, 10 match coins pay 20 straight away. The interval of 1 would make the
// offer due at the first game over, so its absence is down to the purchase.
TEST(DoubleCoins, BoughtDoubleCoinsPaysTwiceAtEveryGameOverWithoutTheOffer) {
    ResultWorld w([] { plat::PlayerPrefs::SetInt("iap_double", 1); });
    w.over().indexRdMatchShowX2 = 1;
    for (int i = 0; i < 2; ++i) {
        const int coins = w.store().Coin();
        w.Open(50, 10);
        w.Advance(1.1);
        EXPECT_EQ(w.store().Coin(), coins + 20);
        EXPECT_FALSE(w.OfferShown());
        EXPECT_TRUE(w.over().img_Certificate->activeSelf());
        EXPECT_EQ(w.over().countMatchAutox2Coin, 0) << "the offer counter does not move";
        w.over().Close();
        w.Advance(0.35);
    }
}

TEST(DoubleCoins, RandomIndexRunsFromOneToTheTunable) {
    ResultWorld w;
    // The scripted draw counts from 0 and the interval is one more: 0 gives 1 and 4 gives 5. With
    // the tunable at 0 the interval is still 1, so it never drops to 0.
    w.Script({0});
    w.over().RandomIndex();
    EXPECT_EQ(w.over().indexRdMatchShowX2, 1);
    w.Script({4});
    w.over().RandomIndex();
    EXPECT_EQ(w.over().indexRdMatchShowX2, 5);
    w.services().countMatchx2CoinFree = 0;
    w.over().RandomIndex();
    EXPECT_EQ(w.over().indexRdMatchShowX2, 1);
}

TEST(DoubleCoins, DrawnOneSecondAfterStartUp) {
    std::vector<double> script{2};
    // Uses the plain world because ResultWorld would already have run past the draw. The script is
    // put in at 0.9 s, just before the draw at 1 s, so that earlier random draws cannot use it up;
    // the scripted 2 gives 3.
    RoadWorld w;
    w.Advance(0.9);
    w.Script(script);
    w.Advance(0.2);
    EXPECT_EQ(w.Get<FormGameOver>().indexRdMatchShowX2, 3);
}

TEST(DoubleCoins, TheDoublingCountsUpAndCanBeTakenOncePerScreen) {
    ResultWorld w;
    w.over().indexRdMatchShowX2 = 1;
    w.Open(50, 10);
    w.Advance(1.02);
    ASSERT_TRUE(w.OfferShown());
    ASSERT_TRUE(w.Clickable("btnDoubleCoin"));
    // Read after the match payout, so the 10 added below are the same match coins paid a second
    // time.
    const int coins = w.store().Coin();
    w.over().AddDoubleCoin(); // the grant of the double-coins video
    EXPECT_EQ(w.store().Coin(), coins + 10);
    EXPECT_TRUE(w.over().img_Certificate->activeSelf());
    EXPECT_FALSE(w.OfferShown());
    EXPECT_FALSE(w.over().btnDoubleCoin->activeSelf());
    // One frame passes before the clickable buttons are listed again.
    w.Step();
    EXPECT_FALSE(w.Clickable("btnClickInChar"));
    EXPECT_FALSE(w.Clickable("btnDoubleCoin")) << "no control asks for the video again";
    EXPECT_NE(w.over().charItem->skeletonCharacter->AnimationState().CurrentAnimationName(0), "Idle2")
        << "the preview takes its gun back";

    // Samples the label every 0.02 s. The count runs from 10 to 20 in a fixed step of 4, from
    // GetDelta(20, 10): 14, 18, then held at 20 where another full step would give 22. The first
    // sample is taken before the loop advances and is not compared.
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i) {
        texts.push_back(w.over().txtEarnCoin->text);
        w.Advance(0.02);
    }
    EXPECT_EQ(texts[1], "YOU GOT <color=green>14</color>");
    EXPECT_EQ(texts[2], "YOU GOT <color=green>18</color>");
    EXPECT_EQ(texts[3], "YOU GOT <color=green>20</color>");
    EXPECT_EQ(texts[4], "YOU GOT <color=green>20</color>");

    w.over().AddDoubleCoin(); // a second grant on the same screen
    EXPECT_EQ(w.store().Coin(), coins + 10) << "pays nothing";
    w.over().Close();
    w.Advance(0.35);
    // A new opening allows one more doubling. The balance is read after this opening's own payout,
    // so only the 10 of the doubling are measured.
    w.Open(50, 10);
    w.Advance(1.1);
    const int before = w.store().Coin();
    w.over().AddDoubleCoin();
    EXPECT_EQ(w.store().Coin(), before + 10) << "the next result screen can double again";
}

TEST(DoubleCoins, TheCertificatesTweenIdIsItsOwnNotTheMenuBosses) {
    ResultWorld w;
    FormMenu& menu = w.Get<FormMenu>();
    w.Script({0});
    menu.OpenBoss(); // boss 0 walks in for 8 s, then back under the tween id "0"
    plat::GameObject& boss = menu.objBoss[0]->gameObject();
    // These 7 s and the 1.02 s after opening the screen make 8.02 s, just past the 8 s walk in, so
    // the boss is on its way back when the certificate starts its own tween.
    w.Advance(7);
    w.over().indexRdMatchShowX2 = 1;
    w.Open(50, 10);
    w.Advance(1.02);
    ASSERT_TRUE(menu.objBoss[0]->anchoredPosition.x < -280 && plat::Tweens::IsTweening(boss)) << "walking back";
    w.over().AddDoubleCoin(); // the certificate punches under its tween id "0"
    plat::GameObject& certificate = *w.over().img_Certificate.get();
    // The handle is kept so that the tween's state can still be asked for after it has been
    // killed.
    const plat::Tween punch = certificate.GetComponent<plat::TweenAnimation>()->tween();
    ASSERT_TRUE(punch.IsActive());

    // Each call returns how many tweens it killed and must find exactly one. Tweens are looked up
    // by object and id together, so two objects may use the same id without stopping each other.
    EXPECT_EQ(plat::Tweens::KillById(boss, 0), 1);
    EXPECT_TRUE(punch.IsActive()) << "the boss's id does not reach the certificate";
    EXPECT_EQ(plat::Tweens::KillById(certificate, "0"), 1);
    EXPECT_FALSE(punch.IsActive());
}

TEST(DoubleCoins, CountUpStep) {
    struct Case {
        int total, current, step;
    };
    // The expected steps fit two fifths of the distance, cut to a whole number and never below 1:
    // 10 gives 4, 500 gives 200, 3 gives 1. The distance counts without its sign, so going from 5
    // down to 0 gives 2. The minimum of 1 keeps a short count moving.
    const Case cases[] = {{20, 10, 4}, {0, 0, 1}, {2, 1, 1}, {10, 0, 4}, {3, 0, 1}, {0, 5, 2}, {1000, 500, 200}, {11, 10, 1}};
    ResultWorld w;
    for (const Case& c : cases)
        EXPECT_EQ(w.over().GetDelta(c.total, c.current), c.step) << c.total << " from " << c.current;
}

TEST(DoubleCoins, WithoutCoinsTheCountUpWritesOnce) {
    ResultWorld w;
    w.Open(50, 0);
    // Total and start are both 0 while the smallest step is 1, so the label must be held at the
    // total and show 0, not 1.
    w.over().AddDoubleCoin();
    w.Step();
    EXPECT_EQ(w.over().txtEarnCoin->text, "YOU GOT <color=green>0</color>");
}

TEST(ResultExits, PlayAgainRestartsAtOnceOnTheSameMap) {
    ResultWorld w;
    w.gc().score = 321;
    // Together with the setting of 1 below, a count of 5 would bring an interstitial on the way to
    // the menu. That makes the zero requests at the end meaningful.
    w.over().countMatchShowAds = 5;
    w.services().checkShowAdsWhen = 1;
    w.Open(321, 0);
    w.Advance(1.4);
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnPlayAgain"));
    // Checked right after the press: the reset happens at once, behind the loading cover, and does
    // not wait for the intro.
    EXPECT_EQ(w.gc().score, 0) << "the match is reset";
    EXPECT_TRUE(w.game.loadingCover->activeSelf());
    w.Advance(0.55);
    EXPECT_TRUE(w.IsOpen("FormGamePlay")) << "the intro started";
    EXPECT_FALSE(w.IsOpen("FormSelectMap"));
    EXPECT_FALSE(w.IsOpen("FormSelectGun"));
    w.Advance(1.5);
    EXPECT_FALSE(w.game.loadingCover->activeSelf());
    EXPECT_FALSE(w.over().isOpened);
    EXPECT_EQ(w.hub().adsRequested, 0) << "playing again asks for no interstitial";
}

// The interstitial setting, the count of matches since the last one, the tutorial step and whether
// an interstitial is expected. The menu test does not use the tutorial step; the shop test does.
struct LeaveCase {
    int checkShowAdsWhen, countMatchShowAds, tutorialStep;
    bool interstitial;
};

TEST(ResultExits, BackToTheMenuWithTheLeaveScreenInterstitialRule) {
    // A setting of 0 turns the interstitial off even at a count of 5. With 1, a count of 0 is not
    // enough, while 1 and 3 are. A request sets the count back to 0, otherwise it keeps its value;
    // opening the result screen does not move it.
    const LeaveCase cases[] = {{0, 5, 25, false}, {1, 0, 25, false}, {1, 1, 25, true}, {1, 3, 25, true}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkShowAdsWhen) + "/" + std::to_string(c.countMatchShowAds));
        ResultWorld w;
        w.services().checkShowAdsWhen = c.checkShowAdsWhen;
        w.over().countMatchShowAds = c.countMatchShowAds;
        w.Open(10, 0);
        w.Advance(1.4);
        ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnMenu"));
        EXPECT_EQ(w.hub().adsRequested, c.interstitial ? 1 : 0);
        EXPECT_EQ(w.over().countMatchShowAds, c.interstitial ? 0 : c.countMatchShowAds);
        EXPECT_TRUE(w.hub().bg->activeSelf());
        w.Advance(w.over().timeMoveOut + 0.05);
        EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    }
}

TEST(ResultExits, BackToTheShopAsksForAnInterstitialOnlyAfterTutorialStepSeventeen) {
    // The first two rows differ only in the tutorial step, 17 against 18, which pins the limit.
    // The third has the tutorial finished but the setting off, so nothing is asked for.
    const LeaveCase cases[] = {{1, 1, 17, false}, {1, 1, 18, true}, {0, 1, 25, false}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.tutorialStep);
        ResultWorld w;
        // Set on the form after the world is built, since the world itself starts with the
        // tutorial at step 25.
        w.Get<FormTutorial>().idTut = c.tutorialStep;
        w.services().checkShowAdsWhen = c.checkShowAdsWhen;
        w.over().countMatchShowAds = c.countMatchShowAds;
        w.Open(10, 0);
        w.Advance(1.4);
        ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnShop"));
        EXPECT_EQ(w.hub().adsRequested, c.interstitial ? 1 : 0);
        w.Advance(w.over().timeMoveOut + 0.05);
        // The shop lesson of steps 13 to 20 comes over the shop.
        const bool lesson = c.tutorialStep <= 20;
        EXPECT_EQ(w.Forms(), lesson ? (std::vector<std::string>{"FormShop", "FormTutorial"}) : (std::vector<std::string>{"FormShop"}));
    }
}

TEST(ResultSequence, PackOffersOnTheirGameOverCounts) {
    ResultWorld w;
    FormPack& pack = w.Get<FormPack>();
    // An interval of 100 keeps the double-coins offer out of all nine game overs.
    w.over().indexRdMatchShowX2 = 100;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE("game over " + std::to_string(i));
        w.Open(10, 0);
        w.Advance(1.35);
        const bool offered = i == 3 || i == 6 || i == 9;
        EXPECT_EQ(pack.isOpened, offered);
        if (offered) {
            // Game overs 3, 6 and 9 bring packs 0, 1 and 2: 3 / 3 - 1 = 0, 6 / 3 - 1 = 1, 9 / 3 -
            // 1 = 2.
            EXPECT_EQ(pack.idPack, i / 3 - 1);
            EXPECT_TRUE(pack.isOffTab);
            EXPECT_FALSE(w.over().eff1->activeSelf()) << "the pack offer hides the effects";
            pack.Close();
        }
        w.over().Close();
        w.Advance(0.35);
    }
    EXPECT_EQ(w.store().CountShowPack1(), 0) << "the third pack's offer starts every count again";
    EXPECT_EQ(w.store().CountShowPack2(), 0);
    EXPECT_EQ(w.store().CountShowPack3(), 0);
}

TEST(ResultSequence, ThePickerAfterThePackOfferComesInFrontOfTheResultScreenAndLeadsBackToIt) {
    for (const bool packChosenFirst : {false, true}) {
        SCOPED_TRACE(packChosenFirst ? "a pack chosen in the picker first" : "straight back");
        ResultWorld w;
        w.over().indexRdMatchShowX2 = 100;
        // One short of the offer: this opening raises the count to 3, so the first pack is offered
        // without playing two more matches.
        w.store().SetCountShowPack1(2);
        w.Open(10, 0);
        // The sequence takes the first 1.35 s, and the other 0.35 s let the offer move in before
        // it is pressed.
        w.Advance(1.35 + 0.35);
        ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose")) << "the offer lies over the result screen";
        w.Advance(w.Get<FormPack>().timeMoveOut + 0.35);
        ASSERT_TRUE(w.IsOpen("FormSelectPack")) << "closing the offer opens the pack picker";
        if (packChosenFirst) { // the pack form, then the picker again, still over the result screen
            w.hub().formSelectPack->Close();
            w.hub().formPack->Open();
            w.Advance(0.35);
            ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
            w.Advance(0.65);
        }
        ASSERT_TRUE(w.Click("Canvas/FormSelectPack/btnClose")) << "the picker is drawn over the result screen";
        w.Advance(0.7);
        // The whole list is compared, so neither the pack form nor the picker may stay open behind
        // the result screen, whichever way the picker was reached.
        EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormGameOver"})) << "the picker's back leads back to the result screen";
        EXPECT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnPlayAgain"));
    }
}

// The bought first pack keeps its count at 0 and gives no offer on the third game over. The second
// pack has counted to 3 by then, which is too early for it: in the sequence above it comes on the
// sixth.
TEST(ResultSequence, BoughtPacksAreNeitherCountedNorOffered) {
    ResultWorld w([] { plat::PlayerPrefs::SetInt("BoughtPack1", 1); });
    for (int i = 0; i < 3; ++i) w.GameOver(10, 0);
    EXPECT_EQ(w.store().CountShowPack1(), 0);
    EXPECT_EQ(w.store().CountShowPack2(), 3);
    EXPECT_EQ(w.Get<FormPack>().CountCalls("Open"), 0);
}

TEST(ResultSequence, TheDownloadPromptHoldsBackPackAndRateButTheCountsGrow) {
    ResultWorld w;
    w.services().PushEnable = 1;
    // 12 divides by both 3 and 4, and the pack count of 2 becomes 3 on opening, so all three
    // prompts are due at once and only the order between them decides. The pack count still moves
    // although its offer is held back.
    w.store().SetMatchPlayed(12); // a download turn (every third) and a rate turn (every fourth)
    w.store().SetCountShowPack1(2);
    w.Open(10, 0);
    w.Advance(1.35);
    EXPECT_TRUE(w.Get<FormDownload>().isOpened);
    EXPECT_FALSE(w.Get<FormPack>().isOpened);
    EXPECT_FALSE(w.Get<FormRate>().isOpened);
    EXPECT_EQ(w.store().CountShowPack1(), 3);
}

TEST(ResultSequence, TheRatePromptComesWhenNeitherDownloadNorPackOpened) {
    ResultWorld w;
    // 8 is a multiple of four but not of three, so the rate prompt is due and the download prompt
    // is not.
    w.store().SetMatchPlayed(8);
    w.Open(10, 0);
    w.Advance(1.35);
    EXPECT_TRUE(w.Get<FormRate>().isOpened);
    w.Get<FormRate>().Close();
    w.over().Close();
    w.Advance(0.5);
    // Set to 8 again so that the second opening is a rate turn too. With the pack now due as well,
    // the pack wins and the number of Open calls on the rate form stays at 1.
    w.store().SetMatchPlayed(8);
    w.store().SetCountShowPack1(2);
    w.Open(10, 0);
    w.Advance(1.35);
    EXPECT_TRUE(w.Get<FormPack>().isOpened);
    EXPECT_EQ(w.Get<FormRate>().CountCalls("Open"), 1) << "not with the pack offer";
}

TEST(ResultBanner, ItsShotHandlerIsAddedOnceAndPlaysTheShot) {
    ResultWorld w;
    for (int i = 0; i < 3; ++i) w.GameOver(10, 0);
    plat::SkeletonGraphic& banner = *w.over().skeletonPopup.get();
    // The banner outlives each opening of the screen, so a handler added every time would pile up
    // and play the shot several times over.
    EXPECT_EQ(banner.AnimationState().Event.size(), 1u) << "three openings, one handler";
    const int shots = w.ClipPlays("gunInGameOver");
    w.Open(10, 0);
    EXPECT_EQ(banner.AnimationState().CurrentAnimationName(0), "idle2");
    w.Advance(0.6);
    EXPECT_EQ(w.ClipPlays("gunInGameOver"), shots + 1);
    // One shot for each of the three earlier openings; the fourth, opened above, added exactly one
    // more.
    EXPECT_EQ(shots, 3);
}

TEST(ResultScreen, MusicAndTheClose) {
    ResultWorld w;
    const int menuMusic = w.ClipPlays("audioMusic");
    w.gc().volumecurrent = 0.7f;
    w.Open(10, 30);
    EXPECT_EQ(w.ClipPlays("gameOver"), 1);
    w.Advance(0.25);
    EXPECT_NEAR(w.hub().audioMusic->volume(), 0.7f, 1e-4) << "the music comes back to its match-start volume";
    // Runs the sequence to its end, so that the results and the effects have come up before the
    // close has to hide them. The rank text is set by hand for the same reason.
    w.Advance(1.2);
    w.over().txtRank->text = "#12";
    w.over().Close();
    EXPECT_EQ(w.gc().coinEarned, 0) << "the match's coins are gone with the screen";
    EXPECT_FALSE(w.over().obj_Data->activeSelf());
    EXPECT_FALSE(w.over().eff1->activeSelf());
    EXPECT_EQ(w.over().txtRank->text, "");
    // Closing the screen starts the music clip again, once.
    EXPECT_EQ(w.ClipPlays("audioMusic"), menuMusic + 1);
}

TEST(ResultScreen, CountersAtTheLargestValueStayThere) {
    ResultWorld w;
    // The three coin counters cover different distances to the limit: 25 more would take the
    // balance past it by 15, the daily count is already there, and the lifetime count lands on it
    // exactly. None may wrap round to a negative number.
    w.store().SetCoin(INT_MAX - 10);
    w.store().SetEarnCoin(INT_MAX);
    w.store().SetCoinEarned(INT_MAX - 25);
    w.store().SetMatchPoint1000(INT_MAX);
    w.store().SetCountShowPack1(INT_MAX);
    w.store().SetCountShare(INT_MAX);
    // A score of 1200 raises the 1000-point counter, which is already full, and none of the higher
    // ones.
    w.Open(1200, 25);
    w.Advance(1.4);
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnShare"));
    EXPECT_EQ(w.store().Coin(), INT_MAX);
    EXPECT_EQ(w.store().EarnCoin(), INT_MAX);
    EXPECT_EQ(w.store().CoinEarned(), INT_MAX);
    EXPECT_EQ(w.store().MatchPoint1000(), INT_MAX);
    EXPECT_EQ(w.store().CountShowPack1(), INT_MAX);
    EXPECT_EQ(w.store().CountShare(), INT_MAX);
    // This counter was not filled beforehand, so it shows that the press was counted although the
    // other share counter could not move.
    EXPECT_EQ(w.store().SM_shareGame(), 1);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("Coins"), INT_MAX) << "saved as held";
}

TEST(ResultScreen, ShareCountsTheDailyAndTheSpecialMissionShares) {
    ResultWorld w;
    w.Open(10, 0);
    w.Advance(1.4);
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnShare"));
    // One press raises both counters by one; they belong to separate missions and are kept apart.
    EXPECT_EQ(w.store().CountShare(), 1);
    EXPECT_EQ(w.store().SM_shareGame(), 1);
}

} // namespace
