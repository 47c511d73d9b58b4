// The rules this match keeps beyond the plain flow: every match ends, pauses never leak, a
// position belongs to the enemy holding it, end routines and delayed spawns stay with their own
// match, try-a-gun matches pay nothing, and ids outside the tables mean "none".
#include <gtest/gtest.h>

#include "match_world.hpp"
#include "platform/core/log.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_pause.hpp"

namespace match_test {
namespace {

// Scoring play runs, nobody is on the field and the clock sends nothing.
struct Playing : MatchWorld {
    Playing() {
        StartPlayingOnEmptyField();
        // StartPlayingOnEmptyField leaves timeShootEnemy at 100 so that nobody fires while the
        // field is being cleared. Setting 0.5 afterwards lets an enemy placed by a test aim and
        // shoot soon; tests that need a quiet enemy put 100 back before placing one.
        gc().timeShootEnemy = 0.5f;
    }
};

// Three taps on the empty position 0 are three misses, and the third sets off the follow-ups. Both
// are scripted as thieves, so no shot can end the match and the deadline has to do it.
TEST(MatchAlwaysEnds, ThreeSecondsAfterTheSecondFollowUpWithoutAShotTheMatchEndsAsAShotWould) {
    Playing m;
    m.store().SetCountDeath(0);
    m.gc().OnClickBtnTarget(0);
    m.gc().OnClickBtnTarget(0);
    // Both follow-ups turn out to be thieves, which never shoot.
    m.Script({2});
    m.gc().OnClickBtnTarget(0);
    m.Advance(0.1);
    m.Script({120}); // the first follow-up's thief draw
    m.Advance(0.15);
    ASSERT_TRUE(m.enemy(2) && m.enemy(2)->isThief);
    int frames = 0;
    while (m.gc().isMissed) {
        // The draws are scripted just before the second follow-up is sent; queued earlier, they
        // could be used up by some other draw made in between.
        if (m.gc().timeCheckMissed > 1.49f) m.Script({4, 120}); // the second's position, then its thief draw
        m.Step(), ++frames;
    }
    // The loop ends when isMissed drops, which may be before the second follow-up's spawn delay
    // has run. Position 4 may therefore still be empty here, but must hold the thief 0.05 s later.
    ASSERT_TRUE(m.enemy(4) == nullptr || m.enemy(4)->isThief);
    m.Advance(0.05);
    ASSERT_TRUE(m.enemy(4) && m.enemy(4)->isThief);
    // Counted from the end of the loop, 0.05 + 2.9 = 2.95 s is still inside the three seconds;
    // another 0.06 s makes 3.01 and the match must be over.
    m.Advance(2.9);
    EXPECT_FALSE(m.gc().isGameOver);
    m.Advance(0.06);
    EXPECT_TRUE(m.gc().isGameOver);
    EXPECT_EQ(m.store().CountDeath(), 1);
    m.Advance(5.5);
    EXPECT_TRUE(m.scene().find<FormGameOver>()->isOpened);
    EXPECT_EQ(m.Interstitials(), 1);
}

TEST(MatchAlwaysEnds, ALandedShotBeforeTheDeadlineEndsItOnce) {
    Playing m;
    m.store().SetCountDeath(0);
    m.PlaceEnemy(5); // it will aim and shoot
    for (int i = 0; i < 3; ++i) m.gc().OnClickBtnTarget(0);
    // Ten seconds cover the enemy's shot, the three-second deadline and the 5.5 s to the result
    // screen, so a second ending would show up as a count of 2 below.
    m.Advance(10);
    EXPECT_TRUE(m.gc().isGameOver);
    EXPECT_EQ(m.store().CountDeath(), 1);
    EXPECT_EQ(m.Interstitials(), 1);
}

TEST(PauseNeverLeaks, ResetAndReviveClearThePause) {
    {
        Playing m;
        m.gc().PauseGame(true);
        m.gc().ResetGame();
        EXPECT_FALSE(m.gc().isPause);
        EXPECT_FALSE(m.gc().enemiesFrozen());
    }
    {
        Playing m;
        // The flag is written directly, so the pause is already set when the match ends and the
        // revived match has to come out without it.
        m.gc().isPause = true;
        m.gc().GameOver(1);
        m.gc().RebornChar();
        EXPECT_FALSE(m.gc().isPause);
        m.Advance(0.5);
        const float before = m.gc().timePlay;
        m.Advance(1);
        EXPECT_GT(m.gc().timePlay, before) << "the revived match's clock runs";
    }
}

// A resume is sent with a delay, longer than 0.2 s and at most 0.5 s by the steps below. The
// second pause falls inside that delay, so the pending resume has to notice it when it comes due.
TEST(PauseNeverLeaks, AResumeThatFallsDueAfterAnotherPauseIsNotSent) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(1);
    m.gc().PauseGame(true);
    m.gc().PauseGame(false);
    m.Advance(0.2);
    m.gc().PauseGame(true); // paused again before the first resume is due
    m.Advance(1);
    EXPECT_EQ(m.enemy(1)->skeletonAni->timeScale, 0) << "still frozen: the stale resume was not sent";
    EXPECT_TRUE(m.scene().find<FormPause>()->isOpened);
    m.gc().PauseGame(false);
    m.Advance(0.5);
    EXPECT_EQ(m.enemy(1)->skeletonAni->timeScale, 1);
}

// Spawn delays and walk-ins keep running during a pause, so an enemy can appear after the others
// were frozen. Its arrival has to apply the freeze too, or it would move about in a paused match.
TEST(PauseNeverLeaks, AnEnemyArrivingDuringThePauseArrivesFrozenAndResumesWithTheOthers) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.gc().PauseGame(true);
    m.PlaceEnemy(3);
    ASSERT_NE(m.enemy(3), nullptr);
    EXPECT_EQ(m.enemy(3)->skeletonAni->timeScale, 0);
    m.gc().PauseGame(false);
    m.Advance(0.5);
    EXPECT_EQ(m.enemy(3)->skeletonAni->timeScale, 1);
}

TEST(PauseNeverLeaks, AnEnemyFrozenWhenItWentBackToThePoolStartsItsNextLifeRunning) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(0);
    Enemy* e = m.enemy(0);
    m.gc().PauseGame(true);
    // The enemy leaves the field while its timeScale is 0, so the resume that follows no longer
    // finds it there. The pool then hands out the same object for position 2, and that new life
    // must start at timeScale 1.
    m.scene().bus().Send("hideEnemy");
    m.gc().PauseGame(false);
    m.Advance(0.6);
    m.PlaceEnemy(2);
    EXPECT_EQ(m.enemy(2), e);
    EXPECT_EQ(e->skeletonAni->timeScale, 1);
}

TEST(PositionBelongsToItsEnemy, AnEnemyShotOnItsWayInNeverMakesThePositionShootable) {
    Playing m;
    // OnActive is what makes a position shootable. Setting it by hand lets the tap hit an enemy
    // that is still walking, since three frames after the send the 0.1 s walk-in is not over.
    m.spawner(1).OnActive = true; // a thief fled from here: the walking enemy can be shot at once
    m.SendEnemy(1);
    m.Step(3);
    Enemy* e = m.enemy(1);
    ASSERT_NE(e, nullptr);
    const float x = e->transform().position().x;
    m.gc().OnClickBtnTarget(1);
    m.Advance(0.2);
    EXPECT_FALSE(m.spawner(1).OnActive) << "the walk's end does not re-arm the position";
    EXPECT_FLOAT_EQ(e->transform().position().x, x) << "the walk-in stopped where it was shot";
    EXPECT_FALSE(e->isActive);
}

TEST(PositionBelongsToItsEnemy, ADyingEnemyNeverAimsOrShoots) {
    Playing m;
    m.PlaceEnemy(4);
    // 0.6 s is past the 0.5 s timeShootEnemy, so the shot is already under way when the enemy is
    // hit. The three seconds afterwards would be ample for it to land if dying did not cancel it.
    m.Advance(0.6); // aiming
    ASSERT_TRUE(m.enemy(4)->isShoot);
    m.gc().OnClickBtnTarget(4);
    m.Advance(3);
    EXPECT_FALSE(m.gc().isGameOver);
}

// Two enemies use position 2 while the first is still dying. When that death completes it must
// compare the holder with itself before releasing the position, otherwise the fresh enemy would be
// left standing on a position that counts as free.
TEST(PositionBelongsToItsEnemy, ADeathClearsOnlyTheHoldOfTheEnemyThatDied) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(2);
    Enemy* old = m.enemy(2);
    m.gc().ResetGame(); // the old enemy dies, the position is free at once
    m.gc().isIntroed = true;
    m.PlaceEnemy(2);
    Enemy* fresh = m.enemy(2);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, old);
    m.Advance(1); // the old death completes
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_EQ(m.enemy(2), fresh);
    EXPECT_TRUE(m.spawner(2).OnActive);
}

TEST(PositionBelongsToItsEnemy, ADelayedSpawnFindingADyingHolderDoesNothing) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.spawner(0).TimeSpawn = 0.01f;
    m.Script({0});
    m.scene().bus().Send("SpawnEnemy", "0");
    // Each routine keeps the delay that was set when it was sent, so changing TimeSpawn here does
    // not move the first one. The first places its enemy after 0.01 s, while the second comes due
    // at 0.3 s, between the checks at 0.12 and 0.37 s.
    m.spawner(0).TimeSpawn = 0.3f;
    m.scene().bus().Send("SpawnEnemy", "0"); // a second routine, before the first has placed anyone
    m.Advance(0.12);
    Enemy* e = m.enemy(0);
    ASSERT_NE(e, nullptr);
    m.gc().OnClickBtnTarget(0);
    ASSERT_TRUE(e->isDie);
    m.Advance(0.25); // the second routine comes due while the enemy dies
    EXPECT_FALSE(m.spawner(0).OnActive);
    m.Advance(1);
    EXPECT_EQ(m.enemy(0), nullptr);
    EXPECT_EQ(m.SpawnedEnemies(), 0u);
}

TEST(PositionBelongsToItsEnemy, AnEnemyRecalledByHideEnemyLetsGoOfItsPosition) {
    Playing m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(5);
    m.scene().bus().Send("hideEnemy");
    // No time passes between the recall and this check: the position has to be free at once, not
    // after a death animation.
    EXPECT_EQ(m.enemy(5), nullptr);
}

// The intro has not been started, so a tap that counted here would begin scoring play without an
// intro enemy. The position also stays shootable, because nothing was hit.
TEST(IntroTap, AShootablePositionWithNobodyOnItDoesNothing) {
    MatchWorld m;
    m.spawner(3).OnActive = true;
    m.gc().OnClickBtnTarget(3);
    EXPECT_FALSE(m.gc().isIntroed);
    EXPECT_FALSE(m.gc().isStarted);
    EXPECT_TRUE(m.spawner(3).OnActive);
}

// GameOver already starts an end routine, so the two direct calls make three for one match. The
// first to come due opens the result and counts the match; the one at 6 s runs after the result
// was closed and must leave it closed.
TEST(EndRoutineOnce, ASecondStartForTheSameMatchOnlyCleansUp) {
    Playing m;
    m.gc().GameOver(1);
    m.gc().ShowPopUpGameOver(6);
    m.gc().ShowPopUpGameOver(5.5f);
    m.Advance(5.5);
    auto& result = *m.scene().find<FormGameOver>();
    EXPECT_TRUE(result.isOpened);
    EXPECT_EQ(m.Interstitials(), 1);
    result.Close();
    m.Advance(1);
    EXPECT_FALSE(result.isOpened) << "the later run does not reopen the result screen";
    EXPECT_EQ(m.Interstitials(), 1);
    EXPECT_EQ(result.countMatchShowAds, 1);
    EXPECT_EQ(m.gc().matchesFinished(), 1);
}

// The leftover routine is due at 7 s. The reset happens at 5.5 + 0.5 = 6 s and the new intro runs
// until 7.21 s, so both that routine and the pending hiding of the figure come due inside the new
// match.
TEST(EndRoutineOnce, ARoutineOfAnEndedMatchNeverTouchesTheNextOne) {
    Playing m;
    m.gc().GameOver(1);
    m.gc().ShowPopUpGameOver(7); // would come due in the next match
    m.Advance(5.5);
    m.Advance(0.5); // the figure would be hidden 1 s after the result opened
    m.gc().ResetGame();
    m.gc().StartIntro();
    m.Advance(1.21);
    EXPECT_TRUE(m.player().gameObject().activeSelf()) << "the old routine's hiding is not the new match's";
    EXPECT_EQ(m.playerAnimation(), "Idle") << "shown afresh: out of the last match's death pose";
    EXPECT_TRUE(m.match.hud->isOpened);
    EXPECT_EQ(m.Interstitials(), 1);
    EXPECT_FALSE(m.gc().isIntroed);
    const int p = m.gc().idrdTut;
    EXPECT_NE(m.enemy(p), nullptr) << "the intro enemy stays";
}

TEST(TryAGun, ThiefCoinsOfATryAGunMatchAreDropped) {
    Playing m;
    m.gc().isModeTry = true;
    m.gc().coinEarned = 0;
    m.Script({120});
    // SendEnemy is not used here because it scripts a thief draw of 0, which would replace the 120
    // and bring a normal enemy.
    m.spawner(2).TimeSpawn = 0.01f;
    m.scene().bus().Send("SpawnEnemy", "2");
    m.Advance(0.12);
    m.gc().OnClickBtnTarget(2);
    // The coins are still added during play; they are dropped by the time the end routine has run,
    // which is why the zero is checked 5.5 s after GameOver.
    EXPECT_EQ(m.gc().coinEarned, 5);
    m.gc().GameOver(1);
    m.Advance(5.5);
    EXPECT_EQ(m.gc().coinEarned, 0);
}

TEST(OutsideTheTables, AGunIdOutsideTheTableMeansNoGunWithOneLogLine) {
    MatchWorld m;
    m.store().SetIdGun(25);
    // The capture starts before the intro, where the gun id is read. The intro shows both the
    // player and an enemy, yet the id may be reported just once.
    plat::LogCapture log;
    m.StartIntroAndWait();
    int lines = 0;
    for (const auto& e : log.Entries())
        if (e.text.find("gun id 25") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(m.gc().idGunInGame, 25);
    const int p = m.gc().idrdTut;
    plat::Skeleton& figure = m.enemy(p)->skeletonAni->skeleton();
    EXPECT_EQ(figure.GetAttachment("Sung_dai"), "");
    EXPECT_EQ(figure.GetAttachment("Sung_ngan"), "");
    // The count is taken after the intro, so sounds played up to here do not matter and an
    // increase could come from PlaySoundGun alone.
    const size_t sounds = m.AudioHistory().size();
    m.gc().PlaySoundGun(0);
    EXPECT_EQ(m.AudioHistory().size(), sounds) << "no shot sound";
    const int uses = m.store().TimesUseDesertEagles();
    m.gc().OnClickBtnTarget(p);
    EXPECT_TRUE(m.gc().isStarted);
    EXPECT_EQ(m.store().TimesUseDesertEagles(), uses) << "no gun counter";
}

// The spawn is due at 0.5 s and the match is left at 0.2 s, so the further second runs well past
// the due time. Both ways out are tried, the quit from a paused match.
TEST(DelayedSpawnsStayWithTheirMatch, ASpawnStartedBeforeAResetOrAQuitPlacesNothing) {
    for (bool quit : {false, true}) {
        Playing m;
        m.SendEnemy(3, 0.5f);
        m.Advance(0.2);
        if (quit) {
            m.gc().PauseGame(true);
            m.gc().OutGame();
        } else {
            m.gc().ResetGame();
        }
        m.Advance(1);
        EXPECT_EQ(m.enemy(3), nullptr) << (quit ? "quit" : "reset");
        EXPECT_EQ(m.SpawnedEnemies(), 0u) << (quit ? "quit" : "reset");
    }
}

} // namespace
} // namespace match_test
