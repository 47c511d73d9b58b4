// The game can be killed at any moment (the OS does it to background apps): every write that
// returned before the kill must still be there afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {

// Runs in the forked child: writes forever, reporting each write once SetInt has returned.
[[noreturn]] void WriteUntilKilled(const std::string& file, int reportFd) {
    PreferenceStore store(file);
    for (int32_t i = 0;; ++i) {
        store.SetInt("write " + std::to_string(i), i);
        store.SetInt("last", i);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

TEST(PreferenceStoreCrash, EveryReportedWriteSurvivesAKill) {
    constexpr size_t WritesBeforeKill = 500;
    plat::testing::TempDir dir;
    const std::string file = dir.File("prefs.db");
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeFds[0]);
        WriteUntilKilled(file, pipeFds[1]);
    }
    close(pipeFds[1]);

    std::vector<int32_t> reported;
    int32_t i = 0;
    while (reported.size() < WritesBeforeKill && read(pipeFds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(pipeFds[0], &i, sizeof i) == sizeof i) reported.push_back(i); // sent just before the kill
    close(pipeFds[0]);
    ASSERT_GE(reported.size(), WritesBeforeKill) << "the writer stopped early";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PreferenceStore store(file);
    EXPECT_FALSE(store.IsInMemory());
    size_t missing = 0;
    for (int32_t n : reported) missing += store.GetInt("write " + std::to_string(n), -1) == n ? 0 : 1;
    EXPECT_EQ(missing, 0u) << "of " << reported.size() << " reported writes";
    EXPECT_GE(store.GetInt("last", -1), reported.back());
    EXPECT_EQ(plat::testing::RawDb(file).Text("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace plat
