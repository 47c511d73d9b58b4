// Taps on the target positions: hits and their points, coins and kills, misses and the third
// miss, the shot sounds, and the pairing of two taps into one two-handed shot.
#include <gtest/gtest.h>

#include <climits>

#include "core/achievement.hpp"
#include "match/match_effects.hpp"
#include "match_world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_tutorial.hpp"

namespace match_test {
namespace {

// Scoring play runs, the clock sends nothing and enemies never aim.
struct Playing : MatchWorld {
    Playing() { StartPlayingOnEmptyField(); }
    // Sets the reaction time on the enemy directly, so the points do not depend on how long it
    // stood. Settle lets time pass after the tap before another call reuses the position. The
    // result is a difference, so several kills can share one match.
    int hitsWorth(float reaction, int p = 0) {
        PlaceEnemy(p);
        enemy(p)->timeMakeScore = reaction;
        const int before = gc().score;
        gc().OnClickBtnTarget(p);
        Settle(1);
        return gc().score - before;
    }
};

// Each upper bound still belongs to the better band: 0.4 pays 4 and 0.41 pays 3, 0.7 pays 3 and
// 0.71 pays 2, 1.0 pays 2 and 1.01 pays 1.
TEST(Hit, PointsByReactionTime) {
    const std::pair<float, int> cases[] = {{0, 4},    {0.2f, 4}, {0.4f, 4}, {0.41f, 3}, {0.7f, 3},
                                           {0.71f, 2}, {1.0f, 2}, {1.01f, 1}, {1.21f, 1}};
    Playing m;
    for (const auto& [reaction, points] : cases) EXPECT_EQ(m.hitsWorth(reaction), points) << "reaction " << reaction;
}

// No step runs between the tap and the checks, so the counts, the freed spawner and the score
// label all have to change within the tap itself.
TEST(Hit, AKillCountsDiesShowsItsPointsAndTheScore) {
    Playing m;
    m.store().SetEnemiesKilled(7);
    m.PlaceEnemy(4);
    Enemy* e = m.enemy(4);
    m.gc().OnClickBtnTarget(4);
    EXPECT_EQ(m.gc().killed, 1);
    EXPECT_EQ(m.store().EnemiesKilled(), 8);
    EXPECT_TRUE(e->isDie);
    EXPECT_FALSE(m.spawner(4).OnActive);
    EXPECT_EQ(m.gc().txt_Score->text, std::to_string(m.gc().score));
    EXPECT_EQ(m.gc().idClick, 4);
    EXPECT_EQ(m.scene().pool().SpawnedCount("PointText4"), 1u);
}

TEST(Hit, ATapWhereTheSpawnerIsGoneCountsNeitherHitNorMiss) {
    Playing m;
    m.PlaceEnemy(2);
    m.scene().Destroy(m.spawner(2).gameObject());
    m.Step();
    const int score = m.gc().score, misses = m.gc().countMiss;
    m.gc().OnClickBtnTarget(2);
    EXPECT_EQ(m.gc().score, score);
    EXPECT_EQ(m.gc().countMiss, misses);
    EXPECT_EQ(m.gc().killed, 0);
}

// The kill is worth 4 but only 1 fits below INT_MAX, so the score is capped instead of
// overflowing; both kill counters start full and must not move.
TEST(Hit, TheScoreAndTheKillCountStayAtTheLargestValue) {
    Playing m;
    m.store().SetEnemiesKilled(INT_MAX);
    m.gc().score = INT_MAX - 1;
    m.gc().killed = INT_MAX;
    m.PlaceEnemy(2);
    m.enemy(2)->timeMakeScore = 0; // worth 4 points
    m.gc().OnClickBtnTarget(2);
    EXPECT_EQ(m.gc().score, INT_MAX);
    EXPECT_EQ(m.gc().killed, INT_MAX);
    EXPECT_EQ(m.store().EnemiesKilled(), INT_MAX);
}

// scoreCurrent acts as the next mark. The first kill takes 97 to 101, pays 10 coins and moves the
// mark to 200, so 105 pays nothing; 198 becomes 202, pays again and moves it to 300.
TEST(Hit, TheHundredBonusPaysOncePerHundred) {
    Playing m;
    m.gc().score = 97;
    m.gc().scoreCurrent = 0;
    EXPECT_EQ(m.hitsWorth(0), 4);
    EXPECT_EQ(m.gc().score, 101);
    EXPECT_EQ(m.gc().coinEarned, 10);
    EXPECT_EQ(m.gc().scoreCurrent, 200);
    // The coin text may have gone back to the pool during the settling, so spawned and free ones
    // are added up.
    EXPECT_EQ(m.scene().pool().SpawnedCount("CoinText") + m.scene().pool().FreeCount("CoinText"), 1u);
    m.hitsWorth(0); // 105: no second bonus in the same hundred
    EXPECT_EQ(m.gc().coinEarned, 10);
    m.gc().score = 198;
    m.hitsWorth(0); // 202
    EXPECT_EQ(m.gc().coinEarned, 20);
    EXPECT_EQ(m.gc().scoreCurrent, 300);
    EXPECT_EQ(m.ClipPlays("dropCoinThief"), 2);
}

// A kill gives at most 4 points, so a score that crosses a hundred from 99 or less lands no higher
// than 3 above it. 101 is within that range and pays; 104 is not, although the mark is still at
// 100.
TEST(Hit, TheHundredBonusNeedsTheScoreAtMostThreeAboveTheHundred) {
    Playing m;
    m.gc().score = 100;
    m.gc().scoreCurrent = 100;
    m.hitsWorth(1.5f); // 101
    EXPECT_EQ(m.gc().coinEarned, 10);
    Playing n;
    n.gc().score = 103;
    n.gc().scoreCurrent = 100;
    n.hitsWorth(1.5f); // 104
    EXPECT_EQ(n.gc().coinEarned, 0);
}

TEST(Hit, ScoreAchievementsAreRevealedOnEveryKillAboveTheirMarks) {
    Playing m;
    auto& table = AchievementData::instance->lst;
    ASSERT_GT(table.size(), 35u);
    // 1999 plus 4 makes 2003, enough for rows 33 and 34 in one kill but not for 35. The mark at
    // 2100 keeps the hundred bonus out of the way.
    m.gc().score = 1999;
    m.gc().scoreCurrent = 2100;
    m.hitsWorth(0);
    EXPECT_EQ(table[33]->IsRevaled(), 1);
    EXPECT_EQ(table[34]->IsRevaled(), 1);
    EXPECT_EQ(table[35]->IsRevaled(), 0);
}

TEST(Hit, AThiefPaysFiveCoinsAndNoPoints) {
    Playing m;
    m.Script({120});
    m.spawner(2).TimeSpawn = 0.01f;
    m.scene().bus().Send("SpawnEnemy", "2");
    m.Advance(0.12);
    ASSERT_TRUE(m.enemy(2)->isThief);
    m.gc().OnClickBtnTarget(2);
    EXPECT_EQ(m.gc().coinEarned, 5);
    EXPECT_EQ(m.gc().score, 0);
    EXPECT_EQ(m.gc().killed, 0);
    EXPECT_EQ(m.ClipPlays("dropCoinThief"), 1);
    auto* coins = m.gc().objcharText->Find("CoinText");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<plat::Text>()->text, "You get 5 coins!");
}

// The spawner's flag stays set after the thief has gone, which leaves a position marked active
// with no enemy. The tap must clear the flag without paying coins or charging a miss.
TEST(Hit, APositionAFledThiefLeftOnlyPlaysTheShotAndClears) {
    Playing m;
    m.Script({120});
    m.spawner(1).TimeSpawn = 0.01f;
    m.scene().bus().Send("SpawnEnemy", "1");
    m.Advance(1.5); // stood 1.2 s and fled
    ASSERT_EQ(m.enemy(1), nullptr);
    ASSERT_TRUE(m.spawner(1).OnActive);
    const int shots = m.ClipPlays("gun_tap_00");
    m.gc().OnClickBtnTarget(1);
    EXPECT_FALSE(m.spawner(1).OnActive);
    EXPECT_EQ(m.gc().countMiss, 0);
    EXPECT_EQ(m.gc().coinEarned, 0);
    EXPECT_EQ(m.ClipPlays("gun_tap_00"), shots + 1);
}

// The flag left set makes the tap count although the enemy is still walking in. With the flag
// clear the same tap is a miss, as the next test shows at position 5.
TEST(Hit, AnEnemyWalkingIntoAFledThiefsPositionCanBeShotAtOnceForFourPoints) {
    Playing m;
    m.spawner(1).OnActive = true; // a thief fled from here
    m.SendEnemy(1);
    m.Step(2); // taken from the pool, still walking
    ASSERT_NE(m.enemy(1), nullptr);
    ASSERT_FALSE(m.enemy(1)->isActive);
    m.gc().OnClickBtnTarget(1);
    EXPECT_EQ(m.gc().score, 4);
    EXPECT_EQ(m.gc().killed, 1);
}

TEST(Miss, TapsOnEmptyOrDyingPositionsAreMisses) {
    Playing m;
    m.gc().OnClickBtnTarget(3);
    EXPECT_EQ(m.gc().countMiss, 1);
    EXPECT_EQ(m.ClipPlays("miss"), 1);
    EXPECT_EQ(m.gc().lst_ImgHealth[0]->color, (plat::Color{1, 0, 0, 1}));
    EXPECT_EQ(m.gc().lst_ImgHealth[1]->color, (plat::Color{1, 1, 1, 1}));
    EXPECT_EQ(m.scene().pool().SpawnedCount("MissMark"), 1u);

    m.SendEnemy(5);
    m.Step(2); // still walking in
    m.gc().OnClickBtnTarget(5);
    EXPECT_EQ(m.gc().countMiss, 2);
    EXPECT_EQ(m.gc().killed, 0);
}

// Counted from the third miss, the first follow-up has a 0.2 s delay and is there by 0.31 s; the
// second is sent at 1.5 s with a 0.01 s delay. Taps stay dead throughout, even after isMissed
// falls back to false.
TEST(Miss, TheThirdMissStopsShootingAndSendsTwoEnemiesToFireTheEndingShot) {
    Playing m;
    m.gc().timeShootEnemy = 0.5f;
    m.gc().OnClickBtnTarget(0);
    m.gc().OnClickBtnTarget(0);
    // Scripted only now, so that the two earlier taps cannot use up the draw meant for the third.
    m.Script({4}); // the first follow-up's position
    m.gc().OnClickBtnTarget(0);
    EXPECT_EQ(m.gc().countMiss, 3);
    EXPECT_TRUE(m.gc().isMissed);
    EXPECT_FALSE(m.gc().isStarted);
    EXPECT_FALSE(m.gc().isGameOver) << "the wait-die pose, not the end";
    EXPECT_FLOAT_EQ(m.spawner(4).TimeSpawn, 0.2f);
    for (const auto& mark : m.gc().lst_ImgHealth) EXPECT_EQ(mark->color, (plat::Color{1, 0, 0, 1}));

    m.Advance(0.31);
    EXPECT_NE(m.enemy(4), nullptr) << "the first follow-up arrives";
    m.gc().OnClickBtnTarget(4);
    EXPECT_EQ(m.gc().killed, 0) << "every tap is ignored now";
    m.Script({1});
    m.Advance(1.5 - 0.31 + 0.02); // the float clock may need one frame more
    EXPECT_FALSE(m.gc().isMissed);
    EXPECT_FLOAT_EQ(m.spawner(1).TimeSpawn, 0.01f);
    m.Advance(0.12);
    EXPECT_NE(m.enemy(1), nullptr) << "the second follow-up 1.5 s after the third miss";
    m.gc().OnClickBtnTarget(1);
    EXPECT_EQ(m.gc().killed, 0) << "still ignored after the window";

    m.store().SetCountDeath(0);
    m.Advance(2.5);
    EXPECT_TRUE(m.gc().isGameOver) << "an enemy on the field fires the ending shot";
    EXPECT_EQ(m.store().CountDeath(), 1);
    m.Advance(5.5);
    EXPECT_EQ(m.Interstitials(), 1);
}

// The end comes twice here: the third miss opens the result screen, and a follow-up enemy's shot
// comes on top of it. The open count, the interstitials and the finished matches must all stay at
// 1.
TEST(Miss, AtTutorialStepElevenTheThirdMissEndsAtOnceAndTheShotOnlyCleansUp) {
    Playing m;
    m.scene().find<FormTutorial>()->idTut = 11;
    m.gc().timeShootEnemy = 0.5f;
    for (int i = 0; i < 3; ++i) m.gc().OnClickBtnTarget(0);
    m.Advance(5.5);
    auto* result = m.scene().find<FormGameOver>();
    EXPECT_TRUE(result->isOpened);
    EXPECT_EQ(result->countMatchShowAds, 0) << "not counted toward the leave-screen interstitial";
    EXPECT_EQ(m.Interstitials(), 1);
    ASSERT_TRUE(m.gc().isGameOver) << "a follow-up enemy shot meanwhile";
    EXPECT_EQ(result->CountCalls("Open"), 1);
    m.Advance(6);
    EXPECT_EQ(result->CountCalls("Open"), 1) << "the shot only cleans up: the result screen does not open again";
    EXPECT_EQ(m.Interstitials(), 1);
    EXPECT_EQ(m.gc().matchesFinished(), 1);
}

// Guns 9 and 10 sound on the left source even for a right-hand shot, so the side asked for does
// not always pick the source. Gun 18 is one past the highest in the table, and the unchanged
// history length shows that no clip was played.
TEST(ShotSound, ByGunAndSide) {
    struct Case {
        int gun;
        bool right;
        const char *source, *clip;
    };
    const Case cases[] = {
        {0, false, "audioGunLeft", "gun_tap_00"},        {0, true, "audioGunRight", "gun_shot_right_00"},
        {2, true, "audioGunRight", "gun_shot_right_05"}, {8, false, "audioGunLeft", "gun_shot_05"},
        {3, true, "audioGunRight", "gun_shot_right_06"}, {4, false, "audioGunLeft", "gun_shot_10"},
        {5, true, "audioGunRight", "gun_shot_right_01"}, {6, false, "audioGunLeft", "gun_shot_12"},
        {16, true, "audioGunRight", "gun_shot_right_12"}, {7, true, "audioGunRight", "gun_shot_right_09"},
        {9, true, "audioGunLeft", "gun_shot_05"},        {10, true, "audioGunLeft", "gun_shot_03"},
        {11, true, "audioGunRight", "gun_tap_00"},       {12, true, "audioGunRight", "gun_shot_07"},
        {13, false, "audioGunLeft", "gun_shot_02"},      {14, true, "audioGunRight", "gun_shot_11"},
        {15, true, "audioGunRight", "gun_shot_04"},      {17, false, "audioGunLeft", "gun_shot_14"},
    };
    MatchWorld m;
    for (const Case& c : cases) {
        m.gc().idGunInGame = c.gun;
        m.gc().PlaySoundGun(c.right);
        EXPECT_EQ(m.LastClipOn(c.source), c.clip) << "gun " << c.gun << (c.right ? " right" : " left");
    }
    // The paint gun always sounds on the left, one of its two clips at random.
    m.gc().idGunInGame = 1;
    m.Script({1});
    m.gc().PlaySoundGun(1);
    EXPECT_EQ(m.LastClipOn("audioGunLeft"), "paintBall_1");
    const size_t before = m.AudioHistory().size();
    m.gc().idGunInGame = 18;
    m.gc().PlaySoundGun(0);
    EXPECT_EQ(m.AudioHistory().size(), before) << "not a gun: no sound";
}

// The animation name is built from position numbers, each one above its index, with 0 for no
// second tap. Taps on 4 and then 2 give 35, and a tap on 0 alone gives 10.
TEST(Pairing, SingleTapsAndTwoTapsWithinTwoHundredthsMakeOneShot) {
    Playing m;
    m.PlaceEnemy(2);
    m.PlaceEnemy(4);
    m.gc().OnClickBtnTarget(4); // position number 5
    m.Step(1);
    m.gc().OnClickBtnTarget(2); // position number 3, 0.01 s later
    m.Step(1);
    EXPECT_EQ(m.playerAnimation(), "35") << "the rig plays a pair with the smaller position first";
    m.Settle(1);
    m.PlaceEnemy(0);
    m.gc().OnClickBtnTarget(0);
    m.Step(2);
    EXPECT_EQ(m.playerAnimation(), "10");
    // A miss starts a shot but never forms the second half of a pair.
    m.PlaceEnemy(5);
    // If the miss on 1 could join the shot, the name would be 26 instead of 60.
    m.gc().OnClickBtnTarget(5);
    m.gc().OnClickBtnTarget(1);
    m.Step(2);
    EXPECT_EQ(m.playerAnimation(), "60");
}

TEST(Pairing, HandSwitchGunsShootThroughThePositionFlagsAtOnce) {
    Playing m;
    // The gun is set on both the controller and the rig, which has its own idGun. No step follows
    // the tap, so the animation has to start without waiting for a possible second one.
    m.gc().idGunInGame = 15;
    m.gc().dorlakController->idGun = 15;
    m.PlaceEnemy(1);
    m.gc().OnClickBtnTarget(1);
    EXPECT_EQ(m.playerAnimation(), "A20");
}

// Draws are taken in order: in the second case 0 fails the first chance, 2 wins the second and 5
// is the position sent to. When the position drawn is the tapped one, there is no redraw.
TEST(FollowUp, AfterTwentySecondsAKillBringsAnotherEnemyWithTwentyThreeChancesInThirtyTwo) {
    struct Case {
        std::vector<double> draws; // the three chances, then the position (after the death's draw)
        int sentTo;                // -1: none
    };
    const Case cases[] = {
        {{1, 3}, 3},       // first chance
        {{0, 2, 5}, 5},    // second
        {{0, 1, 3, 0}, 0}, // third
        {{0, 1, 0}, -1},   // none succeeds
        {{1, 2}, -1},      // the tapped position is drawn: nothing sent
    };
    for (const Case& c : cases) {
        Playing m;
        m.gc().timePlay = 21;
        m.PlaceEnemy(2);
        // 3 is a marker: a send overwrites it with 0.01, so the checks after the tap show both
        // which position was chosen and that no other was touched.
        for (int p = 0; p < 6; ++p) m.spawner(p).TimeSpawn = 3;
        std::vector<double> draws{1}; // the death animation's draw comes first
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        m.Script(draws);
        m.gc().OnClickBtnTarget(2);
        for (int p = 0; p < 6; ++p)
            EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, p == c.sentTo ? 0.01f : 3.f) << "case to " << c.sentTo << " p " << p;
    }
}

// The limit itself is still too early: at 20 nothing is sent, though the same draws send an enemy
// to position 3 at 21.
TEST(FollowUp, NoneBeforeTwentySeconds) {
    Playing m;
    m.PlaceEnemy(2);
    m.gc().timePlay = 20;
    for (int p = 0; p < 6; ++p) m.spawner(p).TimeSpawn = 3;
    m.Script({1, 1, 3});
    m.gc().OnClickBtnTarget(2);
    for (int p = 0; p < 6; ++p) EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, 3);
}

TEST(FollowUp, TheOlderRuleSendsAGroupByPlayTime) {
    Playing m;
    m.gc().isCheckFollowVer2 = false;
    m.gc().timePlay = 21; // band 15..30: timeSpawn [0.7, 2], timeSpawnEnemy [0.5, 2.4], count [1, 5)
    m.PlaceEnemy(2);
    // In order: 1 for the death, 1 wins the first chance, 1.2 becomes timeSpawn, 0.5
    // timeSpawnEnemy, and 2 is the count, so the list ends with two entries.
    m.Script({1, 1, 1.2, 0.5, 2}); // the death's draw, the first chance, then the group's draws
    m.gc().OnClickBtnTarget(2);
    EXPECT_FLOAT_EQ(m.gc().timeSpawn, 1.2f);
    EXPECT_FLOAT_EQ(m.gc().timeSpawnEnemy, 0.5f);
    EXPECT_EQ(m.gc().listrdInt.size(), 2u);
}

} // namespace
} // namespace match_test
