// The match autoplayer (seeded reactions and misses, taps through hit testing) and the match's part
// of the state dump.
#include <gtest/gtest.h>

#include "match/autoplay.hpp"
#include "match/match_state_dump.hpp"
#include "match_world.hpp"
#include "platform/core/log.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"

namespace match_test {
namespace {

// Plays for `seconds`, starting the next match through the result screen's play again as soon as
// it shows and leaving the rate and download prompts, which cover the playfield, by their later
// and close buttons (pressing the screens' buttons is the screens autoplayer's part).
void PlayMatches(MatchWorld& m, double seconds) {
    // The intro counts as the first match, so `started` begins at 1 and a match is over once
    // matchesFinished() has caught up with it. After the first end, 1 >= 1 presses play again and
    // raises `started` to 2, which keeps the button from being pressed again until a second match
    // has finished.
    m.gc().StartIntro();
    int started = 1;
    for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
        // A prompt that is missing from the scene is skipped, as is one that is closed. Both are
        // looked up afresh on each frame, before the step, so a prompt opened by one step is gone
        // before the next.
        if (FormRate* rate = m.scene().find<FormRate>(); rate && rate->isOpened) rate->ClosePopup();
        if (FormDownload* download = m.scene().find<FormDownload>(); download && download->isOpened) download->Close();
        if (m.gc().matchesFinished() >= started) {
            m.scene().find<FormGameOver>()->PlayAgain();
            ++started;
        }
        m.Step();
    }
}

// Long enough, at 100 steps a second, for 15000 frames. The bounds are loose because the player's
// reactions and misses are drawn; the fixed seed keeps the outcome repeatable.
TEST(Autoplay, PlaysEveryMatchToItsEnd) {
    MatchWorld m;
    plat::LogCapture log;
    MatchAutoplay& player = AddMatchAutoplay(m.scene(), 11);
    PlayMatches(m, 150);
    EXPECT_GE(m.gc().matchesFinished(), 2) << "misses and the enemies' shots end its matches";
    EXPECT_GT(player.taps(), 20);
    EXPECT_GT(m.store().EnemiesKilled(), 5) << "it hits standing enemies";
    EXPECT_GT(player.misses(), 0) << "now and then it taps an empty position";
    // Fewer than one tap in five may miss: with 25 taps, 4 misses pass (20 < 25) and 5 do not.
    EXPECT_LT(player.misses() * 5, player.taps()) << "but mostly it hits";
    EXPECT_EQ(log.CountErrors(), 0u);
}

// Plays 40 seconds twice, each time in a new world, and compares one number per run.
TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    std::vector<int> scores;
    for (int run = 0; run < 2; ++run) {
        MatchWorld m;
        // The game's shared generator is seeded apart from the player, whose own seed is 11. Both
        // must be fixed for the runs to match, and this one is set after the world is built so
        // that earlier draws do not carry into the play.
        plat::Random::InitState(3);
        AddMatchAutoplay(m.scene(), 11);
        PlayMatches(m, 40);
        // Folds three figures into one number, so a difference in score, matches or kills shows up
        // in a single comparison: score 42, 2 matches and 9 kills give 902042.
        scores.push_back(m.gc().score + 1000 * m.gc().matchesFinished() + 100000 * m.store().EnemiesKilled());
    }
    EXPECT_EQ(scores[0], scores[1]);
}

TEST(Autoplay, TapsLikeAPlayerAndNotThroughAScreenOverThePlayfield) {
    MatchWorld m;
    MatchAutoplay& player = AddMatchAutoplay(m.scene(), 11);
    FormPause& pause = *m.scene().find<FormPause>();
    m.gc().StartIntro();
    pause.Open();
    // Waits a second beyond the moment the intro enemy stands, so that the player has had time to
    // react and the zero below is due to the form, not to a tap still pending.
    m.Advance(MatchWorld::kIntroEnemyStands + 1);
    EXPECT_EQ(player.taps(), 0) << "the pause form covers the position buttons";
    EXPECT_FALSE(m.gc().isIntroed) << "the intro enemy still waits";
    pause.Close();
    m.Advance(1);
    EXPECT_TRUE(m.gc().isIntroed) << "its tap shot the intro enemy";
    EXPECT_GE(player.taps(), 1);
}

// Checks the player against the pause itself, not just against what covers the buttons: during the
// fade-in a tap would still get through, so the player has to hold back by its own choice.
TEST(Autoplay, LeavesThePlayfieldAloneWhileThePauseFormOpensOrIsOpen) {
    MatchWorld m;
    m.StartPlaying();
    MatchAutoplay& player = AddMatchAutoplay(m.scene(), 11);
    player.reactionMinMs = player.reactionMaxMs = 100; // sure to be due within the pause's fade-in
    player.slowPercent = 0;
    player.missPercent = 0;
    auto standing = [&] {
        for (int p = 0; p < 6; ++p)
            if (m.spawner(p).OnActive) return true;
        return false;
    };
    // Gives an enemy up to 500 steps, 5 seconds, to appear, and stops on the first frame that has
    // one, so the 100 ms reaction is still running when the game is paused.
    for (int i = 0; i < 500 && !standing(); ++i) m.Step();
    ASSERT_TRUE(standing()) << "a scoring enemy stands";
    const int taps = player.taps();
    m.gc().PauseGame(true);
    FormPause& pause = *m.scene().find<FormPause>();
    ASSERT_TRUE(pause.isOpened);
    // Twice the fixed reaction time, so a tap that ignored the pause would have been counted by
    // now.
    m.Advance(0.2);
    EXPECT_EQ(player.taps(), taps) << "no tap while the pause form fades in (it lets taps through then)";
    m.Advance(1);
    EXPECT_EQ(player.taps(), taps) << "nor while it is open";
    m.gc().PauseGame(false);
    m.Advance(1.5);
    EXPECT_GT(player.taps(), taps) << "play goes on after the resume";
}

TEST(MatchState, TheDumpHoldsTheMatchFigures) {
    MatchWorld m;
    // Without a match controller the dump is a JSON null, not an object of zeros.
    EXPECT_TRUE(MatchStateJson(nullptr).is_null());
    m.StartPlaying();
    m.gc().score = 42;
    m.gc().killed = 9;
    m.gc().countMiss = 2;
    m.gc().coinEarned = 15;
    // The figures are set before the match ends, so the dump also shows that they outlast the end.
    // The wait that follows gives the ending time to run before matchesFinished is read as 1.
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
