// Whole runs of the built game, headless, each in its own temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/json.hpp"
#include "platform/store/data_folder_lock.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/file_contents.hpp"

namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the shell exited normally, so it cannot be mistaken for one of the
// game's exit codes.
struct Outcome {
    int code = -1;
    std::string out, err;
};

using testing_support::ReadAll;

// Each test gets a folder named after the process id and the test, so tests running side by side
// do not share files. The folder lasts for the whole test: a second Run finds the data the first
// one saved, while the captured output is overwritten.
class AppRun : public ::testing::Test {
protected:
    AppRun() {
        dir = fs::temp_directory_path() / ("stickshooter_run_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would bring its old save into this
        // test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AppRun() override { fs::remove_all(dir); }

    // The arguments are ours (no quotes in them); the folder is quoted for the shell. `environment`
    // is put before the command ("NAME='value' ").
    Outcome Run(const std::string& args, const std::string& environment = "") {
        // The shell enters the folder first, so "data", input files and screenshots given by
        // relative names land inside it. The environment text stands after the "&&" and so applies
        // to the game alone. `args` follows the default data folder, which lets a test give
        // --data-dir again.
        const std::string command = "cd '" + dir.string() + "' && " + environment + "'" GAME_APP_PATH "' --data-dir data " +
                                    args + " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        Outcome o;
        // std::system returns a wait status, not the exit code itself, so the code has to be taken
        // out of it with the wait macros.
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = ReadAll(dir / "stdout.txt");
        o.err = ReadAll(dir / "stderr.txt");
        return o;
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the game starts. A name with a subfolder needs that folder created first.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    fs::path dir;
};

// A first run to the menu: the tutorial overlay (open from 4 s, taking input from 4.3 s) skipped,
// the login reward that the skip opens left.
const std::string kSkipTutorial = "4.4 click Canvas/FormTutorial/btnSkipTutorial\n"
                                  "4.8 click Canvas/FormDailyReward/btnClose\n";

// Width and height from a PNG's header, after checking its signature.
bool PngSize(const fs::path& file, unsigned& w, unsigned& h) {
    // The 24 bytes are the 8 of the signature, 4 of the chunk length, 4 of "IHDR", 4 of the width
    // and 4 of the height. The size is tested first, because comparing at position 12 throws on a
    // shorter string.
    const std::string bytes = ReadAll(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG numbers have their highest byte first: 00 00 05 00 is 5 * 256 = 1280. Each byte goes
    // through unsigned char, because a signed char such as D0 in the height 720 (02 D0) would turn
    // negative and fill the upper bits with ones.
    auto be32 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
    };
    w = be32(16);
    h = be32(20);
    return true;
}

// The picture is asked for at second 1 of a 2-second run, so it is due well before the end.
TEST_F(AppRun, HeadlessRunWritesItsScreenshot) {
    const Outcome o = Run("--headless --seconds 2 --screenshot out.png@1");
    ASSERT_EQ(o.code, 0) << o.err;
    unsigned w = 0, h = 0;
    ASSERT_TRUE(PngSize(dir / "out.png", w, h));
    // No --size is given, so this is also the check of the default screen size.
    EXPECT_EQ(w, 1280u);
    EXPECT_EQ(h, 720u);
    EXPECT_TRUE(o.out.empty()) << "stdout carries only what an option asks for: " << o.out;
    EXPECT_NE(o.err.find("screenshot out.png"), std::string::npos) << o.err;
    // The same message has to reach both stderr and the log in the data folder.
    EXPECT_NE(ReadAll(dir / "data" / "game.log").find("screenshot out.png"), std::string::npos);
}

TEST_F(AppRun, TheStateDumpShowsTheShopsTabSelectionsAndToBuyCount) {
    // A first run: the tutorial takes input from 4.3 s; its skip opens the login reward. The shop
    // fades in over 0.3 s after the menu's 0.3 s.
    Write("shop.txt", kSkipTutorial + "5.5 click Canvas/FormMenu/ColumnRight/btnShop\n"
                      "6.3 click Canvas/FormShop/Tabs/btnTab8\n"
                      "6.5 click Canvas/FormShop/Lists/lsthat/Content/item4/btnSelect\n");
    // The last click comes at 6.5 s, which leaves half a second for it to take effect before the
    // state is dumped.
    const Outcome o = Run("--headless --seconds 7 --input shop.txt --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    const plat::Json& shop = json->at("shop");
    EXPECT_EQ(shop.at("open"), true);
    // The tab number is the one in the button's name, btnTab8, and the hat is the one in item4. A
    // selected hat that is not owned makes the to-buy count 1.
    EXPECT_EQ(shop.at("tab"), 8);
    EXPECT_EQ(shop.at("selections").at("hat"), 4);
    EXPECT_EQ(shop.at("toBuy"), 1);
}

TEST_F(AppRun, TheStateDumpShowsTheBoxesOwnedAndOpened) {
    // A paid normal box with the 300 starting coins, on the box screen (the tutorial skipped).
    Write("box.txt", kSkipTutorial + "5.5 click Canvas/FormMenu/ColumnRight/btnBox\n"
                     "6.3 click Canvas/FormOpenBox/ViewNormal/btnOne\n");
    // The run ends 0.7 s after the box is bought, while it is still opening, which is why
    // "opening" is expected to be true.
    const Outcome o = Run("--headless --seconds 7 --input box.txt --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    const plat::Json& boxes = json->at("boxes");
    EXPECT_EQ(boxes.at("open"), true);
    EXPECT_EQ(boxes.at("opening"), true);
    // A box paid for on the spot is not added to the boxes owned: the owned count stays 0 while
    // the opened count rises to 1.
    EXPECT_EQ(boxes.at("normal"), 0);
    EXPECT_EQ(boxes.at("epic"), 0);
    EXPECT_EQ(boxes.at("openedNormal"), 1);
    EXPECT_EQ(boxes.at("openedEpic"), 0);
}

TEST_F(AppRun, AFirstRunIsLedThroughTheWholeTutorialByClicksWithoutSkip) {
    // Pages are continued, highlights pressed; in the match the intro enemy is shot (whichever
    // position holds it), then empty positions are tapped: at that step the third miss ends the
    // match; the game over's interstitial is closed. The lesson comes back on the result screen and
    // in the shop, then ends on the menu.
    Write("first_run.txt",
        "4.5 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "5.0 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "5.5 click Canvas/FormTutorial/btnPlayInMenu\n"
        "6.5 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "7.0 click Canvas/FormTutorial/btnPlayInMap\n"
        "10.5 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "11.0 click Canvas/FormGamePlay/Targets/btnPos0\n"
        "11.1 click Canvas/FormGamePlay/Targets/btnPos1\n"
        "11.2 click Canvas/FormGamePlay/Targets/btnPos2\n"
        "11.3 click Canvas/FormGamePlay/Targets/btnPos3\n"
        "11.4 click Canvas/FormGamePlay/Targets/btnPos4\n"
        "11.5 click Canvas/FormGamePlay/Targets/btnPos5\n"
        "12.0 click Canvas/FormGamePlay/Targets/btnPos0\n"
        "12.2 click Canvas/FormGamePlay/Targets/btnPos1\n"
        "12.4 click Canvas/FormGamePlay/Targets/btnPos2\n"
        "12.6 click Canvas/FormGamePlay/Targets/btnPos3\n"
        "21.5 click AdCard/btnClose\n"
        "22.0 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "22.5 click Canvas/FormTutorial/btCostumeInGameover\n"
        "23.8 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "24.3 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "24.8 click Canvas/FormTutorial/btItemInCostume/item\n"
        "25.3 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "25.8 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "26.3 click Canvas/FormTutorial/btItemInCostume/item/btnBuy\n"
        "26.8 click Canvas/PopupBuySuccess/panel/btnOk\n"
        "27.4 click Canvas/FormTutorial/imgFrame/btnClick\n"
        "27.9 click Canvas/FormTutorial/btBack\n"
    );
    // The fixed seed makes the run repeatable. The input taps all six positions, so it does not
    // depend on where the enemy stands. The last click is at 27.9 s, and the remaining three
    // seconds let the menu and the login reward appear.
    const Outcome o = Run("--headless --seed 3 --seconds 31 --input first_run.txt --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    // The step is checked twice: as the running game sees it and as it was saved, so progress that
    // is not stored fails here.
    EXPECT_EQ(json->at("tutorial"), 25);
    EXPECT_EQ(json->at("store").at("TutorialStep"), 25);
    EXPECT_EQ(json->at("forms"), (plat::Json{"FormMenu", "FormDailyReward"})) << "the login reward opens once it ends";
    // A click may succeed while something behind it logs an error, so the whole run must be free
    // of error lines.
    EXPECT_EQ(o.err.find("[error]"), std::string::npos) << o.err;
}

TEST_F(AppRun, TheStateDumpShowsThePackTimersAndBoughtFlags) {
    // PACKS, then the starter pack's buy button (granted on the tap); the tutorial skipped.
    Write("pack.txt", kSkipTutorial + "5.5 click Canvas/FormMenu/ColumnRight/btnPack\n"
                      "6.3 click Canvas/FormPack/panel/btnBuy0\n");
    // The form is opened by the click at 5.5 s and the run ends at 7 s, so its timers have hardly
    // moved when they are dumped.
    const Outcome o = Run("--headless --seconds 7 --input pack.txt --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    const plat::Json& packs = json->at("packs");
    EXPECT_EQ(packs.at("open"), true);
    EXPECT_EQ(packs.at("pack"), 0);
    EXPECT_EQ(packs.at("offer"), false);
    // btnBuy0 sets the first flag and leaves the other two packs unbought.
    EXPECT_EQ(packs.at("bought"), plat::Json::parse("[1, 0, 0]"));
    const plat::Json& timers = packs.at("timers");
    ASSERT_EQ(timers.size(), 3u);
    // Full lengths in seconds: 2, 4 and 8 hours.
    const int full[] = {7200, 14400, 28800};
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(timers[n].at("key"), "Pack" + std::to_string(n + 1) + "_Timer");
        EXPECT_NE(timers[n].at("stored"), "");
        const long long left = timers[n].at("secondsLeft").get<long long>();
        // A timer may not exceed its full length and may have lost at most 5 seconds: the first
        // must read between 7195 and 7200. The margin covers the time since the form opened
        // without fixing an exact value.
        EXPECT_LE(left, full[n]);
        EXPECT_GE(left, full[n] - 5) << "the form opened about a second before the end";
    }
}

TEST_F(AppRun, TheStateDumpShowsTheGoals) {
    // A first run: the wheel's free spin taken, the wheel still turning at the end.
    Write("wheel.txt", kSkipTutorial + "5.5 click Canvas/FormMenu/ColumnLeft/btnLuckyWheel\n"
                                       "6.5 click Canvas/FormLuckyWheel/panel/btnSpin\n");
    // The spin starts at 6.5 s and the run stops half a second later, in the middle of the turn.
    const Outcome o = Run("--headless --seconds 7 --input wheel.txt --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    const plat::Json& goals = json->at("goals");
    EXPECT_EQ(goals.at("loginDay"), 1);
    EXPECT_EQ(goals.at("loginClaimed"), false) << "the login reward was left without a claim";
    const plat::Json& wheel = goals.at("wheel");
    EXPECT_EQ(wheel.at("open"), true);
    EXPECT_EQ(wheel.at("state"), 0);
    // The free round is taken when the spin starts, not when it ends, so it already reads 0 while
    // the wheel turns.
    EXPECT_EQ(wheel.at("freeRounds"), 0) << "the free round is being spun";
    EXPECT_EQ(wheel.at("spinning"), true);
    EXPECT_EQ(wheel.at("price"), 100);
    EXPECT_EQ(wheel.at("videoSpinIn"), 0);
    // Just the type is checked, so the test does not depend on which goals can be claimed.
    EXPECT_TRUE(goals.at("claimable").is_array());
}

TEST_F(AppRun, SizeSetsTheScreenItsRatioClassAndWhereClicksLand) {
    // The tutorial skipped and the login reward left, the menu's play button opens gun selection.
    Write("play.txt", kSkipTutorial + "5.5 click Canvas/FormMenu/btnPlay\n");
    // The screenshot time must lie before the end of the run: 5.9 s of 6 s. By then the click at
    // 5.5 s has had 0.4 s to open the next screen.
    const Outcome o = Run("--headless --size 1024x768 --seconds 6 --input play.txt --screenshot out.png@5.9 --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    unsigned w = 0, h = 0;
    ASSERT_TRUE(PngSize(dir / "out.png", w, h));
    EXPECT_EQ(w, 1024u);
    EXPECT_EQ(h, 768u);
    // 1024 / 768 is 4 / 3, and the game logs the ratio class it picked.
    EXPECT_NE(o.err.find("[info] 4:3"), std::string::npos) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    // This proves that the click, given as a path, found the play button at this screen size too.
    // The list is searched as text because other forms may be open beside this one.
    EXPECT_NE(json->at("forms").dump().find("FormSelectGun"), std::string::npos) << json->at("forms").dump();
}

// Unlike the other runs, this one leaves out --headless, so the game has to find out by itself
// that there is no display and still write its picture.
TEST_F(AppRun, WithoutADisplayItSaysSoAndRunsHeadless) {
    // CTest runs with the dummy video driver, which shows nothing.
    const Outcome o = Run("--seconds 0.5 --screenshot shot.png@0.2 --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

TEST_F(AppRun, DumpStateIsOneJsonObjectOnStdout) {
    // 50 frames a second for 1 second must give exactly 50 frames.
    const Outcome o = Run("--headless --seconds 1 --fps 50 --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    // The fallback of -1 makes a missing key fail the comparison.
    EXPECT_EQ(plat::JsonInt(*json, "frames", -1), 50);
    // Time is a sum of frame steps, so it is compared with a small tolerance instead of exactly.
    EXPECT_NEAR(plat::JsonFloat(*json, "time", -1), 1.0f, 1e-6f);
}

TEST_F(AppRun, DumpStateEscapesSavedTextThatIsNotUtf8) {
    fs::create_directories(dir / "data");
    {
        // The block closes the store before the game opens the same file. The byte FF never occurs
        // in UTF-8, and C3 starts a two-byte character that is cut off here, so both the key and
        // the value need escaping.
        plat::PreferenceStore prefs((dir / "data" / "prefs.sqlite3").string());
        prefs.SetString("name\xFF", "Bolt\xC3");
        prefs.SetString("plain", "\xE2\x82\xAC 5");
    }
    const Outcome o = Run("--headless --seconds 0.2 --dump-state");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    const plat::Json* store = plat::JsonMember(*json, "store");
    ASSERT_NE(store, nullptr) << o.out;
    // A stray byte comes out as a visible backslash, an x and two hex digits: FF becomes the four
    // characters \xFF. The second entry is valid UTF-8 and must come through unchanged.
    EXPECT_EQ(plat::JsonString(*store, "name\\xFF", "<missing>"), "Bolt\\xC3");
    EXPECT_EQ(plat::JsonString(*store, "plain", "<missing>"), "\xE2\x82\xAC 5");
}

TEST_F(AppRun, ASecondGameOnTheSameDataFolderLeavesItAlone) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // The store is a temporary that closes at the end of the statement, so the bytes read next are
    // those of a finished file.
    plat::PreferenceStore((data / "prefs.sqlite3").string()).SetInt("Coins", 1234);
    const std::string saved = ReadAll(data / "prefs.sqlite3");
    {
        // The test itself holds the lock in place of a first game, and keeps it until the block
        // ends.
        const plat::DataFolderLock firstGame(data.string());
        ASSERT_EQ(firstGame.state(), plat::DataFolderLock::State::Held);
        const Outcome o = Run("--headless --seconds 1 --dump-state");
        EXPECT_EQ(o.code, 1);
        EXPECT_NE(o.err.find("another game is running on the data folder"), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << o.out;
        // The save is compared byte by byte. SQLite creates a "-wal" file beside a database it
        // uses in write-ahead mode, so the lack of one is a further sign that the save was not
        // opened.
        EXPECT_EQ(ReadAll(data / "prefs.sqlite3"), saved);
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite3-wal"));
        EXPECT_FALSE(fs::exists(data / "game.log")) << "not even the log is touched";
    }
    // With the lock released the same folder works again, and the coins saved before are still
    // there.
    const Outcome o = Run("--headless --seconds 0.2 --dump-state");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("\"Coins\":1234"), std::string::npos) << o.out;
}

TEST_F(AppRun, ALockThatCannotBeTakenStopsTheRunAsABusyFolderDoes) {
    const fs::path data = dir / "data";
    // Two things that cannot serve as a lock file stand at its path in turn: a folder, then a
    // FIFO. The data folder is rebuilt for each, so the second case does not see leftovers of the
    // first.
    for (const bool fifo : {false, true}) {
        fs::remove_all(data);
        fs::create_directories(data);
        plat::PreferenceStore((data / "prefs.sqlite3").string()).SetInt("Coins", 1234);
        const std::string saved = ReadAll(data / "prefs.sqlite3");
        const fs::path lock = data / plat::DataFolderLock::FileName;
        // Opening a FIFO can wait for somebody to open its other end, so this case also shows that
        // the game comes back with an error instead of hanging.
        if (fifo) ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
        else fs::create_directories(lock);
        const Outcome o = Run("--headless --seconds 1 --dump-state");
        EXPECT_EQ(o.code, 1) << (fifo ? "a FIFO" : "a folder");
        // The message differs from the one for a folder in use, but the exit code is the same 1,
        // and save and log are left alone just the same.
        EXPECT_NE(o.err.find("cannot lock the data folder"), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << o.out;
        EXPECT_EQ(ReadAll(data / "prefs.sqlite3"), saved);
        EXPECT_FALSE(fs::exists(data / "game.log"));
    }
}

TEST_F(AppRun, InputFileProblemsStopTheRun) {
    Write("bad.txt", "0.1 tap 10 10\n0.2 wiggle\n");
    // A screenshot at second 0 would be due at once, so its absence shows that no frame was run.
    // Exit code 2 stands for input refused before the start.
    Outcome o = Run("--headless --input bad.txt --screenshot never.png@0");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--input bad.txt: line 2: unknown event \"wiggle\""), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(dir / "never.png")) << "nothing runs before the file is good";

    o = Run("--headless --input missing.txt");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("cannot read"), std::string::npos) << o.err;

    // A folder can exist under the given name and still not be readable as a file, so it has a
    // message of its own.
    fs::create_directories(dir / "inputs");
    o = Run("--headless --input inputs --screenshot never.png@0");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--input inputs: is a folder, not a file"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(dir / "never.png"));

    Write("order.txt", "0.5 tap 10 10\n0.2 tap 10 10\n");
    o = Run("--headless --input order.txt");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--input order.txt: line 2: time 0.2 comes before line 1's 0.5"), std::string::npos) << o.err;

    // This file is well formed, so the game starts. The click fails when its time comes because
    // nothing has that path, which gives exit code 1 instead of 2.
    Write("click.txt", "0.1 click Canvas/btnNowhere\n");
    o = Run("--headless --input click.txt --seconds 1");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("input line 1: click Canvas/btnNowhere"), std::string::npos) << o.err;
}

// How often `part` occurs in `text`.
size_t Count(const std::string& text, const std::string& part) {
    // The search goes on one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Each case spoils one file: it is removed, cut short, given the wrong content or left without
// rows. The message starts with the file's path, so the test can join it to the resource folder.
TEST_F(AppRun, ARequiredContentFileThatDoesNotLoadStopsTheStart) {
    const struct {
        const char* file;
        const char* text; // null: the file is removed
        const char* message;
    } cases[] = {
        {"figures/enemy.json", nullptr, "figures/enemy.json is missing"},
        {"figures/player.json", "{\"bones\": [", "figures/player.json does not load as a figure"},
        {"figures/result_banner.json", "{}", "figures/result_banner.json does not load as a figure"},
        {"figures/player_items.json", "{\"lst_NameGun\": [\"Gun_1\"]}",
         "figures/player_items.json does not load as the complete lists of item stems"},
        {"achievement.json", "not json", "achievement.json does not load as a goal table with rows"},
        {"dailyreward.json", "{\"dailyreward\": [{\"id\": 0}]}", "dailyreward.json does not load as a goal table with rows"},
        {"specialmission.json", "{\"specialmission\": []}", "specialmission.json does not load as a goal table with rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path root = dir / "resources";
        // A fresh copy for each case, so that just one file is wrong at a time and the real
        // resources stay as they are.
        fs::remove_all(root);
        fs::copy(GAME_RESOURCE_DIR, root, fs::copy_options::recursive);
        if (c.text) std::ofstream(root / c.file, std::ios::trunc) << c.text;
        else fs::remove(root / c.file);

        // The variable points the game at the copy. The path has to be absolute, since the command
        // changes the folder first.
        const Outcome o = Run("--headless --seconds 1 --dump-state", "GAME_RESOURCES='" + root.string() + "' ");
        EXPECT_EQ(o.code, 1) << o.err;
        // The first problem ends the start, so the message appears exactly once.
        EXPECT_EQ(Count(o.err, "cannot start"), 1u) << o.err;
        EXPECT_NE(o.err.find("[error] cannot start: the content file " + root.string() + "/" + c.message), std::string::npos)
            << o.err;
        EXPECT_TRUE(o.out.empty()) << "no state is dumped for a game that did not start: " << o.out;
        EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite3")) << "the save is not opened";
        // Unlike a folder in use, this failure does reach the log, because the data folder is the
        // game's own by then.
        EXPECT_NE(ReadAll(dir / "data" / "game.log").find("cannot start"), std::string::npos);
        // Otherwise the next case could find this one's log and pass on its message.
        fs::remove_all(dir / "data");
    }
}

// The picture is due at 3 s but the run ends at 0.5 s. A picture that was never taken must not
// pass as success.
TEST_F(AppRun, AScreenshotPastTheEndIsAFailure) {
    const Outcome o = Run("--headless --seconds 0.5 --screenshot late.png@3");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("late.png"), std::string::npos) << o.err;
}

TEST_F(AppRun, BadOptionsExitWithUsage) {
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"--fps zero", "--fps takes 1..1000"},
        {"--headless --seconds inf", "--seconds takes a number of seconds"},
        {"--headless --screenshot a.png@nan", "--screenshot FILE@S: S must be a number of seconds"},
        {"--headless --seconds 1e300", "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {"--headless --data-dir ''", "--data-dir needs a folder name"},
    };
    // The values cover a word, infinity, not-a-number, a number beyond the limit of 604800 seconds
    // (7 * 24 * 3600) and an empty name. The last overrides the folder that Run gives.
    for (const auto& c : cases) {
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.code, 2) << c.args;
        // rfind from position 0 can match only at the very start, so this tests that stderr begins
        // with the message.
        EXPECT_EQ(o.err.rfind(c.error, 0), 0u) << "the first line names the option: " << o.err;
        EXPECT_NE(o.err.find("usage:"), std::string::npos) << o.err;
    }
    // Checked once after all the cases: none of them may have created the folder, although Run
    // names it each time.
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is saved when the command line is wrong";
}

// A file that is absent, one cut off in the middle and one that is valid JSON but not an object
// each have their own message, and each counts as a usage error with code 2.
TEST_F(AppRun, ASettingsFileThatCannotBeReadStopsTheStartWithExitCode2) {
    Write("list.json", "[]");
    Write("broken.json", "{\"region\": ");
    const std::pair<const char*, const char*> cases[] = {
        {"absent.json", "--config absent.json: no such file"},
        {"broken.json", "--config broken.json: not a JSON document"},
        {"list.json", "--config list.json: expected one JSON object"},
    };
    for (const auto& [file, message] : cases) {
        const Outcome o = Run(std::string("--headless --seconds 0.1 --config ") + file);
        EXPECT_EQ(o.code, 2) << file;
        EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite3")) << "nothing ran for " << file;
    }
}

TEST_F(AppRun, TheSettingsFileNamesTheRegionAndItsUnknownKeysDoNotStopTheGame) {
    fs::create_directories(dir / "conf");
    // The misspelt key is deliberate: it must be reported by name without stopping the game. The
    // region differs from the locale's US, so the result shows which of the two wins.
    Write("conf/services.json", R"({"region": "VN", "applicaton_id": "typo"})");
    const Outcome o = Run("--headless --seconds 0.2 --dump-state --config conf/services.json", "LC_ALL='en_US.UTF-8' ");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.err.find("\"applicaton_id\": unknown key"), std::string::npos) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    EXPECT_EQ(json->at("services").at("region"), "VN");
    EXPECT_EQ(json->at("services").at("settings_file"), "conf/services.json");
}

TEST_F(AppRun, WithoutASettingsFileTheRegionIsTheLocalesCountry) {
    // An empty locale variable counts as unset, so LANG decides. The two that take precedence over
    // it are emptied in case the machine running the test has them set.
    const Outcome o = Run("--headless --seconds 0.2 --dump-state", "LC_ALL= LC_MESSAGES= LANG='de_DE.UTF-8' ");
    ASSERT_EQ(o.code, 0) << o.err;
    auto json = plat::ParseJson(o.out, "stdout");
    ASSERT_TRUE(json) << o.out;
    EXPECT_EQ(json->at("services").at("region"), "DE");
    EXPECT_EQ(json->at("services").at("settings_file"), "built-in");
}

TEST_F(AppRun, RemoteTunablesComeFromTheAddressAndFromTheCacheWhenItFails) {
    testing_support::LoopbackServer server;
    server.Serve("/tunables", 200, R"({"timeWatchVideoShopGem": 45, "startGameCoinAdd": 700})");
    // The server's address is known only once it runs, so the settings file is put together here
    // from two raw strings around it.
    Write("services.json", R"({"remote_settings": {"url": ")" + server.Url("/tunables") + R"("}})");
    struct Case {
        int status;
        const char* from;
    };
    // The order matters: the first run fetches the document and leaves a copy in the data folder,
    // and the second, answered with status 500, has to fall back on it. The body is the same both
    // times, so "from" is what tells them apart.
    for (const Case c : {Case{200, "url"}, Case{500, "cache"}}) {
        server.Serve("/tunables", c.status, R"({"timeWatchVideoShopGem": 45, "startGameCoinAdd": 700})");
        const Outcome o = Run("--headless --seconds 1 --dump-state --config services.json");
        ASSERT_EQ(o.code, 0) << o.err;
        auto json = plat::ParseJson(o.out, "stdout");
        ASSERT_TRUE(json) << o.out;
        const plat::Json& services = json->at("services");
        EXPECT_EQ(services.at("remote_settings").at("from"), c.from) << o.err;
        EXPECT_EQ(services.at("tunables").at("timeWatchVideoShopGem"), 45) << c.from;
        // The served document does not mention this key.
        EXPECT_EQ(services.at("tunables").at("timeWatchVideoShopCoin"), 60) << "a key the document lacks keeps its coded value";
    }
    // One request for each run: the second still asks the address before it turns to the cache.
    EXPECT_EQ(server.Hits("/tunables"), 2);
}

TEST_F(AppRun, TheMessagingTokenIsKeptInTheDataFolderAndNeverReachesTheLog) {
    testing_support::LoopbackServer server;
    // The address answers with an error, so the run covers the failure path too, where a message
    // might quote the token.
    server.Serve("/info.html", 500, "try later");
    Write("services.json", R"({"messaging": {"url": ")" + server.Url("") + R"("}})");
    const Outcome o = Run("--headless --seconds 10 --config services.json");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string token = ReadAll(dir / "data" / "messaging_token");
    // The length must be known before the tail is cut off below: with fewer than 12 characters the
    // subtraction would wrap round and substr would throw.
    ASSERT_GT(token.size(), 20u);
    EXPECT_NE(o.err.find("Error: "), std::string::npos) << o.err;
    const std::string log = ReadAll(dir / "data" / "game.log");
    // The event itself must be logged, which shows that messaging ran and that the token's absence
    // below means something.
    EXPECT_NE(log.find("messaging: received a registration token"), std::string::npos);
    for (const std::string& text : {o.err, o.out, log}) {
        EXPECT_EQ(text.find(token), std::string::npos);
        // The last 12 characters are looked for as well, so a shortened token in a message is also
        // caught.
        EXPECT_EQ(text.find(token.substr(token.size() - 12)), std::string::npos);
        EXPECT_EQ(text.find("fbKey"), std::string::npos);
    }
}

} // namespace
