// Spawn pacing: the match clock, the pacing bands with their chances, group spawns, the aiming
// ramp and the first spawns.
#include <gtest/gtest.h>

#include "core/random_tools.hpp"
#include "match_world.hpp"

namespace match_test {
namespace {

// The clock runs (scoring play) but the test drives every send itself.
struct Clock : MatchWorld {
    // The state flags are set by hand, so no intro is played and no enemy is on the field. The
    // huge timeSpawn keeps the clock from ticking on its own, and the 100 s aiming delay keeps
    // placed enemies from ending the match.
    Clock() {
        gc().isIntroed = true;
        gc().isStarted = true;
        gc().timeSpawn = 1e6f;
        gc().timeShootEnemy = 100;
    }
    // Which spawners got which delay (3 = untouched).
    std::vector<float> Delays() {
        std::vector<float> d;
        for (int p = 0; p < 6; ++p) d.push_back(spawner(p).TimeSpawn);
        return d;
    }
};

TEST(Clock, RunsOnlyInScoringPlay) {
    struct Case {
        const char* state;
        bool started, over, paused;
        GameController::GameMode mode;
        bool runs;
    };
    // The first row is the one state in which the clock runs, and each later row changes a single
    // condition of it. A row that fails therefore points at the condition that is not tested.
    const Case cases[] = {
        {"playing", true, false, false, GameController::GameMode::Endless, true},
        {"intro or after the third miss", false, false, false, GameController::GameMode::Endless, false},
        {"over", true, true, false, GameController::GameMode::Endless, false},
        {"paused", true, false, true, GameController::GameMode::Endless, false},
        {"story mode", true, false, false, GameController::GameMode::Story, false},
    };
    for (const Case& c : cases) {
        Clock m;
        m.gc().isStarted = c.started;
        m.gc().isGameOver = c.over;
        m.gc().isPause = c.paused;
        m.gc().gameMode = c.mode;
        m.Advance(1);
        // The limit is 0.99 rather than 1 because the second is summed up from frame times in
        // floats. timePlay drives the bands and timeRun the next tick; both must stop under the
        // same conditions.
        EXPECT_EQ(m.gc().timePlay > 0.99f, c.runs) << c.state;
        EXPECT_EQ(m.gc().timeRun > 0.99f, c.runs) << c.state;
    }
}

TEST(Clock, ATickComesWhenTimeRunReachesTimeSpawnAndSendsOneEnemy) {
    Clock m;
    m.gc().timeSpawn = 0.5f;
    m.gc().timeRun = 0;
    m.Advance(0.49);
    EXPECT_EQ(m.Delays(), std::vector<float>(6, 3));
    // Band t < 15: timeSpawn from [0.4, 1.1], timeSpawnEnemy from [1.5, 2.5], then the position.
    m.Script({0.9, 2.0, 4});
    // At 0.49 s the tick is just short of timeSpawn, and these two frames carry timeRun past 0.5.
    // A timeRun below 0.02 afterwards shows that the tick started it again from 0.
    m.Step(2);
    EXPECT_FLOAT_EQ(m.gc().timeSpawn, 0.9f);
    EXPECT_FLOAT_EQ(m.gc().timeSpawnEnemy, 2.0f);
    EXPECT_LT(m.gc().timeRun, 0.02f);
    EXPECT_FLOAT_EQ(m.spawner(4).TimeSpawn, 0.01f);
    // The enemy needs the 0.01 s delay to appear and 0.1 s more to walk in, so 0.13 s covers both.
    m.Advance(0.13);
    EXPECT_NE(m.enemy(4), nullptr);
}

TEST(Clock, TheAimingRampShortensTheDelayEveryFifteenSecondsToZero) {
    Clock m;
    EXPECT_FLOAT_EQ(m.gc().timeShootEnemy, 100);
    m.gc().timeShootEnemy = 0.5f;
    // The delay loses 0.05 at each multiple of 15 s: 0.5 becomes 0.45 at 15 s and reaches 0 at the
    // tenth step, 150 s. The 165 s row checks that it stops there instead of going negative.
    const std::pair<float, float> marks[] = {{15, 0.45f}, {30, 0.40f}, {45, 0.35f}, {135, 0.05f}, {150, 0}, {165, 0}};
    m.gc().timePlay = 0;
    float expected = 0.5f;
    int mark = 0;
    for (int second = 1; second <= 170; ++second) {
        // Writing timePlay to just below each full second lets a single frame cross it, so 170
        // seconds of match time take 170 frames and no threshold is jumped over.
        m.gc().timePlay = static_cast<float>(second) - 0.005f;
        m.Step(1); // crosses `second`
        // A mark is checked one second after it, for example the 15 s mark at second 16, so the
        // result does not depend on whether the threshold itself already counts.
        if (mark < 6 && second > marks[mark].first) {
            expected = marks[mark].second;
            EXPECT_NEAR(m.gc().timeShootEnemy, expected, 1e-5) << "after " << marks[mark].first << " s";
            ++mark;
        }
    }
    // The 165 s threshold has been passed, so the next one waiting is 180, even though the delay
    // has no further to fall.
    EXPECT_EQ(m.gc().maxTimeDebug, 180);
    EXPECT_LT(m.gc().timeShootEnemy, 1e-6f);
}

TEST(Bands, TimeSpawnRangeAndChancesByPlayTime) {
    enum Chance { Extra, Zero, Burst };
    struct Case {
        float t;
        float lo, hi;               // the timeSpawn range
        bool setsSpawnEnemy;        // the first row also draws timeSpawnEnemy from [1.5, 2.5]
        std::vector<Chance> chances; // in the order they run
    };
    // The band edges are strict. At exactly 15, 35, 95 or 155 s no band matches and the row with
    // range [0, 0.5] applies, while 15.1 already gets [0.2, 1.0]. The times 425 and 2000 land in
    // that same row.
    const Case cases[] = {
        {0, 0.4f, 1.1f, true, {}},          {14.9f, 0.4f, 1.1f, true, {}},      {15, 0, 0.5f, false, {Zero, Burst}},
        {15.1f, 0.2f, 1.0f, false, {}},     {34.9f, 0.2f, 1.0f, false, {}},     {35, 0, 0.5f, false, {Zero, Burst}},
        {36, 0.1f, 1.0f, false, {Extra}},   {56, 0.1f, 1.0f, false, {Zero}},    {76, 0, 1.0f, false, {Extra, Zero}},
        {95, 0, 0.5f, false, {Zero, Burst}}, {96, 0, 0.9f, false, {Zero, Burst}}, {116, 0, 0.8f, false, {Zero, Burst}},
        {155, 0, 0.5f, false, {Zero, Burst}}, {156, 0, 0.7f, false, {Zero, Burst}}, {246, 0, 0.6f, false, {Zero, Burst}},
        {425, 0, 0.5f, false, {Zero, Burst}}, {2000, 0, 0.5f, false, {Zero, Burst}},
    };
    for (const Case& c : cases) {
        // For the succeeding run timeSpawn is drawn at the top of its range, which is above 0 in
        // every row. A timeSpawn of 0 at the end can then come from nothing but the zero-interval
        // chance.
        std::vector<double> head{c.hi};
        if (c.setsSpawnEnemy) head.push_back(2.5);
        // Every chance failing leaves timeSpawn at its draw: the row's range shows at both edges
        // (a scripted draw beyond the range comes back as the range's edge).
        const struct {
            double spawnDraw, enemyDraw;
            float spawn, enemy;
        } edges[] = {{c.hi, 2.5, c.hi, 2.5f}, {-1e9, -1e9, c.lo, 1.5f}, {1e9, 1e9, c.hi, 2.5f}};
        for (const auto& e : edges) {
            Clock m;
            // -7 lies outside [1.5, 2.5], so it is still there afterwards if the row leaves
            // timeSpawnEnemy alone.
            m.gc().timeSpawnEnemy = -7;
            std::vector<double> draws{e.spawnDraw};
            if (c.setsSpawnEnemy) draws.push_back(e.enemyDraw);
            // Each chance takes two draws to fail: 1 and 1 for the extra enemy and the zero
            // interval, 0 and 0 for the burst. The number of scripted values therefore also fixes
            // how many chances the row runs.
            for (Chance ch : c.chances)
                for (double d : ch == Burst ? std::vector<double>{0, 0} : std::vector<double>{1, 1}) draws.push_back(d);
            m.Script(draws);
            m.gc().changeTime(c.t);
            // A value left in the script means that the row made fewer draws than its entry in the
            // table says.
            EXPECT_FALSE(plat::Random::Scripted()) << "t = " << c.t << ": fewer draws than the row makes";
            EXPECT_FLOAT_EQ(m.gc().timeSpawn, e.spawn) << "t = " << c.t << ", draw " << e.spawnDraw;
            if (c.setsSpawnEnemy) EXPECT_FLOAT_EQ(m.gc().timeSpawnEnemy, e.enemy) << "t = " << c.t;
            else EXPECT_EQ(m.gc().timeSpawnEnemy, -7) << "t = " << c.t;
            EXPECT_EQ(m.Delays(), std::vector<float>(6, 3)) << "t = " << c.t;
        }
        // Every chance succeeding shows which ones the row runs.
        {
            Clock m;
            std::vector<double> draws = head;
            for (Chance ch : c.chances) {
                if (ch == Extra) draws.insert(draws.end(), {2, 1}); // an enemy to position 1
                if (ch == Zero) draws.push_back(2);
                // The 0 turns down the pair of enemies, the 1 accepts a single one, and the 4 is
                // its position.
                if (ch == Burst) draws.insert(draws.end(), {0, 1, 4}); // one enemy to position 4
            }
            m.Script(draws);
            m.gc().changeTime(c.t);
            const auto has = [&](Chance ch) { return std::count(c.chances.begin(), c.chances.end(), ch) > 0; };
            // Each chance leaves its own trace: the extra enemy writes the 0.01 delay at position
            // 1, the zero interval clears timeSpawn, and the burst, which writes no delay, is seen
            // by isSpawn at position 4.
            EXPECT_EQ(m.spawner(1).TimeSpawn == 0.01f, has(Extra)) << "t = " << c.t;
            EXPECT_EQ(m.gc().timeSpawn == 0, has(Zero)) << "t = " << c.t;
            EXPECT_EQ(m.spawner(4).isSpawn, has(Burst)) << "t = " << c.t;
        }
    }
}

TEST(Bands, TheExtraEnemyChanceSendsOneEnemyThreeTimesInFour) {
    struct Case {
        std::vector<double> draws;
        int sentTo;
    };
    // A first draw of 2 sends the enemy at once, and the next value is its position. After a 1
    // there is a second try, so nothing is sent just when both draws are 1, one time in four. The
    // -1 matches no position, so all six must keep their 3 s.
    const Case cases[] = {{{2, 5}, 5}, {{1, 2, 0}, 0}, {{1, 1}, -1}};
    for (const Case& c : cases) {
        Clock m;
        m.Script(c.draws);
        m.gc().RandomNumberEnemy();
        for (int p = 0; p < 6; ++p) EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, p == c.sentTo ? 0.01f : 3.f) << p;
    }
}

TEST(Bands, TheZeroIntervalChanceMakesTheNextTickComeNextFrame) {
    for (const auto& [draws, zero] : std::vector<std::pair<std::vector<double>, bool>>{
             {{2}, true}, {{1, 2}, true}, {{1, 1}, false}}) {
        Clock m;
        // timeSpawn starts above 0, so a failed chance is seen to leave the interval alone. At 0
        // the running timeRun has reached it by the next frame.
        m.gc().timeSpawn = 0.8f;
        m.Script(draws);
        m.gc().RandomNumberEnemy1();
        EXPECT_EQ(m.gc().timeSpawn == 0, zero);
    }
}

TEST(Bands, TheBurstSendsTwoOrOneEnemiesWithoutWritingDelays) {
    struct Case {
        std::vector<double> draws;
        std::vector<int> sent;
    };
    // A first draw of 1 sends a pair and the next two values are its positions, so {1, 2, 2} names
    // position 2 twice and just one position is sent to. After a 0 the second draw decides on a
    // single enemy: {0, 1, 3} sends to 3, and {0, 0} sends nobody.
    const Case cases[] = {{{1, 2, 2}, {2}}, {{1, 0, 5}, {0, 5}}, {{0, 1, 3}, {3}}, {{0, 0}, {}}};
    for (const Case& c : cases) {
        Clock m;
        // 0.05 is neither the default 3 nor the 0.01 that other sends write, so a delay written by
        // the burst would show.
        for (int p = 0; p < 6; ++p) m.spawner(p).TimeSpawn = 0.05f;
        m.gc().isStarted = false; // the burst does not test the match state
        m.Script(c.draws);
        m.gc().RandomEnemyFastest();
        for (int p = 0; p < 6; ++p) EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, 0.05f);
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(m.spawner(p).isSpawn, std::count(c.sent.begin(), c.sent.end(), p) > 0) << "position " << p;
    }
}

// The burst relies on whatever delay the spawner already has, and a reset puts that back to 3 s.
// The draws ask for one enemy at position 2, which appears between 2.99 and 3.01 s.
TEST(Bands, ABurstToAFreshlyResetPositionWaitsTheDefaultThreeSeconds) {
    Clock m;
    m.gc().ResetGame();
    m.Script({0, 1, 2});
    m.gc().RandomEnemyFastest();
    m.Advance(2.99);
    EXPECT_EQ(m.enemy(2), nullptr);
    m.Advance(0.02);
    EXPECT_NE(m.enemy(2), nullptr);
}

TEST(FollowUps, SentOnlyWhileScoringPlayRuns) {
    Clock m;
    m.gc().SpawnEnemyFollowVer2(3);
    EXPECT_TRUE(m.spawner(3).isSpawn);
    m.gc().isGameOver = true;
    m.gc().SpawnEnemyFollowVer2(1);
    EXPECT_FLOAT_EQ(m.spawner(1).TimeSpawn, 0.01f) << "the delay is written even when nothing is sent";
    EXPECT_FALSE(m.spawner(1).isSpawn);
}

TEST(GroupSpawn, BandsByPlayTime) {
    struct Range {
        float lo, hi;
    };
    struct Case {
        float t;
        Range spawn, enemy;
        int countLo, countHi; // [lo, hi)
    };
    // This range applies wherever no band matches. The lower bands include their upper edge, so 30
    // still belongs to the band that starts above 15, but 15 itself belongs to none. The same gaps
    // show at 320, 350 and 800 s.
    const Range kFallSpawn{0.2f, 0.6f}, kFallEnemy{-1.4f, 1.3f};
    const Case cases[] = {
        {10, {1, 2}, {1.5f, 2.5f}, 1, 3},           {15, kFallSpawn, kFallEnemy, 2, 7},
        {15.1f, {0.7f, 2}, {0.5f, 2.4f}, 1, 5},     {30, {0.7f, 2}, {0.5f, 2.4f}, 1, 5},
        {30.1f, {0.6f, 1.9f}, {0, 2.2f}, 2, 6},     {60, {0.6f, 1.9f}, {0, 2.2f}, 2, 6},
        {61, {0.5f, 1.8f}, {-0.5f, 2}, 1, 7},       {150, {0.5f, 1.8f}, {-0.5f, 2}, 1, 7},
        {151, {0.5f, 1.5f}, {-0.8f, 1.8f}, 1, 7},   {300, {0.5f, 1.5f}, {-0.8f, 1.8f}, 1, 7},
        {320, kFallSpawn, kFallEnemy, 2, 7},        {350, kFallSpawn, kFallEnemy, 2, 7},
        {351, {0.4f, 1.8f}, {-1, 1.8f}, 2, 7},      {600, {0.3f, 1.7f}, {-1, 1.6f}, 2, 7},
        {800, kFallSpawn, kFallEnemy, 2, 7},        {1000, {0.25f, 1.6f}, {-1.1f, 1.4f}, 2, 7},
        {1200, {0.3f, 0.8f}, {-1.2f, 1.5f}, 2, 7},
    };
    for (const Case& c : cases) {
        // A draw scripted at the top of each range is taken as it is; one scripted beyond a range
        // comes back as the range's edge, so both edges show.
        {
            Clock m;
            // The draws are made in this order: interval, delay, group size. The size has an
            // exclusive upper bound, so its largest value is countHi - 1.
            m.Script({c.spawn.hi, c.enemy.hi, static_cast<double>(c.countHi - 1)});
            m.gc().SpawnByKill(c.t);
            EXPECT_FLOAT_EQ(m.gc().timeSpawn, c.spawn.hi) << "t = " << c.t;
            EXPECT_FLOAT_EQ(m.gc().timeSpawnEnemy, c.enemy.hi) << "t = " << c.t;
        }
        for (const bool top : {true, false}) {
            Clock m;
            const double beyond = top ? 1e9 : -1e9;
            m.Script({beyond, beyond, beyond});
            m.gc().SpawnByKill(c.t);
            const char* edge = top ? "top" : "bottom";
            EXPECT_FLOAT_EQ(m.gc().timeSpawn, top ? c.spawn.hi : c.spawn.lo) << "t = " << c.t << " " << edge;
            EXPECT_FLOAT_EQ(m.gc().timeSpawnEnemy, top ? c.enemy.hi : c.enemy.lo) << "t = " << c.t << " " << edge;
            const int count = top ? c.countHi - 1 : c.countLo;
            // The list of positions holds at most five entries: a top draw of 6 from [2, 7) still
            // gives 5, while a bottom draw of 2 gives 2.
            EXPECT_EQ(static_cast<int>(m.gc().listrdInt.size()), std::min(count, 5)) << "t = " << c.t << " " << edge;
        }
    }
}

TEST(GroupSpawn, DistinctPositionsGetTheGroupDelayAndTheirFlags) {
    Clock m;
    m.gc().timeToDie = 1;
    // The delay each spawner gets is timeToDie + timeSpawnEnemy, here 1 - 0.4 = 0.6 s. This is how
    // the negative ranges in the bands above can still lead to a positive wait.
    m.gc().timeSpawnEnemy = -0.4f;
    plat::GameRandom::Shared().Script({3, 5, 4}); // the partial shuffle: positions 3, then 5, then 4
    m.gc().SpawnEnemy(3);
    EXPECT_EQ(m.gc().listrdInt, (std::vector<int>{3, 5, 4}));
    EXPECT_EQ(m.gc().lst, m.gc().listrdInt);
    for (int p = 0; p < 6; ++p) {
        const bool picked = p >= 3;
        EXPECT_FLOAT_EQ(m.spawner(p).TimeSpawn, picked ? 0.6f : 3.f) << p;
        // PositionFlag counts positions from 1 while the spawners count from 0, hence the p + 1.
        EXPECT_EQ(*m.gc().PositionFlag(p + 1), picked) << p;
    }
    EXPECT_EQ(m.gc().dorlakController->timetempPos4, 0);
}

TEST(GroupSpawn, AGroupOfSixPlacesAtMostFive) {
    Clock m;
    m.gc().timeToDie = 0;
    m.gc().timeSpawnEnemy = 0;
    m.gc().SpawnEnemy(6);
    EXPECT_EQ(m.gc().listrdInt.size(), 5u);
    m.Advance(0.2);
    EXPECT_EQ(m.SpawnedEnemies(), 5u) << "a wait of 0 places the enemy in the next frame";
}

TEST(Respawn, PicksAFreePositionByWeightOfItsIndex) {
    Clock m;
    // The even positions are marked as taken, which leaves a total weight of 1 + 3 + 5 = 9. The
    // scripted 0.5 is a fraction of that total and gives the 4.5 worked through below.
    for (int p = 0; p < 6; ++p) m.spawner(p).isSpawned = p % 2 == 0; // free: 1, 3, 5 (weights 1, 3, 5)
    m.gc().timeRun = 0.7f;
    m.Script({0.5}); // r = 4.5: past 1, then 3 < 3.5? no: 4.5 - 1 = 3.5, 3.5 - 3 = 0.5 < 5
    m.gc().Respawn();
    EXPECT_EQ(m.gc().timeRun, 0);
    EXPECT_TRUE(m.spawner(5).isSpawned);
    EXPECT_FLOAT_EQ(m.spawner(5).TimeSpawn, 0.2f);
    EXPECT_TRUE(m.gc().lstNotActive.empty());
    // With every position free nothing is sent.
    Clock n;
    n.gc().Respawn();
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(n.spawner(p).isSpawned);
}

} // namespace
} // namespace match_test
