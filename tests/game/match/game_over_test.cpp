// The end of a match: a landed shot, the end routine's 5.5 s road to the result screen, pause
// and resume, quitting, resets, revives and try-a-gun returns.
#include <gtest/gtest.h>

#include <set>

#include "match_world.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/popup_buy_costume.hpp"
#include "services/cc_interface.hpp"

namespace match_test {
namespace {

// Drives the match controller through its end, pause, reset and revive calls and checks what the
// screens, player figure, spawners, store and ad counter show afterwards. Each test builds its own
// MatchWorld, brings the match to a known point, calls the controller directly and then moves the
// world's clock. Advance takes seconds and Step takes frames of 0.01 s, so a timed event is pinned
// by stopping one frame short, checking that nothing has happened, and stepping once more.
// Inserting or removing an Advance or Step therefore shifts each later check in that test.
FormGameOver& Result(MatchWorld& m) { return *m.scene().find<FormGameOver>(); }
FormPause& Pause(MatchWorld& m) { return *m.scene().find<FormPause>(); }

TEST(GameOver, ALandedShotEndsTheMatchAndOpensTheResultAfterFiveAndAHalfSeconds) {
    MatchWorld m;
    m.store().SetCountDeath(0);
    m.StartPlaying();
    m.Advance(0.5);
    ASSERT_TRUE(m.player().gameObject().activeSelf());
    m.gc().GameOver(1);
    EXPECT_TRUE(m.gc().isGameOver);
    EXPECT_FALSE(m.gc().isStarted);
    EXPECT_EQ(m.store().CountDeath(), 1);

    // The match flags and the death count change inside the GameOver call, but the rig dies only
    // on the second frame, so 0.01 s must still find it alive.
    m.Step(1);
    EXPECT_FALSE(m.gc().dorlakController->isDie);
    m.Step(1); // 0.02 s: the rig dies
    EXPECT_TRUE(m.gc().dorlakController->isDie);

    // Two frames have already run: 0.02 + 5.47 = 5.49 s, the last frame before the result screen.
    m.Advance(5.5 - 0.03);
    EXPECT_FALSE(Result(m).isOpened);
    EXPECT_EQ(m.Interstitials(), 0);
    m.Step(1); // 5.5 s
    EXPECT_TRUE(Result(m).isOpened);
    EXPECT_EQ(Result(m).countMatchShowAds, 1);
    EXPECT_EQ(m.Interstitials(), 1);
    EXPECT_FALSE(m.match.hud->isOpened);
    EXPECT_EQ(m.SpawnedEnemies(), 0u) << "hideEnemy and the container sweep pool every enemy";
    EXPECT_TRUE(m.scene().find<FormSelectMap>()->bgMap->activeSelf());
    EXPECT_TRUE(m.player().gameObject().activeSelf());
    m.Advance(0.99);
    EXPECT_TRUE(m.player().gameObject().activeSelf());
    m.Step(1); // 1 s after the result: the figure is hidden
    EXPECT_FALSE(m.player().gameObject().activeSelf());

    // The long wait gives a repeated opening or a second ad time to appear; the counts must still
    // be 1 after it.
    m.Advance(10);
    EXPECT_EQ(m.Interstitials(), 1) << "one interstitial per match";
    EXPECT_EQ(Result(m).CountCalls("Open score=0 coins=0"), 1);
    EXPECT_EQ(m.gc().matchesFinished(), 1);
}

// Three calls land in the same frame, the last with a different argument, and only the first may
// count. The 8 s wait outlasts the 5.5 s end routine, so a second routine started by a later call
// would show up as a second interstitial.
TEST(GameOver, ASecondLandedShotIsIgnored) {
    MatchWorld m;
    m.store().SetCountDeath(0);
    m.StartPlaying();
    m.gc().GameOver(1);
    m.gc().GameOver(1);
    m.gc().GameOver(0);
    EXPECT_EQ(m.store().CountDeath(), 1);
    m.Advance(8);
    EXPECT_EQ(m.Interstitials(), 1);
}

// The try flags have to be set before StartPlaying, because a normal match is added to MatchPlayed
// when play starts. The death count is read straight after GameOver, the point where a normal
// match already shows 1.
TEST(GameOver, ATryAGunMatchCountsNothing) {
    MatchWorld m;
    m.store().SetCountDeath(0);
    m.store().SetMatchPlayed(0);
    m.store().SetEnemiesKilled(0);
    m.gc().isModeTry = true;
    m.gc().idGunTry = 3;
    m.StartPlaying();
    EXPECT_EQ(m.store().MatchPlayed(), 0);
    m.gc().GameOver(1);
    EXPECT_EQ(m.store().CountDeath(), 0);
}

// The value of idHudTry picks the way back: 1 leads to FormSelectGun, 0 to FormShop. Both take the
// same 5.5 s as a normal end but bypass the result screen, and the loading cover stays up while
// the tried gun is selected and its popup opens.
TEST(GameOver, ATryAGunMatchReturnsToTheShopOrTheGunScreenWithTheGunsBuyPopup) {
    for (int hud : {0, 1}) {
        MatchWorld m;
        m.gc().isModeTry = true;
        m.gc().idGunTry = 7;
        m.gc().idHudTry = hud;
        m.StartPlaying();
        m.gc().coinEarned = 15;
        // Read before the end, since the reset raises the number; a second reset would give match
        // + 2 and fail.
        const int match = m.gc().matchNumber();
        m.gc().GameOver(1);
        m.Advance(5.5);
        EXPECT_EQ(m.gc().matchNumber(), match + 1) << "the try match is reset once, hud " << hud;
        auto& popup = *m.scene().find<PopupBuyCostume>();
        EXPECT_FALSE(Result(m).isOpened) << "hud " << hud;
        EXPECT_EQ(Result(m).CountCalls("Open"), 0);
        EXPECT_TRUE(popup.objLoadingTry->activeSelf());
        EXPECT_FALSE(m.gc().isModeTry) << "the try match resets itself";
        EXPECT_EQ(m.gc().coinEarned, 0) << "a try-a-gun match pays nothing";
        EXPECT_EQ(m.Interstitials(), 1);
        EXPECT_TRUE(m.hub().bg->activeSelf());
        // The casts give both branches the common type FormBase&, which the conditional needs
        // because the two forms are different classes.
        FormBase& screen = hud == 1 ? static_cast<FormBase&>(*m.scene().find<FormSelectGun>())
                                    : static_cast<FormBase&>(*m.scene().find<FormShop>());
        // A lambda, so that the field is read afresh on each call: the selection must differ from
        // 7 when the screen opens and be 7 by 0.24 s later.
        auto selectedGun = [&] { return hud == 1 ? m.scene().find<FormSelectGun>()->idSelect : m.scene().find<FormShop>()->idGun; };
        EXPECT_EQ(screen.CountCalls("Open"), 1) << "hud " << hud;
        EXPECT_NE(selectedGun(), 7);
        EXPECT_FALSE(popup.isOpened);
        m.Advance(0.24);
        EXPECT_EQ(selectedGun(), 7) << "hud " << hud;
        EXPECT_TRUE(popup.isOpened) << "the buy popup offers the tried gun, hud " << hud;
        // 0.24 + 0.77 = 1.01 s after the screen opened, by which time both the loading cover and
        // the player's figure are hidden.
        m.Advance(0.77);
        EXPECT_FALSE(popup.objLoadingTry->activeSelf());
        EXPECT_FALSE(m.player().gameObject().activeSelf());
    }
}

TEST(Pause, PausingFreezesTheEnemiesAndResumingSendsResumeHalfASecondLater) {
    MatchWorld m;
    m.StartPlaying();
    m.Advance(0.45);
    // idrdTut holds the position picked for the first scoring enemy, so it also finds that enemy;
    // the assertion below stops the test before a null enemy is dereferenced.
    const int p = m.gc().idrdTut;
    ASSERT_NE(m.enemy(p), nullptr);
    const float timePlay = m.gc().timePlay;

    m.gc().PauseGame(true);
    EXPECT_TRUE(m.gc().isPause);
    EXPECT_TRUE(Pause(m).isOpened);
    EXPECT_EQ(m.enemy(p)->skeletonAni->timeScale, 0);
    m.Advance(2);
    EXPECT_FLOAT_EQ(m.gc().timePlay, timePlay) << "the match clock stops";

    m.gc().PauseGame(false);
    EXPECT_FALSE(m.gc().isPause);
    EXPECT_FALSE(Pause(m).isOpened) << "the pause screen closes at once";
    // 49 frames are 0.49 s: the pause flag and screen are already cleared, yet the enemy stays
    // frozen until the 50th frame.
    m.Step(49);
    EXPECT_EQ(m.enemy(p)->skeletonAni->timeScale, 0);
    m.Step(1);
    EXPECT_EQ(m.enemy(p)->skeletonAni->timeScale, 1) << "resumeGame 0.5 s after the button";
    EXPECT_EQ(m.ClipPlays("gun_tap_00"), 2) << "each pause button clicks";
}

// Each block has a fresh world, so one refusal can't hide another. The second sets isMissed by
// hand in place of playing three misses.
TEST(Pause, IgnoredDuringTheIntroAfterTheThirdMissAndAfterTheEnd) {
    {
        MatchWorld m;
        m.StartIntroAndWait();
        m.gc().PauseGame(true);
        EXPECT_FALSE(m.gc().isPause);
    }
    {
        MatchWorld m;
        m.StartPlaying();
        m.gc().isMissed = true;
        m.gc().PauseGame(true);
        EXPECT_FALSE(m.gc().isPause);
    }
    {
        MatchWorld m;
        m.StartPlaying();
        m.gc().GameOver(1);
        m.gc().PauseGame(true);
        EXPECT_FALSE(m.gc().isPause);
    }
}

// The pause flag does not depend on isStarted, but the pause screen and the freeze do. Code that
// reads isPause alone can't conclude that enemies are frozen.
TEST(Pause, OncePlayHasStoppedAPauseSetsTheFlagButFreezesNothing) {
    MatchWorld m;
    m.StartPlaying();
    m.gc().isStarted = false; // after the third miss's window has closed
    m.gc().PauseGame(true);
    EXPECT_TRUE(m.gc().isPause);
    EXPECT_FALSE(Pause(m).isOpened);
    EXPECT_FALSE(m.gc().enemiesFrozen());
}

// No time passes after OutGame, so everything checked here must happen within the call, including
// the interstitial. Unlike ResetGame, which keeps coinEarned, quitting sets it to 0.
TEST(Quit, OutGameDropsTheCoinsResetsAndGoesToTheMenu) {
    MatchWorld m;
    m.StartPlaying();
    m.gc().coinEarned = 25;
    m.gc().score = 40;
    m.gc().PauseGame(true);
    m.gc().OutGame();
    EXPECT_EQ(m.gc().coinEarned, 0);
    EXPECT_EQ(m.gc().score, 0);
    EXPECT_FALSE(m.gc().isPause);
    EXPECT_FALSE(m.gc().isIntroed);
    EXPECT_FALSE(m.player().gameObject().activeSelf());
    EXPECT_TRUE(m.hub().bg->activeSelf());
    EXPECT_FALSE(m.match.hud->isOpened);
    EXPECT_FALSE(m.match.hud->obj_Start->activeSelf());
    EXPECT_TRUE(m.scene().find<FormMenu>()->isOpened);
    EXPECT_FALSE(Pause(m).isOpened);
    EXPECT_EQ(m.Interstitials(), 1);
}

TEST(Reset, ResetGameClearsTheMatchAndKeepsThePacingState) {
    MatchWorld m;
    m.StartPlaying();
    m.Advance(1);
    auto& gc = m.gc();
    // These numbers all differ from what a reset writes, so a field that is left alone can be told
    // from one that is restored: maxTimeDebug must go from 60 to 15, while timeSpawn must stay at
    // 0.7.
    gc.score = 120;
    gc.killed = 30;
    gc.timePlay = 47;
    gc.maxTimeDebug = 60;
    gc.timeShootEnemy = 0.3f;
    gc.countMiss = 2;
    gc.coinEarned = 10;
    gc.timeSpawn = 0.7f;
    gc.timeRun = 0.2f;
    gc.timeSpawnEnemy = 1.9f;
    gc.isPos3 = true;
    gc.click[4] = true;
    m.scene().find<FormSaveMe>()->gemReborn = 2.5f;
    gc.ResetGame();

    EXPECT_FALSE(gc.isIntroed);
    EXPECT_FALSE(gc.isStarted);
    EXPECT_FALSE(gc.isMissed);
    EXPECT_FALSE(gc.isGameOver);
    EXPECT_FALSE(gc.isModeTry);
    EXPECT_EQ(gc.score, 0);
    EXPECT_EQ(gc.killed, 0);
    EXPECT_EQ(gc.timePlay, 0);
    EXPECT_EQ(gc.maxTimeDebug, 15);
    EXPECT_FLOAT_EQ(gc.timeShootEnemy, 0.5f);
    EXPECT_EQ(gc.countMiss, 0);
    EXPECT_FALSE(gc.isPos3);
    EXPECT_FALSE(gc.click[4]);
    EXPECT_EQ(gc.txt_Score->text, "0");
    EXPECT_FLOAT_EQ(m.scene().find<FormSaveMe>()->gemReborn, 0.5f);
    for (const auto& mark : gc.lst_ImgHealth) EXPECT_EQ(mark->color, (plat::Color{1, 1, 1, 1}));
    // The spawners let go of their enemies during the call itself, before any time has passed.
    for (int p = 0; p < 6; ++p) {
        EXPECT_FALSE(m.spawner(p).OnActive);
        EXPECT_FALSE(m.spawner(p).isSpawned);
        EXPECT_EQ(m.spawner(p).objEnemyOpen.get(), nullptr);
        EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, 3);
    }
    // Kept across matches.
    EXPECT_EQ(gc.coinEarned, 10);
    EXPECT_FLOAT_EQ(gc.timeSpawn, 0.7f);
    EXPECT_FLOAT_EQ(gc.timeRun, 0.2f);
    EXPECT_FLOAT_EQ(gc.timeSpawnEnemy, 1.9f);
    // Enemies released by the reset still need time to die and return to the pool, so the count is
    // taken only after settling.
    m.Settle();
    EXPECT_EQ(m.SpawnedEnemies(), 0u) << "the held enemies died and went back to the pool";
}

// A revive continues the match where ResetGame would start it over: score, kills, coins and the
// difficulty values survive, while the misses go from 3 back to 0 and each spawner's TimeSpawn
// returns to 3.
TEST(Revive, RebornCharKeepsScoreAndRampAndGivesThreeNewMisses) {
    MatchWorld m;
    m.StartPlaying();
    m.gc().score = 55;
    m.gc().killed = 12;
    m.gc().coinEarned = 10;
    m.gc().timePlay = 31;
    m.gc().maxTimeDebug = 45;
    m.gc().timeShootEnemy = 0.4f;
    m.gc().countMiss = 3;
    m.gc().GameOver(1);
    // The revive comes 1 s after the end, well before the result screen is due at 5.5 s.
    m.Advance(1);
    m.gc().RebornChar();
    EXPECT_EQ(m.SpawnedEnemies(), 0u) << "hideEnemy at once";
    m.Advance(0.3);
    EXPECT_TRUE(m.gc().isStarted);
    EXPECT_FALSE(m.gc().isGameOver);
    EXPECT_EQ(m.gc().countMiss, 0);
    EXPECT_TRUE(m.player().gameObject().activeSelf());
    EXPECT_TRUE(m.player().afterimage);
    // One play comes from the intro and one from the revive.
    EXPECT_EQ(m.ClipPlays("effect"), 2);
    EXPECT_EQ(m.gc().score, 55);
    EXPECT_EQ(m.gc().killed, 12);
    EXPECT_EQ(m.gc().coinEarned, 10);
    EXPECT_EQ(m.gc().maxTimeDebug, 45);
    EXPECT_FLOAT_EQ(m.gc().timeShootEnemy, 0.4f);
    for (int p = 0; p < 6; ++p) EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, 3);
}

// RebornChar has to lift the guard that makes GameOver ignore repeated calls, or the second end
// would do nothing. Each end shows its own interstitial, so the total reaches 2 although no new
// match was started.
TEST(Revive, TheRevivedMatchCanEndAgainWithItsOwnResultScreen) {
    MatchWorld m;
    m.StartPlaying();
    m.gc().GameOver(1);
    m.Advance(5.6);
    EXPECT_EQ(m.Interstitials(), 1);
    // Closed by hand, so that isOpened at the end proves a second opening.
    Result(m).Close();
    m.gc().RebornChar();
    m.Advance(0.5);
    m.gc().GameOver(1);
    m.Advance(5.6);
    EXPECT_EQ(m.Interstitials(), 2);
    EXPECT_TRUE(Result(m).isOpened);
}

// ShowSaveMe is called without GameOver first, so the six seconds count from this call: closed at
// 5.99 s, open one frame later.
TEST(Revive, ShowSaveMeHidesTheFigureAndOpensTheOfferAfterSixSeconds) {
    MatchWorld m;
    m.StartPlaying();
    m.gc().ShowSaveMe();
    m.Advance(5.99);
    EXPECT_FALSE(m.scene().find<FormSaveMe>()->isOpened);
    m.Step(1);
    EXPECT_TRUE(m.scene().find<FormSaveMe>()->isOpened);
    EXPECT_FALSE(m.player().gameObject().activeSelf());
}

TEST(Prompts, RateEveryFourthMatchUntilRatedAndDownloadEveryThird) {
    MatchWorld m;
    auto* rate = m.scene().find<FormRate>();
    auto* download = m.scene().find<FormDownload>();
    CC_Interface::Current->PushEnable = 1;
    // Zero is in neither set although it divides evenly by 3 and 4: no prompt may open before a
    // match has been played. At 12 both are due together. A set's count is 0 or 1, so it serves
    // directly as the expected number of openings.
    const std::set<int> rateAt = {4, 8, 12}, downloadAt = {3, 6, 9, 12};
    for (int played = 0; played <= 12; ++played) {
        m.store().SetMatchPlayed(played);
        rate->calls.clear();
        download->calls.clear();
        m.gc().CheckShowRate();
        m.gc().CheckShowDownload();
        EXPECT_EQ(rate->CountCalls("Open"), static_cast<int>(rateAt.count(played))) << played;
        EXPECT_EQ(download->CountCalls("Open"), static_cast<int>(downloadAt.count(played))) << played;
        // Both forms are marked closed by hand, so that no round begins with a prompt left open by
        // the one before.
        rate->isOpened = download->isOpened = false;
    }
    plat::PlayerPrefs::SetInt("RateFreeCoin", 1);
    plat::PlayerPrefs::SetInt("push", 1);
    // 12 is used again because both prompts opened there in the loop; now the stored keys alone
    // must hold them back.
    m.store().SetMatchPlayed(12);
    rate->calls.clear();
    download->calls.clear();
    m.gc().CheckShowRate();
    m.gc().CheckShowDownload();
    EXPECT_EQ(rate->CountCalls("Open"), 0);
    EXPECT_EQ(download->CountCalls("Open"), 0);

    CC_Interface::Current->PushEnable = 0;
    m.gc().CheckShowDownload();
    // The default of 7 tells a stored 0 apart from a missing key, which would read as 7.
    EXPECT_EQ(plat::PlayerPrefs::GetInt("push", 7), 0) << "without the remote switch the key is cleared";
    EXPECT_EQ(download->CountCalls("Open"), 0);
}

} // namespace
} // namespace match_test
