// A game operation that changes several saved values is saved whole: a run stopped right after
// the operation's first commit reaches the file leaves, at the next start, all of it or none of it
// (never a box gone without its reward, or coins paid for an item not owned).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/preference_store.hpp"
#include "tests/game/shop/box_world.hpp"

namespace {

using shop_test::BoxWorld;

struct Operation {
    const char* name;
    BoxWorld::Saved saved;
    std::function<void(BoxWorld&)> prepare; // before the stop is armed
    std::function<void(BoxWorld&)> run;     // the operation, stopped after its first commit
    std::function<void(const plat::PreferenceStore& next)> check;
};

int Stored(const plat::PreferenceStore& store, const char* key) { return store.GetInt(key, -1); }

const Operation Operations[] = {
    {"a free box and the shirt in it",
     {{"CountBoxNormal", 3}},
     [](BoxWorld& w) {
         w.OpenBoxScreen();
         w.Script({0.75, 0.2, 5});
     },
     [](BoxWorld& w) { w.Click("Canvas/FormOpenBox/ViewNormal/btnFree"); },
     [](const plat::PreferenceStore& next) {
         const bool used = Stored(next, "CountBoxNormal") == 2;
         EXPECT_EQ(Stored(next, "ShirtData_5") == 1, used) << "the box and its reward, together";
         EXPECT_EQ(Stored(next, "timesOpenNormalBox") == 1, used);
     }},
    {"a shirt bought for coins",
     {{"Coins", 350}},
     [](BoxWorld& w) { w.OpenShop(); },
     [](BoxWorld& w) { w.shop().BuySingleItemFollowPopup(w.shop().Row(ItemCategory::Shirt, 2)); },
     [](const plat::PreferenceStore& next) {
         const bool paid = Stored(next, "Coins") == 0;
         EXPECT_EQ(Stored(next, "ShirtData_2") == 1, paid) << "paying and owning, together";
         EXPECT_EQ(Stored(next, "Coins") == 0 || Stored(next, "Coins") == 350, true);
     }},
};

// In the child: the game up to the operation, then the operation with the process stopped as
// soon as its first commit reaches the file. Reports the data folder first.
[[noreturn]] void RunAndStop(const Operation& op, int reportFd) {
    BoxWorld w(op.saved);
    op.prepare(w);
    w.world().prefs().Save();
    const std::string dir = w.world().dataDir().string();
    if (write(reportFd, dir.c_str(), dir.size()) != static_cast<ssize_t>(dir.size())) _exit(1);
    close(reportFd);
    w.world().prefs().SetAfterCommit([] { _exit(3); });
    op.run(w);
    _exit(0);
}

TEST(KillBetweenWrites, AnOperationStoppedAfterItsFirstCommitIsSavedWholeOrNotAtAll) {
    for (const Operation& op : Operations) {
        SCOPED_TRACE(op.name);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            RunAndStop(op, fds[1]);
        }
        close(fds[1]);
        std::string dir;
        char buffer[512];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) dir.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_FALSE(dir.empty()) << "the child did not reach the operation";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3) << "the operation saved nothing";
        {
            const plat::PreferenceStore next((std::filesystem::path(dir) / "prefs.sqlite3").string());
            op.check(next);
        }
        std::filesystem::remove_all(dir);
    }
}

} // namespace
