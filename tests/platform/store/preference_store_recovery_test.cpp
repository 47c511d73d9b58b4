// A preference file the store cannot trust is moved aside and the game starts with a fresh one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
namespace fs = std::filesystem;
using plat::testing::RawDb;
using plat::testing::ReadBytes;
using plat::testing::TempDir;
using plat::testing::WriteBytes;

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

void WriteGoodStore(const std::string& path, int rows) {
    PreferenceStore store(path);
    for (int i = 0; i < rows; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'a' + i % 26));
}

struct DamagedFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

const DamagedFile DamagedFiles[] = {
    {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192, 7)); }},
    {"random bytes with a log beside them",
     [](const std::string& path) {
         WriteBytes(path, RandomBytes(4096, 8));
         WriteBytes(path + "-wal", RandomBytes(4096, 9));
     }},
    {"a text file", [](const std::string& path) { WriteBytes(path, "coins=12\nname=Bolt\n"); }},
    {"another program's database",
     [](const std::string& path) { RawDb(path).Exec("CREATE TABLE scores (name TEXT, points INTEGER);"
                                                   "INSERT INTO scores VALUES ('bolt', 12);"); }},
    {"our table name with other columns",
     [](const std::string& path) { RawDb(path).Exec("CREATE TABLE preferences (name TEXT, data BLOB)"); }},
    {"our schema plus a foreign table",
     [](const std::string& path) {
         WriteGoodStore(path, 1);
         RawDb(path).Exec("CREATE TABLE extra (x)");
     }},
    {"our schema under another program's id",
     [](const std::string& path) {
         RawDb(path).Exec("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                          "PRAGMA application_id = 42;");
     }},
    {"damaged pages",
     [](const std::string& path) {
         WriteGoodStore(path, 300);
         std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 16384u);
         bytes.replace(4096, 8192, RandomBytes(8192, 10)); // pages 2 and 3; the header survives
         WriteBytes(path, bytes);
     }},
    {"a folder in its place", [](const std::string& path) { fs::create_directory(path); }},
};

TEST(PreferenceStoreRecovery, MovesAnUnusableFileAsideAndStartsFresh) {
    for (const auto& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.name);
        TempDir dir;
        const std::string file = dir.File("prefs.db");
        damaged.make(file);
        const bool isFile = fs::is_regular_file(file);
        const std::string original = isFile ? ReadBytes(file) : "";
        const bool hadLog = fs::exists(file + "-wal");
        const std::string originalLog = hadLog ? ReadBytes(file + "-wal") : "";
        {
            LogCapture log;
            PreferenceStore store(file);
            EXPECT_EQ(log.CountErrors(), 1u);
            EXPECT_TRUE(log.Contains(file + ".corrupt-1"));
            EXPECT_FALSE(store.IsInMemory());
            EXPECT_FALSE(store.HasKey("key 0"));
            store.SetInt("coins", 3);
        }
        EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
        if (isFile) {
            EXPECT_EQ(ReadBytes(file + ".corrupt-1"), original);
        }
        if (hadLog) {
            EXPECT_EQ(ReadBytes(file + ".corrupt-1-wal"), originalLog);
        }

        LogCapture log;
        PreferenceStore reopened(file);
        EXPECT_EQ(log.CountErrors(), 0u);
        EXPECT_EQ(reopened.GetInt("coins"), 3);
    }
}

TEST(PreferenceStoreRecovery, EachDamagedFileKeepsItsOwnName) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    WriteBytes(file, "first");
    PreferenceStore(file).SetInt("coins", 1);
    PreferenceStore(file).SetInt("coins", 2); // a healthy file stays where it is
    WriteBytes(file, "second");
    PreferenceStore{file};
    EXPECT_EQ(ReadBytes(file + ".corrupt-1"), "first");
    EXPECT_EQ(ReadBytes(file + ".corrupt-2"), "second");
    EXPECT_FALSE(fs::exists(file + ".corrupt-3"));
}

TEST(PreferenceStoreRecovery, FallsBackToMemoryWhenNoFileCanBeOpened) {
    TempDir dir;
    WriteBytes(dir.File("not-a-folder"), "x");
    const std::string file = dir.File("not-a-folder/prefs.db");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_EQ(store.Path(), file);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains(file));
    store.SetInt("coins", 4);
    store.Save();
    EXPECT_EQ(store.GetInt("coins"), 4);
    EXPECT_EQ(log.CountErrors(), 1u);
}

TEST(PreferenceStoreRecovery, ReadOnlyFileIsReadAndChangesLastForTheRun) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        PreferenceStore store(file);
        store.SetInt("coins", 5);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(store.GetInt("coins"), 5);
    store.SetInt("coins", 6);
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
}

} // namespace
} // namespace plat
