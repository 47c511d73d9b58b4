// A full disk or a failing device refuses writes; it says nothing about the save. The save is never
// moved aside for it, the game plays on what it could read, and a run of failed writes is one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "disk_trouble.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
namespace fs = std::filesystem;
using plat::testing::DiskTrouble;
using plat::testing::ReadBytes;
using plat::testing::TempDir;

// Fills a save, then makes the disk refuse writes or fail reads, and checks the store's answers,
// the log and the folder. SetUp writes its rows through a store that closes before the test body
// runs, so each test chooses whether the trouble starts before or after its own store opens. Each
// test ends the trouble before it opens the store that shows what the file kept.
constexpr int Rows = 150; // about 40 KiB of save

class DiskTroubleTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore store(file);
        // The text follows from the index alone, so ExpectTheWholeSave can rebuild it: row 27 is
        // 200 times 'b', as 27 % 26 is 1. Change both places together.
        for (int i = 0; i < Rows; ++i) store.SetString(Key(i), std::string(200, static_cast<char>('a' + i % 26)));
        store.SetInt("coins", 1234);
    }

    static std::string Key(int i) { return "key " + std::to_string(i); }

    // Matches ".corrupt" anywhere in the name, so a copy counts whatever number follows it.
    size_t FilesAside() const {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            n += entry.path().filename().string().find(".corrupt") != std::string::npos ? 1 : 0;
        return n;
    }

    static size_t Count(const LogCapture& log, LogLevel level) {
        size_t n = 0;
        for (const auto& e : log.Entries()) n += e.level == level ? 1 : 0;
        return n;
    }

    void ExpectTheWholeSave(const PreferenceStore& store, int coins) const {
        EXPECT_EQ(store.GetInt("coins"), coins);
        int missing = 0;
        for (int i = 0; i < Rows; ++i) missing += store.GetString(Key(i)) == std::string(200, static_cast<char>('a' + i % 26)) ? 0 : 1;
        EXPECT_EQ(missing, 0);
    }

    TempDir dir;
    const std::string file = dir.File("prefs.db");
    DiskTrouble disk;
};

TEST_F(DiskTroubleTest, AFullDiskAtTheStartKeepsTheSaveAndPlaysOnWhatItRead) {
    disk.SetFull(true);
    {
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        ExpectTheWholeSave(store, 1234);
        // The last of the 50 writes stores 2000 + 49 = 2049. None of them may add a warning of its
        // own, as one is allowed for the whole life of this store.
        for (int i = 0; i < 50; ++i) store.SetInt("coins", 2000 + i);
        EXPECT_EQ(store.GetInt("coins"), 2049) << "changes last for the run";
        store.Save();
        EXPECT_EQ(Count(log, LogLevel::Warning), 1u) << "one warning that changes may not be kept";
        EXPECT_TRUE(log.Contains("this run only"));
        EXPECT_EQ(log.CountErrors(), 0u);
    }
    EXPECT_EQ(FilesAside(), 0u) << "a full disk is not damage";
    disk.SetFull(false);
    // Capturing starts before the open, so a complaint while loading would be seen. coins is 1234
    // again because the changes lived only in the earlier store.
    LogCapture log;
    PreferenceStore next(file);
    ExpectTheWholeSave(next, 1234);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(DiskTroubleTest, ADiskThatFillsDuringTheRunLogsOnceAndSavesWhenThereIsRoom) {
    PreferenceStore store(file);
    LogCapture log;
    // The store opened while there was room, so here refused writes count as one error and can
    // still be caught up later.
    disk.SetFull(true);
    for (int i = 0; i < 40; ++i) store.SetString("new " + std::to_string(i), std::string(300, 'x'));
    {
        // A batch that cannot commit belongs to the same run of failures as the single writes
        // before it, so it must not log a second error.
        PreferenceStore::Batch batch(store);
        store.SetInt("coins", 99);
        store.SetInt("boxes", 3);
    }
    store.Save();
    EXPECT_EQ(log.CountErrors(), 1u) << "one line for every write the full disk refused";
    EXPECT_EQ(store.GetInt("coins"), 99);
    EXPECT_EQ(store.GetString("new 39"), std::string(300, 'x'));

    disk.SetFull(false);
    // Nothing is set again before this: Save alone has to bring the file up to date with the
    // values held in memory.
    store.Save();
    EXPECT_TRUE(log.Contains("saved every change"));
    PreferenceStore reopened(file);
    ExpectTheWholeSave(reopened, 99);
    EXPECT_EQ(reopened.GetInt("boxes"), 3);
    EXPECT_EQ(reopened.GetString("new 39"), std::string(300, 'x'));
    EXPECT_EQ(FilesAside(), 0u);
}

TEST_F(DiskTroubleTest, AnIoErrorAtTheStartLeavesTheSaveAlone) {
    const std::string before = ReadBytes(file);
    disk.SetFailingReads(true);
    {
        LogCapture log;
        PreferenceStore store(file);
        store.SetInt("coins", 5);
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_LE(log.Entries().size(), 1u);
    }
    disk.SetFailingReads(false);
    EXPECT_EQ(FilesAside(), 0u) << "an I/O error is not damage";
    // Compared after the store has closed, so neither the refused write nor the closing may change
    // a byte.
    EXPECT_EQ(ReadBytes(file), before);
    PreferenceStore next(file);
    ExpectTheWholeSave(next, 1234);
}

} // namespace
} // namespace plat
