// What the box screen keeps whatever happens during an opening: the rewards are in the store
// from its start (also across a kill and a relaunch), the music gets its volume back however the
// opening ends, and a second press while a box opens is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/preference_store.hpp"
#include "tests/game/shop/box_world.hpp"

namespace {

using shop_test::BoxWorld;
using namespace BoxContent;

constexpr const char* kBtnNormalFree = "Canvas/FormOpenBox/ViewNormal/btnFree";
constexpr const char* kBtnNormalTen = "Canvas/FormOpenBox/ViewNormal/btnTen";

// Ten shirts, 5 to 14, for a tenfold opening.
std::vector<double> TenShirts() {
    std::vector<double> script;
    for (int n = 0; n < 10; ++n) script.insert(script.end(), {0.75, 0.2, 5.0 + n});
    return script;
}

// Runs in the forked child: the game on the box screen, a free opening of shirt 5 half-way
// through its animation; then it reports its data folder and waits to be killed.
[[noreturn]] void OpenABoxAndWait(int reportFd) {
    BoxWorld w({{"CountBoxNormal", 1}});
    w.OpenBoxScreen();
    w.Script({0.75, 0.2, 5});
    if (!w.Click(kBtnNormalFree)) _exit(1);
    w.Advance(2.0);
    if (!w.box(kNormalOnce).opening()) _exit(1);
    const std::string dir = w.world().dataDir().string();
    if (write(reportFd, dir.c_str(), dir.size()) != static_cast<ssize_t>(dir.size())) _exit(1);
    close(reportFd);
    for (;;) pause();
}

TEST(BoxMends, AKillDuringAnOpeningKeepsTheRewardForTheNextLaunch) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(fds[0]);
        OpenABoxAndWait(fds[1]);
    }
    close(fds[1]);
    std::string dir;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) dir.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(dir.empty()) << "the child did not reach the middle of the opening";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The save the kill left, carried into a new launch.
    BoxWorld::Saved saved;
    {
        plat::PreferenceStore killed((std::filesystem::path(dir) / "prefs.sqlite3").string());
        for (const char* key : {"ShirtData_5", "CountBoxNormal", "timesOpenNormalBox"}) saved.push_back({key, killed.GetInt(key, -1)});
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(saved[0].second, 1) << "the shirt";
    EXPECT_EQ(saved[1].second, 0) << "the box used";
    EXPECT_EQ(saved[2].second, 1);
    BoxWorld relaunched(saved);
    EXPECT_TRUE(relaunched.Owned(ItemCategory::Shirt, 5));
    EXPECT_EQ(relaunched.store().CountBoxNormal(), 0);
}

// However the opening ends early, the music is back at once and nothing granted is taken back.
TEST(BoxMends, TheMusicComesBackHoweverTheOpeningEnds) {
    struct Case {
        const char* name;
        void (*end)(BoxWorld&);
    };
    const Case cases[] = {
        {"the screen closed by the hub", [](BoxWorld& w) { w.hub().BackButton(8); }},
        {"the game quit", [](BoxWorld& w) { w.scene().RaiseApplicationQuit(); }},
        {"the screen closed", [](BoxWorld& w) { w.boxes().Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxWorld w({{"Coins", 5000}});
        w.OpenBoxScreen();
        const float volume = w.music().volume();
        w.Script(TenShirts());
        ASSERT_TRUE(w.Click(kBtnNormalTen));
        w.Advance(BoxWorld::UntilShown(w.box(kNormalTen)) + 2 * kRowSeconds); // three rows shown
        ASSERT_TRUE(w.box(kNormalTen).opening());
        ASSERT_FLOAT_EQ(w.music().volume(), kDuckVolume);
        c.end(w);
        w.Step();
        EXPECT_FLOAT_EQ(w.music().volume(), volume);
        for (int shirt = 5; shirt < 15; ++shirt) EXPECT_TRUE(w.Owned(ItemCategory::Shirt, shirt)) << shirt;
        EXPECT_EQ(w.store().Coin(), 5000 - 2700);
        w.Advance(1);
        EXPECT_FLOAT_EQ(w.music().volume(), volume) << "no fade left to duck it again";
    }
}

// A box pressed while the music faded back used to keep the half-faded volume, lower with each
// repeat.
TEST(BoxMends, ABoxPressedDuringTheFadeBackStillBringsTheMusicBackToItsLevel) {
    BoxWorld w({{"CountBoxNormal", 4}});
    w.OpenBoxScreen();
    const float volume = w.music().volume();
    OpenBoxControl& box = w.box(kNormalOnce);
    for (int repeat = 0; repeat < 3; ++repeat) {
        SCOPED_TRACE(repeat);
        w.Script({0.75, 0.2, 5.0 + repeat});
        ASSERT_TRUE(w.Click(kBtnNormalFree));
        w.Advance(BoxWorld::UntilShown(box) + kShowRewardSeconds + kMusicBackSingle / 2); // half-way back
        ASSERT_LT(w.music().volume(), volume);
    }
    w.Advance(kMusicBackSingle + 0.02);
    EXPECT_FLOAT_EQ(w.boxes().volumeCurrent, volume);
    EXPECT_FLOAT_EQ(w.music().volume(), volume);
}

// Closed mid-opening, the screen is whole again on the next visit: the popup is gone, and the
// next opening runs.
TEST(BoxMends, AfterAnOpeningCutShortTheNextVisitOpensAgain) {
    BoxWorld w({{"Coins", 5000}, {"CountBoxNormal", 1}});
    w.OpenBoxScreen();
    w.Script(TenShirts());
    ASSERT_TRUE(w.Click(kBtnNormalTen));
    w.Advance(BoxWorld::UntilShown(w.box(kNormalTen)) + kRowSeconds);
    ASSERT_TRUE(w.gifts().isOpened);
    w.hub().BackButton(8);
    w.Advance(0.8);
    EXPECT_FALSE(w.gifts().isOpened);
    EXPECT_FALSE(w.boxes().IsOpening());
    EXPECT_TRUE(w.Reachable("Canvas/FormMenu/btnPlay"));
    w.OpenBoxScreen();
    EXPECT_FALSE(w.boxes().pnOpenBox->activeSelf());
    ASSERT_TRUE(w.Click(kBtnNormalFree));
    EXPECT_TRUE(w.box(kNormalOnce).opening());
}

// While a box opens the opening panel takes every tap, and the operations refuse a second
// opening: nothing is paid twice and the volume kept is the music's own, never the ducked one.
TEST(BoxMends, ASecondPressWhileABoxOpensIsRefused) {
    BoxWorld w({{"Coins", 5000}, {"Gems", 500}, {"CountBoxNormal", 2}});
    w.OpenBoxScreen();
    const float volume = w.music().volume();
    ASSERT_TRUE(w.Click(kBtnNormalFree));
    const int coins = w.store().Coin(), gems = w.store().Gem();
    w.Advance(kDuckSeconds + 0.1);
    for (const char* path : {kBtnNormalFree, kBtnNormalTen, "Canvas/FormOpenBox/Tabs/btnTabEpic", "Canvas/FormOpenBox/btnBack"})
        EXPECT_FALSE(w.Reachable(path)) << path;
    plat::Random::ClearScript();
    for (int id = 0; id < 3; ++id) {
        w.boxes().OpenNormalBox(id);
        w.boxes().OpenEpiclBox(id);
    }
    for (int kind = 0; kind < kOpeningKinds; ++kind) w.boxes().OpenBoxOne(kind);
    EXPECT_EQ(w.store().Coin(), coins);
    EXPECT_EQ(w.store().Gem(), gems);
    EXPECT_EQ(w.store().CountBoxNormal(), 1);
    EXPECT_EQ(w.store().TimesOpenNormalBox(), 1);
    EXPECT_EQ(w.store().TimesOpenEpicBox(), 0);
    EXPECT_FLOAT_EQ(w.boxes().volumeCurrent, volume);
    for (int kind = 1; kind < kOpeningKinds; ++kind) EXPECT_FALSE(w.box(kind).gameObject().activeSelf());
    w.Advance(BoxWorld::UntilShown(w.box(kNormalOnce)) + kShowRewardSeconds + kMusicBackSingle);
    EXPECT_FLOAT_EQ(w.music().volume(), volume);
    EXPECT_TRUE(w.Reachable(kBtnNormalFree)) << "free again once the box is open";
}

} // namespace
