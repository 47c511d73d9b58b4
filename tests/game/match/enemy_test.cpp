// Enemies: walk-in, aiming, the shot and its jeer, looks, deaths, thieves and notifications.
#include <gtest/gtest.h>

#include "match_world.hpp"
#include "platform/core/time.hpp"
#include "screens/form_select_map.hpp"

namespace match_test {
namespace {

// A world where enemies are live (the intro is over) but no clock sends any.
struct LiveEnemies : MatchWorld {
    // Marks the intro as over and puts the spawn clock a million seconds away, so the enemies in a
    // test are those it places itself.
    LiveEnemies() {
        gc().isIntroed = true;
        gc().timeSpawn = 1e6f;
    }
};

// Follows one enemy from aim to jeer by counting steps of 0.01 seconds. Each loop has an upper
// limit, so an animation that never comes fails the check after it instead of hanging the test.
TEST(Enemy, AimsAfterTheDelayShootsOneTwoSecondsLaterAndTheShotEndsTheMatch) {
    LiveEnemies m;
    m.store().SetCountDeath(0);
    m.gc().isStarted = true;
    m.PlaceEnemy(1);
    Enemy* e = m.enemy(1);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isActive);
    EXPECT_EQ(m.enemyAnimation(1), "dichuyen_sung_ngan");

    int frames = 0;
    while (m.enemyAnimation(1) != "ngam_ban_sung_ngan" && frames < 200) m.Step(), ++frames;
    // Half a second is 50 steps, and the time has to exceed it, which takes one step more.
    EXPECT_NEAR(frames, 51, 1) << "aims once timestemp exceeds timeShootEnemy (0.5 s)";
    EXPECT_TRUE(e->isShoot);

    int toShot = 0;
    while (m.enemyAnimation(1) != "ban_sung_ngan" && toShot < 300) m.Step(), ++toShot;
    EXPECT_EQ(toShot, 120) << "the shot animation becomes current 1.2 s after the aim began";
    EXPECT_FALSE(m.gc().isGameOver);

    int toEvent = 0;
    while (!m.gc().isGameOver && toEvent < 200) m.Step(), ++toEvent;
    EXPECT_EQ(toEvent, 30) << "the attack_1 event lands 0.3 s into the shot";
    EXPECT_FALSE(m.gc().isStarted);
    EXPECT_EQ(m.store().CountDeath(), 1);
    EXPECT_EQ(m.LastClipOn("SoundSpecial"), "enemyPistol");

    int toJeer = 0;
    while (!Enemy::IsJeerName(m.enemyAnimation(1)) && toJeer < 300) m.Step(), ++toJeer;
    // Counted from the aim: the shot starts at step 120, its event lands at 150 and the jeer comes
    // at 247, so 97 steps after the match has ended. The enemy keeps animating after the end.
    EXPECT_EQ(toShot + toEvent + toJeer, 120 + 127) << "the jeer follows 1.267 s after the shot began";
    // Either of the two clips may be chosen, so their plays are added.
    EXPECT_GE(m.ClipPlays("hehe_0") + m.ClipPlays("hehe_1"), 1);
}

// Three seconds pass, yet timeMakeScore has stopped just over 1.2. The enemy's own isActive goes
// off with its timers, while the spawner's OnActive stays on, and that is what keeps the position
// open to shots.
TEST(Enemy, StaysShootableAfterItsTimersStop) {
    LiveEnemies m;
    m.gc().timeShootEnemy = 100; // never aims
    m.PlaceEnemy(4);
    m.Advance(3);
    Enemy* e = m.enemy(4);
    EXPECT_FALSE(e->isActive);
    EXPECT_TRUE(m.spawner(4).OnActive);
    EXPECT_GT(e->timeMakeScore, 1.2f);
    EXPECT_LT(e->timeMakeScore, 1.22f);
}

TEST(Enemy, WeaponKindChoosesWalkAimAndShotAnimations) {
    struct Case {
        int gun;
        const char *walk, *aim, *shot;
    };
    const Case cases[] = {
        {0, "dichuyen_sung_ngan", "ngam_ban_sung_ngan", "ban_sung_ngan"},
        {4, "dichuyen_mini_gun", "ngam_ban_mini_gun", "ban_mini_gun"},
        {7, "dichuyen_sung_dai", "ngam_ban_sung_dai", "ban_sung_dai"},
        {16, "dichuyen_shiel", "ngam_ban_shiel", "ban_shiel"},
        {17, "dichuyen_bua", "ngam_ban_bua", "ban_bua"},
        {11, "dichuyen_sung_ngan", "ngam_ban_sung_ngan", "ban_sung_ngan"},
    };
    for (const Case& c : cases) {
        LiveEnemies m;
        // The gun is stored before the enemy is placed, since its walk is already chosen when
        // placing is done.
        m.store().SetIdGun(c.gun);
        m.PlaceEnemy(0);
        EXPECT_EQ(m.enemyAnimation(0), c.walk) << "gun " << c.gun;
        // Just past the 51 steps the aim takes to begin. The 1.2 seconds after that bring the
        // shot.
        m.Advance(0.52);
        EXPECT_EQ(m.enemyAnimation(0), c.aim) << "gun " << c.gun;
        m.Advance(1.2);
        EXPECT_EQ(m.enemyAnimation(0), c.shot) << "gun " << c.gun;
    }
}

// Some guns fix part of the look and ignore the draws: gun 1 gives Head2 and Shirt3, gun 11 gives
// Head6 and Shirt6, and gun 4 takes the drawn head but its own Shirt2. The gun goes in the long or
// the short slot, and the other slot stays empty.
TEST(Enemy, LooksFollowTheGun) {
    struct Case {
        int gun;
        const char *longGun, *shortGun, *head, *shirt;
    };
    // Random head and shirt draws are scripted as 3 and 4.
    const Case cases[] = {
        {0, "", "gun_desert_eagle", "Head3", "Shirt4"}, {1, "gun_paintball", "", "Head2", "Shirt3"},
        {4, "gun_minigun", "", "Head3", "Shirt2"},      {11, "", "gun_icegun", "Head6", "Shirt6"},
        {15, "gun_m60", "", "Head3", "Shirt4"},         {17, "", "gun_hammer", "Head3", "Shirt4"},
    };
    for (const Case& c : cases) {
        LiveEnemies m;
        m.gc().timeShootEnemy = 100;
        m.store().SetIdGun(c.gun);
        m.SendEnemy(2);
        // Scripted after the enemy is sent and before the time in which it appears, so these draws
        // go to its appearance. The leading 0 is used up before the head and shirt draws.
        m.Script({0, 3, 4});
        m.Advance(0.2);
        plat::Skeleton& figure = m.enemy(2)->skeletonAni->skeleton();
        EXPECT_EQ(figure.GetAttachment("Sung_dai"), c.longGun) << "gun " << c.gun;
        EXPECT_EQ(figure.GetAttachment("Sung_ngan"), c.shortGun) << "gun " << c.gun;
        EXPECT_EQ(figure.GetAttachment("Head"), c.head) << "gun " << c.gun;
        EXPECT_EQ(figure.GetAttachment("Shirt"), c.shirt) << "gun " << c.gun;
    }
}

// Guns 1, 4 and 11 are included because they fix a shirt of their own on other maps; the map's
// shirt must win over these as well as over the random one that gun 0 gets.
TEST(Enemy, MapThreeDressesEveryEnemyInShirtFive) {
    for (int gun : {0, 1, 4, 11}) {
        LiveEnemies m;
        m.scene().find<FormSelectMap>()->idMap = 3;
        m.store().SetIdGun(gun);
        m.PlaceEnemy(3);
        EXPECT_EQ(m.enemy(3)->skeletonAni->skeleton().GetAttachment("Shirt"), "Shirt5") << "gun " << gun;
    }
}

TEST(Enemy, AnEmptyGunEntryLeavesTheShortGunSlotEmpty) {
    LiveEnemies m;
    m.gc().lstNameSlotGunEnemy[2] = "";
    m.store().SetIdGun(2);
    m.PlaceEnemy(0);
    EXPECT_EQ(m.enemy(0)->skeletonAni->skeleton().GetAttachment("Sung_ngan"), "");
    EXPECT_EQ(m.enemy(0)->skeletonAni->skeleton().GetAttachment("Sung_dai"), "");
}

// Where a gun has several deaths, the draw picks the variant: 8 with gun 1 gives "paint_chet8".
// Guns 11, 16 and 17 have a single death and take no draw.
TEST(Enemy, DeathAnimationByGun) {
    struct Case {
        int gun;
        std::vector<double> draws;
        const char* death;
    };
    const Case cases[] = {
        {1, {8}, "paint_chet8"},   {3, {2}, "chet_default_2"}, {15, {1}, "chet_default_1"},
        {4, {2}, "chet_mini_2"},   {6, {1}, "chet_cross_1"},   {11, {}, "chet_de_Ice"},
        {16, {}, "chet_shiel"},    {17, {}, "chet_bua"},       {0, {4}, "chet_de_4"},
        {13, {1}, "chet_de_1"},
    };
    for (const Case& c : cases) {
        LiveEnemies m;
        m.gc().timeShootEnemy = 100;
        m.store().SetIdGun(c.gun);
        m.PlaceEnemy(5);
        // Scripted after the enemy is placed, so that the draws for its looks do not use up the
        // one meant for the death.
        m.Script(c.draws);
        m.enemy(5)->Die(0);
        EXPECT_EQ(m.enemyAnimation(5), c.death) << "gun " << c.gun;
    }
}

// The draw picks the numbered jeer, and the gun may add a suffix: gun 1 with draw 2 gives
// "che_gieu_2_sung_dai". Guns 16 and 17 have a jeer of their own, but draw 4 gives them the plain
// "che_gieu_4".
TEST(Enemy, JeerNames) {
    struct Case {
        int gun, draw;
        const char* jeer;
    };
    const Case cases[] = {
        {0, 1, "che_gieu_1"},         {0, 4, "che_gieu_4"},         {16, 4, "che_gieu_4"},  {17, 4, "che_gieu_4"},
        {1, 2, "che_gieu_2_sung_dai"}, {15, 3, "che_gieu_3_sung_dai"}, {4, 1, "che_gieu_mini_gun"},
        {16, 2, "che_gieu_shiel"},    {17, 3, "che_gieu_bua"},      {11, 3, "che_gieu_3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Enemy::JeerAnimation(c.gun, c.draw), c.jeer) << c.gun << "/" << c.draw;
}

TEST(Enemy, DeathCompletionFreesThePositionAndReturnsTheEnemyToThePool) {
    LiveEnemies m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(2);
    Enemy* e = m.enemy(2);
    // Die is called directly here, so the test clears the spawner's flag by hand first.
    m.spawner(2).OnActive = false;
    e->Die(0);
    EXPECT_EQ(m.enemy(2), e) << "the position is held until the death has played";
    m.Advance(1);
    EXPECT_EQ(m.enemy(2), nullptr);
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_EQ(m.SpawnedEnemies(), 0u);
}

// Position 4 is in the right half and position 1 in the left. The mirroring is undone as the enemy
// returns to the pool, so a later use on the left does not inherit it.
TEST(Enemy, RightHalfEnemiesAreMirroredUntilTheyGoBackToThePool) {
    LiveEnemies m;
    m.gc().timeShootEnemy = 100;
    m.PlaceEnemy(4);
    Enemy* e = m.enemy(4);
    EXPECT_TRUE(e->skeletonAni->skeleton().flipX);
    m.scene().bus().Send("hideEnemy");
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_FALSE(e->skeletonAni->skeleton().flipX);
    m.PlaceEnemy(1);
    EXPECT_EQ(m.enemy(1), e) << "the pool hands the same enemy out again";
    EXPECT_FALSE(e->skeletonAni->skeleton().flipX);
}

// Pausing works through the figure's time scale, so the animation goes on from where it stood
// instead of starting again.
TEST(Enemy, PauseFreezesTheAnimationAndResumeRunsIt) {
    LiveEnemies m;
    m.PlaceEnemy(0);
    m.scene().bus().Send("pauseGame");
    EXPECT_EQ(m.enemy(0)->skeletonAni->timeScale, 0);
    m.scene().bus().Send("resumeGame");
    EXPECT_EQ(m.enemy(0)->skeletonAni->timeScale, 1);
}

TEST(Enemy, AThiefStandsOneTwoSecondsThenFleesAndFreesItsPosition) {
    LiveEnemies m;
    m.gc().isStarted = true;
    // A draw of 120 makes the enemy a thief. It is scripted before the spawn message, whose text
    // payload names the position.
    m.Script({120}); // the thief draw
    m.spawner(3).TimeSpawn = 0.01f;
    m.scene().bus().Send("SpawnEnemy", "3");
    m.Advance(0.12);
    Enemy* thief = m.enemy(3);
    ASSERT_NE(thief, nullptr);
    ASSERT_TRUE(thief->isThief);
    EXPECT_EQ(m.enemyAnimation(3), "dichuyen");
    const float standX = thief->transform().position().x;
    // The thief stands for 1.2 seconds and then flees for about a tenth of a second, moving 3
    // units in x. Its place is noted before the flight for that comparison.
    m.Advance(1.21);
    EXPECT_FALSE(m.gc().isGameOver) << "a thief never shoots";
    m.Advance(0.11);
    EXPECT_EQ(m.enemy(3), nullptr);
    EXPECT_FALSE(thief->gameObject().activeSelf());
    EXPECT_NEAR(thief->transform().position().x, standX + 3, 1e-3);
    EXPECT_TRUE(m.spawner(3).OnActive) << "the fled thief's position still counts as occupied";
}

TEST(Enemy, ShotSoundOfALandedShotByMatchGun) {
    struct Case {
        int gun;
        const char* clip;
    };
    const Case cases[] = {
        {0, "enemyPistol"},  {2, "gun_shot_05"}, {8, "gun_shot_05"},  {9, "gun_shot_05"}, {3, "gun_shot_06"},
        {4, "gun_shot_10"},  {5, "gun_shot_01"}, {6, "gun_shot_12"},  {16, "gun_shot_12"}, {7, "gun_shot_09"},
        {10, "gun_shot_03"}, {12, "gun_shot_07"}, {13, "gun_shot_02"}, {14, "gun_shot_11"}, {15, "gun_shot_04"},
        {17, "gun_shot_14"}, {18, ""},
    };
    for (const Case& c : cases) {
        LiveEnemies m;
        m.gc().isStarted = true;
        // The sound follows the gun held by the match, not the stored gun that the other tests set
        // for looks and animations.
        m.gc().idGunInGame = c.gun;
        m.PlaceEnemy(1);
        // With no delay the aim begins almost at once, and the shot lands 1.2 + 0.3 = 1.5 seconds
        // later, within the wait.
        m.gc().timeShootEnemy = 0;
        m.Advance(1.6);
        EXPECT_TRUE(m.gc().isGameOver) << "gun " << c.gun;
        EXPECT_EQ(m.LastClipOn("SoundSpecial"), c.clip) << "gun " << c.gun;
    }
}

TEST(Enemy, TheIceGunShotPlaysOnTheBankThenEchoesOnTheSpecialSource) {
    LiveEnemies m;
    m.gc().isStarted = true;
    m.gc().idGunInGame = 11;
    m.PlaceEnemy(1);
    while (!m.gc().isGameOver) m.Step();
    EXPECT_EQ(m.LastClipOn("ListSound"), "icegun_0");
    // The echo is due 1.2 seconds after the shot lands, so the two waits stop just before it, at
    // 1.19, and just after it, at 1.21.
    m.Advance(1.19);
    EXPECT_NE(m.LastClipOn("SoundSpecial"), "icegun_2");
    m.Advance(0.02);
    EXPECT_EQ(m.LastClipOn("SoundSpecial"), "icegun_2");
}

} // namespace
} // namespace match_test
