// The leaderboard on the result screen and the settings panel: a fresh install, sign-in by the
// button submitting the best score, the rank texts, a failed sign-in tried again at the next
// start, the leaderboard screen after a sign-in from the settings (on the built-in settings too:
// drawn, ranked, closed by its button), and the service turned off.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"
#include "platform/services/leaderboard.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_setting.hpp"
#include "screens/platform_names.hpp"
#include "services/game_services.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using Config = plat::LocalGameServices::Config;
// Board id shared by the Config given to Launch and by the tests' own Record and RankOf calls. The
// two have to match, since a rank is looked up on the board with this name.
constexpr const char* kBoard = "best_scores";
const std::string kSignIn = "Canvas/FormGameOver/obj_Data/btnSignIn";

// PlayerTaps takes this class as its template argument and drives it through scene() and Step(),
// which is why those two are public. Values a test stores before Launch survive into the start-up,
// so a returning player is set up by writing to PlayerPrefs first.
class Leaderboard : public ::testing::Test, public screens_test::PlayerTaps<Leaderboard> {
public:
    plat::Scene& scene() { return world.scene(); }
    void Step(int frames = 1) { world.Step(frames); }

protected:
    // An empty config stands for a leaderboard that is turned off, and a true second field of
    // Config makes the sign-in fail.
    void Launch(std::optional<Config> config = Config{kBoard, false}) {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
        // The service is configured before the scene is built and loaded because the start-up may
        // sign in by itself when an earlier sign-in is stored. Configured later, that first
        // attempt would miss these settings.
        scene().Extension<plat::LocalGameServices>().Configure(std::move(config));
        game = app::BuildGameScene(scene());
        world.Load();
        world.Advance(road_test::kMenuReady);
    }
    // Starts the game again on the same stored values: the scene is dropped and the store
    // reopened, so what the earlier run kept in memory cannot stand in for what it saved.
    void Relaunch(std::optional<Config> config = Config{kBoard, false}) {
        world.ResetScene();
        world.ReopenPrefs();
        Launch(std::move(config));
    }
    plat::LocalGameServices& services() { return scene().Extension<plat::LocalGameServices>(); }
    // Dereferences the current instance unchecked, so call it only after a launch has built the
    // scene.
    GameServices& leaderboard() { return *GameServices::current; }
    FormGameOver& over() { return *scene().find<FormGameOver>(); }
    std::string RankText() { return over().txtRank->text; }
    bool SignInShown() { return leaderboard().SignInBtn->activeSelf(); }
    int LinesReading(const std::string& text) {
        int lines = 0;
        // Compares the whole text, adding 1 for a match and 0 otherwise. A short line such as "no"
        // would turn up inside many others if this searched for a part.
        for (const auto& entry : world.log().Entries()) lines += entry.text == text;
        return lines;
    }
    // The result screen after a match, its results shown.
    void OpenResult(int score) {
        game.hub->formMenu->Close();
        world.Advance(0.35);
        // The score goes in before the form opens, because opening the form is what takes it up as
        // a possible new best score.
        game.controller->score = score;
        game.controller->coinEarned = 0;
        over().Open();
        world.Advance(1.05);
    }

    // Declared before the game so that it is destroyed after it: members go in reverse order.
    testing_support::World world;
    app::GameScene game;
};

TEST_F(Leaderboard, AFreshInstallShowsTheSignInButtonAndSubmitsNothing) {
    Launch();
    // The stored flag is missing here, so the start logs its "no" line once instead of signing in.
    EXPECT_EQ(LinesReading("no"), 1) << "no earlier sign-in to repeat";
    OpenResult(300);
    EXPECT_FALSE(services().authenticated());
    EXPECT_TRUE(SignInShown());
    EXPECT_TRUE(Reachable(kSignIn));
    EXPECT_EQ(RankText(), "");
    world.Advance(3);
    EXPECT_EQ(RankText(), "") << "nothing comes later either";
    // Rank 0 means that the player is not on the board at all, as the first place is 1.
    EXPECT_EQ(services().RankOf(kBoard, "player-1"), 0) << "no score was reported";
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::IsConnected, 0), 0);
}

TEST_F(Leaderboard, SigningInByTheButtonSubmitsTheBestScoreAndShowsTheRank) {
    Launch();
    // Scores 1000, 1001 and 1002 all beat the 640 of the match, so the player must come out
    // fourth. They are recorded before the tap so that the first rank to arrive is already the
    // final one.
    for (int i = 0; i < 3; ++i) services().Record(kBoard, "rival-" + std::to_string(i), 1000 + i); // above the player's
    OpenResult(640);
    ASSERT_TRUE(Click(kSignIn));
    world.Step(3);
    EXPECT_TRUE(services().authenticated());
    EXPECT_TRUE(leaderboard().isConnected);
    EXPECT_FALSE(SignInShown());
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::IsConnected, 0), 1);
    EXPECT_TRUE(world.log().Contains("connect success"));
    EXPECT_TRUE(world.log().Contains("Submit score Success"));
    EXPECT_EQ(services().RankOf(kBoard, services().userId()), 4) << "the stored best score 640 is on the board";
    EXPECT_EQ(RankText(), " 4");
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::YourRank, 0), 4);
}

// The stored flag makes the start sign in by itself. The rank follows from the stored best score
// of 500, not from the 100 of this match: 56 rivals with 600 to 655 stand above it, which gives
// 57, and the one with 10 points changes nothing.
TEST_F(Leaderboard, TheRankTextCalculatesUntilTheScoresArriveThenShowsTheRank) {
    plat::PlayerPrefs::SetInt(StoredKeys::IsConnected, 1);
    plat::PlayerPrefs::SetInt(GameConstaint::KeyStats::highestScore, 500);
    Launch();
    for (int i = 0; i < 56; ++i) services().Record(kBoard, "rival-" + std::to_string(i), 600 + i);
    services().Record(kBoard, "behind", 10);
    ASSERT_TRUE(services().authenticated()) << "signed in again at start";
    // Forgets the rank both in memory and in the store; with either one left, the form could have
    // a number to show at once instead of the calculating text.
    leaderboard().Rank = 0;
    plat::PlayerPrefs::DeleteKey(StoredKeys::YourRank);
    // These steps are written out instead of calling OpenResult, which runs on for another 1.05 s
    // and would skip the single frame in which the calculating text shows.
    game.hub->formMenu->Close();
    world.Advance(0.35);
    game.controller->score = 100;
    over().Open();
    EXPECT_FALSE(SignInShown());
    EXPECT_EQ(RankText(), " CALCULATING...") << "no rank known yet";
    world.Step();
    EXPECT_EQ(RankText(), " 57") << "from the frame after the scores arrive";
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::YourRank, 0), 57);
    world.Advance(2.1);
    EXPECT_TRUE(world.log().Contains("wait"));
    EXPECT_EQ(RankText(), " 57");
    EXPECT_TRUE(world.log().Contains("'s rank is: 57"));
}

// A failure leaves the stored flag at 1 while isConnected stays false. That difference is what
// lets the next start try again, although the button remains on the result screen.
TEST_F(Leaderboard, AFailedSignInKeepsTheButtonAndIsTriedAgainAtTheNextStart) {
    plat::PlayerPrefs::SetInt(StoredKeys::IsConnected, 1);
    Launch(Config{kBoard, true});
    EXPECT_TRUE(world.log().Contains("connect failed"));
    EXPECT_FALSE(leaderboard().isConnected);
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::IsConnected, 0), 1) << "kept for the next start";
    OpenResult(200);
    EXPECT_TRUE(SignInShown());
    EXPECT_EQ(RankText(), "");
    ASSERT_TRUE(Click(kSignIn));
    world.Step(2);
    EXPECT_TRUE(SignInShown()) << "still there for another try";

    // Nothing is tapped after this launch, so a sign-in can only come from the flag kept in the
    // store.
    Relaunch(Config{kBoard, false});
    EXPECT_TRUE(services().authenticated()) << "the next start signs in by itself";
    EXPECT_TRUE(leaderboard().isConnected);
}

TEST_F(Leaderboard, ASignInFromTheSettingsOpensTheLeaderboardScreen) {
    Launch();
    game.hub->OpenSetting();
    world.Advance(0.35);
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnRanking"));
    world.Step(2);
    EXPECT_TRUE(services().authenticated());
    EXPECT_EQ(services().leaderboardScreens(), 1) << "opened right after the sign-in";
    // The leaderboard screen covers the settings, so it has to be closed before a tap can reach
    // the ranking button again.
    ASSERT_TRUE(Click("LeaderboardScreen/btnClose"));
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnRanking"));
    EXPECT_EQ(services().leaderboardScreens(), 2) << "signed in: the button opens it at once";
}

// The texts of the leaderboard screen's rows, top to bottom: "rank. player score".
std::vector<std::string> ScreenRows(plat::GameObject& screen) {
    // Children with another name, such as the close button, are passed over. The order inside a
    // line comes from the list of cell names, not from the order of the cells, and a cell that is
    // missing adds neither text nor space.
    std::vector<std::string> rows;
    for (plat::GameObject* row : screen.children()) {
        if (row->name() != "row") continue;
        std::string line;
        for (const char* part : {"txtRank", "txtPlayer", "txtScore"})
            if (plat::GameObject* cell = row->ChildByName(part)) line += (line.empty() ? "" : " ") + cell->GetComponent<plat::Text>()->text;
        rows.push_back(line);
    }
    return rows;
}

// Launch would put in the test's own Config, so its steps are repeated here with the built-in
// settings and the game's real board id. The stored best of 640 falls between the rivals' 900 and
// 300, hence second place.
TEST_F(Leaderboard, OnTheBuiltInSettingsRankingSignsInAndShowsTheRankedPlayersUntilClosed) {
    plat::PlayerPrefs::SetInt(GameConstaint::KeyStats::highestScore, 640);
    scene().Extension<plat::LocalGameServices>().Configure(plat::ServiceSettings(), PlatformNames::kLeaderboardId);
    plat::PlayerPrefs::SetInt("TutorialStep", 25);
    plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    game = app::BuildGameScene(scene());
    world.Load();
    world.Advance(road_test::kMenuReady);
    services().Record(PlatformNames::kLeaderboardId, "rival-a", 900);
    services().Record(PlatformNames::kLeaderboardId, "rival-b", 300);
    game.hub->OpenSetting();
    world.Advance(0.35);
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnRanking"));
    world.Step(3);
    ASSERT_TRUE(services().authenticated()) << "the built-in leaderboard signs in";
    plat::GameObject* screen = services().leaderboardScreen();
    ASSERT_NE(screen, nullptr) << "the leaderboard screen is drawn";
    EXPECT_TRUE(screen->activeInHierarchy());
    EXPECT_EQ(ScreenRows(*screen), (std::vector<std::string>{"1. rival-a 900", "2. player-1 (you) 640", "3. rival-b 300"}));
    EXPECT_FALSE(Reachable("Canvas/FormSetting/obj_MainPopup/btnRanking")) << "the screen covers the game";
    ASSERT_TRUE(Click("LeaderboardScreen/btnClose"));
    world.Step();
    EXPECT_EQ(services().leaderboardScreen(), nullptr);
    EXPECT_TRUE(Reachable("Canvas/FormSetting/obj_MainPopup/btnRanking")) << "back to the settings";
}

// Two taps are made and two sign-ins fail, yet the message may appear only once, and as an
// ordinary line, not as an error.
TEST_F(Leaderboard, WithTheLeaderboardTurnedOffSignInFailsAndSaysSoOnce) {
    Launch(std::nullopt);
    OpenResult(100);
    ASSERT_TRUE(Click(kSignIn));
    world.Step(2);
    ASSERT_TRUE(Click(kSignIn));
    world.Step(2);
    EXPECT_FALSE(services().authenticated());
    EXPECT_TRUE(SignInShown());
    int lines = 0;
    // Looks for a part of the line, unlike LinesReading, so the wording around the phrase may
    // change.
    for (const auto& entry : world.log().Entries()) lines += entry.text.find("the leaderboard is off") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

} // namespace
