// The autoplay player and the match's part of the state dump.
#include <gtest/gtest.h>

#include "match/autoplay.hpp"
#include "match/match_state_dump.hpp"
#include "match_world.hpp"
#include "platform/core/log.hpp"
#include "screens/form_game_over.hpp"

namespace match_test {
namespace {

TEST(Autoplay, PlaysMatchAfterMatchByItself) {
    MatchWorld m;
    plat::LogCapture log;
    MatchAutoplay& player = StartAutoplay(m.scene(), 11);
    m.Advance(150);
    EXPECT_GE(m.gc().matchesFinished(), 2);
    EXPECT_GT(player.taps(), 20);
    EXPECT_GT(m.store().EnemiesKilled(), 5) << "it hits standing enemies";
    EXPECT_GE(player.buttonsPressed(), 1) << "it plays again through the result screen's button";
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    std::vector<int> scores;
    for (int run = 0; run < 2; ++run) {
        MatchWorld m;
        plat::Random::InitState(3);
        StartAutoplay(m.scene(), 11);
        m.Advance(40);
        scores.push_back(m.gc().score + 1000 * m.gc().matchesFinished() + 100000 * m.store().EnemiesKilled());
    }
    EXPECT_EQ(scores[0], scores[1]);
}

TEST(MatchState, TheDumpHoldsTheMatchFigures) {
    MatchWorld m;
    EXPECT_TRUE(MatchStateJson(nullptr).is_null());
    m.StartPlaying();
    m.gc().score = 42;
    m.gc().killed = 9;
    m.gc().countMiss = 2;
    m.gc().coinEarned = 15;
    m.gc().GameOver(1);
    m.Advance(5.6);
    const plat::Json state = MatchStateJson(&m.gc());
    EXPECT_EQ(state["score"], 42);
    EXPECT_EQ(state["killed"], 9);
    EXPECT_EQ(state["countMiss"], 2);
    EXPECT_EQ(state["coinEarned"], 15);
    EXPECT_EQ(state["isGameOver"], true);
    EXPECT_EQ(state["matchesFinished"], 1);
    EXPECT_NEAR(state["timePlay"].get<double>(), m.gc().timePlay, 1e-6);
}

} // namespace
} // namespace match_test
