// Enemy spawners: which sends start a spawn, the delayed spawn and its enemy, thieves.
#include <gtest/gtest.h>

#include "match_world.hpp"

namespace match_test {
namespace {

TEST(Spawner, ASendForAHeldPositionIsIgnoredAndItsDelayStays) {
    MatchWorld m;
    m.PlaceEnemy(2);
    Enemy* held = m.enemy(2);
    m.spawner(2).isSpawn = false;
    m.SendEnemy(2, 0.7f);
    EXPECT_FALSE(m.spawner(2).isSpawn);
    EXPECT_FLOAT_EQ(m.spawner(2).TimeSpawn, 0.7f);
    m.Advance(1);
    EXPECT_EQ(m.enemy(2), held);
    EXPECT_EQ(m.SpawnedEnemies(), 1u);
}

TEST(Spawner, OnlyItsOwnPositionsSendStartsASpawn) {
    MatchWorld m;
    m.spawner(1).TimeSpawn = 0.01f;
    m.scene().bus().Send("SpawnEnemy", "4");
    m.scene().bus().Send("SpawnEnemy", " 1");
    m.scene().bus().Send("SpawnEnemies", "1");
    m.Advance(0.2);
    EXPECT_EQ(m.enemy(1), nullptr);
    EXPECT_FALSE(m.spawner(1).isSpawn);
}

// Two sends to position 0, the second with a 0.5 s delay; the first one's enemy has arrived and
// the position is marked free again, so the second routine's effect shows.
Enemy* SendTwiceAndLetTheFirstArrive(MatchWorld& m) {
    m.SendEnemy(0, 0.01f);
    m.spawner(0).TimeSpawn = 0.5f;
    m.scene().bus().Send("SpawnEnemy", "0");
    m.Advance(0.12);
    m.spawner(0).OnActive = false;
    return m.enemy(0);
}

TEST(Spawner, TwoSendsBeforeTheDelayEndsSendTheSameEnemyWalkingInTwice) {
    MatchWorld m;
    Enemy* first = SendTwiceAndLetTheFirstArrive(m);
    ASSERT_NE(first, nullptr);
    m.Advance(0.5); // the second routine at 0.5 s: no new enemy, the same one walks in again
    EXPECT_EQ(m.enemy(0), first);
    EXPECT_EQ(m.SpawnedEnemies(), 1u);
    EXPECT_TRUE(m.spawner(0).OnActive);
}

TEST(Spawner, AfterTheEndASpawnToAHeldPositionLeavesItsEnemyAsItStands) {
    MatchWorld m;
    Enemy* first = SendTwiceAndLetTheFirstArrive(m);
    ASSERT_NE(first, nullptr);
    m.gc().isGameOver = true;
    m.Advance(0.5); // the second routine at 0.5 s finds the match over and the position held
    EXPECT_EQ(m.enemy(0), first);
    EXPECT_EQ(m.SpawnedEnemies(), 1u);
    EXPECT_FALSE(m.spawner(0).OnActive) << "the held enemy does not walk in again";
}

TEST(Spawner, NoThiefBeforeTheIntroKillAndOneInTwoHundredFiftyOneAfter) {
    for (bool introed : {false, true}) {
        MatchWorld m;
        m.gc().isIntroed = introed;
        m.gc().timeShootEnemy = 100;
        m.Script({120});
        m.spawner(5).TimeSpawn = 0.01f;
        m.scene().bus().Send("SpawnEnemy", "5");
        m.Advance(0.05);
        ASSERT_NE(m.enemy(5), nullptr);
        EXPECT_EQ(m.enemy(5)->isThief, introed);
    }
    MatchWorld m;
    m.gc().isIntroed = true;
    for (double draw : {0.0, 119.0, 121.0, 250.0}) {
        m.Script({draw});
        m.spawner(1).objEnemyOpen.reset();
        m.spawner(1).TimeSpawn = 0.01f;
        m.scene().bus().Send("SpawnEnemy", "1");
        m.Step(2);
        EXPECT_FALSE(m.enemy(1)->isThief) << draw;
        m.scene().bus().Send("hideEnemy");
    }
}

TEST(Spawner, AfterTheEndASpawnStillPlacesItsEnemyOnAnEmptyPosition) {
    MatchWorld m;
    m.gc().isIntroed = true;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(3);
    m.SendEnemy(1, 0.3f);
    m.gc().isGameOver = true;
    m.spawner(3).objEnemyOpen.reset(); // position 3 empty again in the controller's eyes
    m.Advance(0.5);
    EXPECT_NE(m.enemy(1), nullptr);
}

TEST(Spawner, TheWeightedChoiceOfSpawnBossByProb) {
    MatchWorld m;
    m.Script({0.9});
    m.spawner(0).SpawnBossByProb(30, 70);
    EXPECT_EQ(m.spawner(0).prob, (std::vector<float>{30, 70}));
    EXPECT_EQ(m.spawner(0).indexSpawn, 1);
}

} // namespace
} // namespace match_test
