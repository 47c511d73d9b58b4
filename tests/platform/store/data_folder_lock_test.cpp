// One game per data folder: the lock is held while its object lives, by one holder at a time,
// and the system frees it when the holding process dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/store/data_folder_lock.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
using State = DataFolderLock::State;

TEST(DataFolderLock, OneHolderAtATime) {
    plat::testing::TempDir dir;
    {
        DataFolderLock first(dir.Path().string());
        EXPECT_EQ(first.state(), State::Held);
        // The second holder is in the same process, so the lock has to tell objects apart and not
        // just processes. A classic fcntl record lock would not do: the system grants it again to
        // the process that already has it.
        DataFolderLock second(dir.Path().string());
        EXPECT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_EQ(first.state(), State::Held) << "a refused holder does not free the lock";
        DataFolderLock third(dir.Path().string());
        EXPECT_EQ(third.state(), State::HeldElsewhere);
    }
    DataFolderLock afterwards(dir.Path().string());
    EXPECT_EQ(afterwards.state(), State::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.File(DataFolderLock::FileName)));
}

TEST(DataFolderLock, AKilledHolderFreesTheFolder) {
    plat::testing::TempDir dir;
    // The child reports through this pipe once it has tried for the lock; without it the parent
    // could look at the folder too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        DataFolderLock held(dir.Path().string());
        const char state = held.state() == State::Held ? 'H' : '?';
        if (write(ready[1], &state, 1) != 1) _exit(1);
        // Keeps the child, and with it the lock object, alive until the signal comes.
        pause(); // until killed
        _exit(0);
    }
    // With the parent's copy of the writing end closed, the read below returns 0 if the child dies
    // before it reports, instead of blocking for good.
    close(ready[1]);
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    EXPECT_EQ(state, 'H');
    EXPECT_EQ(DataFolderLock(dir.Path().string()).state(), State::HeldElsewhere) << "held by the other process";

    // SIGKILL lets no destructor run, so only the system can free the lock. The waitpid that
    // follows makes sure the process is gone before the folder is tried again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(dir.Path().string()).state(), State::Held);
}

TEST(DataFolderLock, AMissingFolderCannotBeLocked) {
    plat::testing::TempDir dir;
    // The folder is not created on demand, and the state differs from HeldElsewhere, so a caller
    // can tell a folder that cannot be locked from one in use.
    DataFolderLock lock(dir.File("missing"));
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_NE(lock.problem().find("missing"), std::string::npos) << lock.problem();
}

TEST(DataFolderLock, SomethingElseInTheLockFilesPlaceCannotBeLocked) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to a plain function pointer. An ASSERT inside
        // one leaves only that lambda.
        void (*make)(const std::string& path);
    } const cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to a file", [](const std::string& path) {
             std::ofstream(path + ".target") << "";
             std::filesystem::create_symlink(path + ".target", path);
         }},
    };
    for (const Case& c : cases) {
        plat::testing::TempDir dir;
        // The obstacle has to be in place before the lock object is made, since the constructor is
        // what tries for the lock.
        c.make(dir.File(DataFolderLock::FileName));
        DataFolderLock lock(dir.Path().string());
        EXPECT_EQ(lock.state(), State::Unavailable) << c.name;
        EXPECT_NE(lock.problem().find(DataFolderLock::FileName), std::string::npos) << c.name << ": " << lock.problem();
    }
}

} // namespace
} // namespace plat
