// Whole runs with the reminders, the leaderboard and the share configured: the state dump's
// pending reminders and leaderboard player, reminders kept across runs, and bad settings named
// in warnings without stopping the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/json.hpp"
#include "tests/support/file_contents.hpp"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadAll;

class PeripheryRun : public ::testing::Test {
protected:
    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders. Process numbers are used again by the system, so a folder left by an
    // earlier run is removed before the new one is made.
    PeripheryRun() {
        dir = fs::temp_directory_path() / ("stickshooter_periphery_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~PeripheryRun() override { fs::remove_all(dir); }

    // A headless run with --dump-state; the dump, or none (with the run's standard error in `err`).
    std::optional<plat::Json> Run(const std::string& settings) {
        // The stream is a temporary that closes at the end of this statement, so the settings are
        // fully on disk before the game starts.
        std::ofstream(dir / "services.json") << settings;
        // The game runs from inside the test's folder, so the data folder, the settings and both
        // output files get there by relative names. The data folder stays between calls in one
        // test, which is how a second run finds what the first one saved.
        const std::string command = "cd '" + dir.string() + "' && '" GAME_APP_PATH
                                    "' --data-dir data --headless --seconds 0.3 --dump-state --config services.json >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        // Standard error is read before the status is looked at, so a failed run still leaves its
        // messages for the assertion to print.
        err = ReadAll(dir / "stderr.txt");
        // A run ended by a signal has no exit code to read, so that is checked first; both that
        // and a nonzero code count as no dump.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        return plat::ParseJson(ReadAll(dir / "stdout.txt"), "stdout");
    }

    fs::path dir;
    // Each call to Run overwrites this, so it must be checked before the next run.
    std::string err;
};

TEST_F(PeripheryRun, TheDumpListsThePendingRemindersAndTheLeaderboardsPlayer) {
    const std::string settings = R"({"reminders": {"title": "Stick Shooter", "messages": ["a", "b", "c"], "interval_seconds": 3600.9},
                                     "leaderboard": {"id": "best_scores"}, "store_page": {"url": "https://play.example.com"}})";
    const auto dump = Run(settings);
    ASSERT_TRUE(dump) << err;
    const plat::Json& reminders = dump->at("reminders");
    ASSERT_EQ(reminders.size(), 3u);
    // The interval of 3600.9 seconds comes out as 3600: the fraction is dropped, not rounded up to
    // 3601.
    EXPECT_EQ(reminders[0].at("interval_seconds"), 3600);
    EXPECT_EQ(reminders[1].at("body"), "b");
    EXPECT_EQ(reminders[2].at("repeats"), 19);
    EXPECT_EQ(dump->at("leaderboard").at("configured"), true);
    EXPECT_EQ(dump->at("leaderboard").at("signed_in"), false) << "a fresh install waits for the player's sign-in";
    EXPECT_EQ(dump->at("leaderboard").at("player"), "");
    EXPECT_EQ(err.find("unknown key"), std::string::npos) << err;

    // This start finds the reminders saved by the first. If they were added to instead of
    // replaced, the dump would list six.
    const auto again = Run(settings);
    ASSERT_TRUE(again) << err;
    EXPECT_EQ(again->at("reminders").size(), 3u) << "the next start replaces the same three";
}

TEST_F(PeripheryRun, BadSettingsAreNamedAndTheServicesStayIdle) {
    const auto dump = Run(R"({"leaderboard": {"id": 5, "sign_in": "maybe"}, "store_page": {"url": "ftp://example.com"},
                              "reminders": {"messages": "one", "interval_seconds": -1, "colour": 1}})");
    ASSERT_TRUE(dump) << err;
    EXPECT_NE(err.find("\"leaderboard.id\": expected a text"), std::string::npos) << err;
    EXPECT_NE(err.find("\"store_page.url\": expected an http or https address"), std::string::npos) << err;
    EXPECT_NE(err.find("\"reminders.messages\": expected a list of texts"), std::string::npos) << err;
    EXPECT_NE(err.find("\"reminders.interval_seconds\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"reminders.colour\": unknown key"), std::string::npos) << err;
    EXPECT_EQ(dump->at("leaderboard").at("configured"), true) << "the built-in id stays";
    EXPECT_EQ(dump->at("reminders").size(), 3u) << "the section is there: the scene's texts and interval";
}

TEST_F(PeripheryRun, WithoutTheirSectionsTheRemindersAreScheduledWithTheGamesTextsAndTheLeaderboardIsOn) {
    const auto dump = Run("{}");
    ASSERT_TRUE(dump) << err;
    const plat::Json& reminders = dump->at("reminders");
    ASSERT_EQ(reminders.size(), 3u);
    EXPECT_EQ(reminders[0].at("title"), "Stick Shooter");
    EXPECT_EQ(reminders[0].at("interval_seconds"), 86400);
    EXPECT_EQ(reminders[2].at("body"), "Evening shift: beat your best score!");
    EXPECT_EQ(dump->at("leaderboard").at("configured"), true);
    EXPECT_EQ(err.find("no reminder is scheduled"), std::string::npos) << err;
}

TEST_F(PeripheryRun, TheSettingsFileCanTurnTheLeaderboardOff) {
    const auto dump = Run(R"({"leaderboard": {"enabled": false}})");
    ASSERT_TRUE(dump) << err;
    EXPECT_EQ(dump->at("leaderboard").at("configured"), false);
}

} // namespace
