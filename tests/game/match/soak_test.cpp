// Many seeded matches in one scene with random taps: every match ends, nothing is logged as an
// error, and once the last reset's deaths and the effects have played out nothing is left outside
// the pool. Under the sanitizers the run is shorter (the same code paths, fewer repeats).
#include <gtest/gtest.h>

#include "match_world.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "screens/form_game_over.hpp"

namespace match_test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int kMatches = 60;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kMatches = 60;
#else
constexpr int kMatches = 500;
#endif
#else
constexpr int kMatches = 500;
#endif

constexpr double kLongestMatch = 120; // seconds of play before a match counts as stuck

const char* const kEffects[] = {"MissMark", "PointText1", "PointText2", "PointText3", "PointText4", "CoinText", "PaintSplash"};

// A player who taps every few frames: a standing enemy with the match's accuracy, else anywhere.
struct RandomPlayer {
    plat::IntGenerator dice;
    int accuracy = 50; // percent
    int nextTapIn = 0;

    explicit RandomPlayer(uint32_t seed) : dice(seed) {}

    void Frame(MatchWorld& m) {
        if (--nextTapIn > 0) return;
        nextTapIn = dice.Next(2, 15);
        std::vector<int> standing;
        for (int p = 0; p < 6; ++p)
            if (m.spawner(p).OnActive) standing.push_back(p);
        if (!standing.empty() && dice.Next(100) < accuracy)
            m.gc().OnClickBtnTarget(standing[static_cast<size_t>(dice.Next(static_cast<int>(standing.size())))]);
        else
            m.gc().OnClickBtnTarget(dice.Next(6));
        if (dice.Next(400) == 0) { // now and then a pause, resumed a moment later
            m.gc().PauseGame(true);
            m.Advance(dice.Next(1, 80) / 100.0);
            m.gc().PauseGame(false);
        }
    }
};

TEST(Soak, SeededMatchesWithRandomTapsAllEndCleanly) {
    MatchWorld m;
    plat::LogCapture log;
    plat::Random::InitState(2026);
    RandomPlayer player(77);
    int ended = 0;
    for (int match = 0; match < kMatches; ++match) {
        const int gun = match % 18;
        m.gc().ResetGame();
        if (match % 7 == 3) { // a try-a-gun match
            m.gc().isModeTry = true;
            m.gc().idGunTry = gun;
            m.gc().idHudTry = match % 2;
        } else {
            m.store().SetIdGun(gun);
        }
        player.accuracy = player.dice.Next(30, 100);
        m.gc().StartIntro();
        m.Advance(MatchWorld::kIntroEnemyStands + 0.01);
        ASSERT_TRUE(m.spawner(m.gc().idrdTut).OnActive) << "match " << match;
        m.gc().OnClickBtnTarget(m.gc().idrdTut);
        ASSERT_TRUE(m.gc().isStarted) << "match " << match;

        const double start = plat::Time::time();
        while (!m.gc().isGameOver && plat::Time::time() - start < kLongestMatch) {
            player.Frame(m);
            m.Step();
        }
        ASSERT_TRUE(m.gc().isGameOver) << "match " << match << " with gun " << gun << " did not end";
        ++ended;
        if (match % 4 == 0) { // wait for the result screen (or the try-a-gun return) and leave it
            m.Advance(6.6);
            auto& result = *m.scene().find<FormGameOver>();
            if (result.isOpened) result.Close();
            EXPECT_EQ(m.SpawnedEnemies(), 0u) << "match " << match << ": the end pools every enemy";
        }
    }
    EXPECT_EQ(ended, kMatches);

    m.gc().ResetGame();
    m.Advance(22); // the last deaths, and the slowest effect (a paint splash's 21 s)
    EXPECT_EQ(m.SpawnedEnemies(), 0u);
    for (const char* effect : kEffects) EXPECT_EQ(m.scene().pool().SpawnedCount(effect), 0u) << effect;
    EXPECT_EQ(m.scene().FindPath("EffExport"), nullptr) << "made effects remove themselves";
    EXPECT_LT(m.scene().routines().liveCount(), 20u) << "no routine is left behind";
    EXPECT_EQ(log.CountErrors(), 0u);
    for (const auto& e : log.Entries())
        if (e.level == plat::LogLevel::Error) ADD_FAILURE() << e.text;
}

} // namespace
} // namespace match_test
