// The intro: from StartIntro to the intro enemy standing, and the tap that starts scoring play.
#include <gtest/gtest.h>

#include "match_world.hpp"
#include "platform/core/time.hpp"
#include "screens/form_game_play.hpp"

namespace match_test {
namespace {

TEST(Intro, TimelineFromStartToTheStandingIntroEnemy) {
    MatchWorld m;
    m.store().SetIdGun(5);
    m.gc().StartIntro();

    m.Step(49); // 0.49 s
    EXPECT_FALSE(m.match.hud->isOpened);
    m.Step(); // 0.5 s: HUD, effect and its sound
    EXPECT_TRUE(m.match.hud->isOpened);
    EXPECT_EQ(m.ClipPlays("effect"), 1);
    EXPECT_NE(m.scene().FindPath("EffExport"), nullptr);
    EXPECT_FALSE(m.player().gameObject().activeSelf());

    m.Step(29); // 0.79 s
    EXPECT_FALSE(m.player().gameObject().activeSelf());
    m.Step(); // 0.8 s: the intro hint, the player's figure and the first spawn
    EXPECT_TRUE(m.player().gameObject().activeSelf());
    EXPECT_TRUE(m.gc().obj_Intro->Child(0)->activeSelf());
    const int p = m.gc().idrdTut;
    EXPECT_TRUE(m.spawner(p).isSpawned);
    EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, 0.3f);
    EXPECT_TRUE(m.spawner(p).isSpawn);

    m.Step(9); // 0.89 s
    EXPECT_EQ(m.gc().idGunInGame, 0);
    m.Step(); // 0.9 s: the match gun
    EXPECT_EQ(m.gc().idGunInGame, 5);

    m.Step(19); // 1.09 s
    EXPECT_EQ(m.enemy(p), nullptr);
    m.Step(); // 1.1 s: the enemy starts its walk 3 units outside its position
    ASSERT_NE(m.enemy(p), nullptr);
    const plat::Vec3 stand = m.spawner(p).transform().position();
    const float startX = stand.x + (p > 2 ? 3.f : -3.f);
    EXPECT_NEAR(m.enemy(p)->transform().position().x, startX, 0.35f);
    EXPECT_FALSE(m.spawner(p).OnActive);

    m.Step(10); // 1.2 s: it stands
    EXPECT_TRUE(m.spawner(p).OnActive);
    EXPECT_NEAR(m.enemy(p)->transform().position().x, stand.x, 1e-4);
    EXPECT_TRUE(*m.gc().PositionFlag(p + 1));
}

TEST(Intro, TheIntroEnemyNeverAimsHoweverLongThePlayerWaits) {
    MatchWorld m;
    m.StartIntroAndWait();
    const int p = m.gc().idrdTut;
    m.Advance(20);
    EXPECT_EQ(m.enemyAnimation(p), "dichuyen_sung_ngan");
    EXPECT_FALSE(m.gc().isGameOver);
    EXPECT_FLOAT_EQ(m.enemy(p)->timeMakeScore, 0);
}

TEST(Intro, TheFirstSpawnsNeverPickPositionZero) {
    MatchWorld m;
    // Weights 0..5 of 15: u = 0 falls to position 1 (weight 0 is never below r), u = 1 to 5.
    for (const auto& [u, expected] : std::vector<std::pair<double, int>>{{0.0, 1}, {1.0 / 15 - 1e-4, 1}, {1.0 / 15 + 1e-4, 2},
                                                                         {0.4 - 1e-4, 3}, {0.4 + 1e-4, 4}, {1.0, 5}}) {
        m.Script({u});
        m.gc().RandomFirstSpawn();
        EXPECT_EQ(m.gc().idrdTut, expected) << "u = " << u;
    }
}

TEST(Intro, TheIntroTapStartsPlayWithoutScoring) {
    MatchWorld m;
    m.store().SetMatchPlayed(0);
    m.StartIntroAndWait();
    const int p = m.gc().idrdTut;
    m.gc().OnClickBtnTarget(p);

    EXPECT_TRUE(m.gc().isIntroed);
    EXPECT_TRUE(m.gc().isStarted);
    EXPECT_EQ(m.gc().score, 0);
    EXPECT_EQ(m.gc().killed, 0);
    EXPECT_EQ(m.gc().idClick, p);
    EXPECT_FALSE(m.spawner(p).OnActive);
    EXPECT_FALSE(m.spawner(p).isSpawned);
    EXPECT_TRUE(m.enemy(p)->isDie);
    EXPECT_EQ(m.ClipPlays("fight"), 1);
    EXPECT_EQ(m.store().MatchPlayed(), 1);
    EXPECT_TRUE(m.gc().obj_Started->activeSelf());
    EXPECT_FALSE(m.gc().obj_Intro->Child(0)->activeSelf());
    EXPECT_TRUE(m.player().afterimage);
    // The first scoring enemy is on its way from the first-spawn weights.
    EXPECT_TRUE(m.spawner(m.gc().idrdTut).isSpawned);
}

TEST(Intro, TapsBeforeTheIntroKillDoNothingOnEmptyPositions) {
    MatchWorld m;
    m.StartIntroAndWait();
    const int p = m.gc().idrdTut;
    for (int q = 0; q < 6; ++q)
        if (q != p) m.gc().OnClickBtnTarget(q);
    EXPECT_EQ(m.gc().countMiss, 0);
    EXPECT_FALSE(m.gc().isIntroed);
    EXPECT_EQ(m.ClipPlays("miss"), 0);
}

} // namespace
} // namespace match_test
