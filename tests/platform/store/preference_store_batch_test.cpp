// Writes in a batch reach the file together when the outermost batch ends; a process stopped
// between two commits keeps all of a batch or none of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
using plat::testing::RawDb;
using plat::testing::TempDir;

// Drives a store and a second raw connection on the same file, so a test can compare what the
// store answers with what has really been committed. The fixture stores three keys before each
// test; the tests then nest batches, clear and refill, or write nothing new, and look at
// data_version or at a reopened store. The last test does without the fixture: it forks a child
// that exits inside its first commit callback, then opens the file to see what was kept.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetInt("boxes", 3);
        store.SetInt("coins", 100);
        store.SetInt("old", 1);
    }
    // data_version changes on a connection when another connection has committed, so it is asked
    // of observer and not of the store. The number means nothing alone; compare two readings from
    // this same connection.
    int64_t Commits() { return observer.Int("PRAGMA data_version"); }

    TempDir dir;
    // Member order matters: file is built from dir, and both connections open file. Destruction
    // runs backwards, so they close before the folder is removed.
    const std::string file = dir.File("prefs.db");
    PreferenceStore store{file};
    RawDb observer{file};
};

TEST_F(BatchTest, NothingReachesTheFileUntilTheOutermostBatchEnds) {
    const int64_t before = Commits();
    {
        PreferenceStore::Batch outer(store);
        store.SetInt("boxes", 2);
        {
            PreferenceStore::Batch inner(store);
            store.SetInt("coins", 150);
            store.DeleteKey("old");
        }
        EXPECT_EQ(store.GetInt("coins"), 150) << "reads see the batch at once";
        EXPECT_FALSE(store.HasKey("old"));
        EXPECT_EQ(Commits(), before);
        EXPECT_EQ(observer.Int("SELECT value FROM preferences WHERE key = 'coins'"), 100);
    }
    EXPECT_EQ(Commits(), before + 1) << "one transaction";
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("boxes"), 2);
    EXPECT_EQ(reopened.GetInt("coins"), 150);
    EXPECT_FALSE(reopened.HasKey("old"));
}

TEST_F(BatchTest, ClearingThenWritingInABatchKeepsOnlyTheNewValues) {
    {
        PreferenceStore::Batch batch(store);
        store.DeleteAll();
        store.SetInt("coins", 7);
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.Snapshot().size(), 1u);
    EXPECT_EQ(reopened.GetInt("coins"), 7);
}

TEST_F(BatchTest, ABatchOfUnchangedValuesCommitsNothing) {
    const int64_t before = Commits();
    {
        PreferenceStore::Batch batch(store);
        // boxes is already 3 and missing was never stored, so the batch ends with nothing to
        // write.
        store.SetInt("boxes", 3);
        store.DeleteKey("missing");
    }
    EXPECT_EQ(Commits(), before);
}

// Runs `operation` in a child whose store stops the process right after its first commit; the
// next start is this process opening the file.
void StopAfterTheFirstCommit(const std::string& file, const std::function<void(PreferenceStore&)>& operation) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PreferenceStore store(file);
        // Set once the store is open, so nothing done while opening can trigger it. _exit runs no
        // destructors, so no later write or orderly close follows the commit; code 3 tells this
        // end from the 0 below.
        store.SetAfterCommit([] { _exit(3); });
        operation(store);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the operation made no commit";
}

TEST(BatchKill, AProcessStoppedBetweenTwoCommitsKeepsAllOfABatchOrNone) {
    const struct {
        const char* name;
        bool batched;
        int boxes, reward; // what the next start finds
    } cases[] = {
        {"one commit per write: the box goes and its reward never comes", false, 2, 0},
        {"one batch: the box and its reward together", true, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.File("prefs.db");
        PreferenceStore(file).SetInt("boxes", 3);
        StopAfterTheFirstCommit(file, [&](PreferenceStore& store) {
            // An engaged batch ends as this lambda returns, so both writes are in the first
            // commit. Left empty, SetInt("boxes", 2) commits alone and the child is gone before
            // reward is written, which the next start reads as the default 0.
            std::optional<PreferenceStore::Batch> batch;
            if (c.batched) batch.emplace(store);
            store.SetInt("boxes", 2);
            store.SetInt("reward", 50);
        });
        PreferenceStore next(file);
        EXPECT_EQ(next.GetInt("boxes"), c.boxes);
        EXPECT_EQ(next.GetInt("reward"), c.reward);
    }
}

} // namespace
} // namespace plat
