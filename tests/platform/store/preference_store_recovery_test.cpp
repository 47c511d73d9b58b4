// A preference file the store cannot trust is moved aside and the game starts with a fresh one.
#include <gtest/gtest.h>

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

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// The store is closed when this returns, so callers can work on the finished file. Row i holds 200
// copies of one letter, going through the alphabet: key 1 holds b's, and key 26 holds a's again.
void WriteGoodStore(const std::string& path, int rows) {
    PreferenceStore store(path);
    for (int i = 0; i < rows; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'a' + i % 26));
}

// make gets a path inside an empty folder and leaves something unusable there. That may be a file,
// a log with the suffix -wal, both, or a folder.
struct DamagedFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// The rows range from bytes that are no database at all to valid databases that belong to
// something else. The latter must be moved aside as well, since opening without an error does not
// make them preference files.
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
    {"a log without its database", [](const std::string& path) { WriteBytes(path + "-wal", RandomBytes(4096, 11)); }},
    {"a log beside an empty database",
     [](const std::string& path) {
         WriteBytes(path, "");
         WriteBytes(path + "-wal", RandomBytes(4096, 12));
     }},
    {"our schema under another program's id",
     [](const std::string& path) {
         RawDb(path).Exec("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                          "PRAGMA application_id = 42;");
     }},
    {"damaged pages",
     [](const std::string& path) {
         // 300 rows of 200 characters make the file large enough to have pages beyond the damaged
         // ones. The row named key 0 also lets the test below notice if old data is still being
         // read.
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
        // The contents are recorded before the store opens, because opening moves them. The folder
        // and the lone log leave no regular file at this path, so for them only the checks that
        // apply are made.
        const bool isFile = fs::is_regular_file(file);
        const std::string original = isFile ? ReadBytes(file) : "";
        const bool hadLog = fs::exists(file + "-wal");
        const std::string originalLog = hadLog ? ReadBytes(file + "-wal") : "";
        {
            // The inner block closes the store before the file is opened again, so the 3 read
            // later must come from disk.
            LogCapture log;
            PreferenceStore store(file);
            // The move is reported as a single error that names the new place, and the store goes
            // on with a real file, not in memory.
            EXPECT_EQ(log.CountErrors(), 1u);
            EXPECT_TRUE(log.Contains(file + ".corrupt-1"));
            EXPECT_FALSE(store.IsInMemory());
            EXPECT_FALSE(store.HasKey("key 0"));
            store.SetInt("coins", 3);
        }
        // A log without a database has only its own file to move, so either name counts.
        EXPECT_TRUE(fs::exists(file + ".corrupt-1") || fs::exists(file + ".corrupt-1-wal"));
        if (isFile) {
            EXPECT_EQ(ReadBytes(file + ".corrupt-1"), original);
        }
        // The log has to move along with its database. Left behind, it would lie beside the fresh
        // file under the name that file's own log uses.
        if (hadLog) {
            EXPECT_EQ(ReadBytes(file + ".corrupt-1-wal"), originalLog);
        }

        // The second opening finds a healthy file, so the recovery must not repeat.
        LogCapture log;
        PreferenceStore reopened(file);
        EXPECT_EQ(log.CountErrors(), 0u);
        EXPECT_EQ(reopened.GetInt("coins"), 3);
    }
}

TEST(PreferenceStoreRecovery, OurTableBesideOtherTablesIsRead) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    WriteGoodStore(file, 2);
    // An extra table and an extra index on the preference table do not make the file foreign. Only
    // the preference table itself has to match.
    RawDb(file).Exec("CREATE TABLE extra (x); INSERT INTO extra VALUES (7); CREATE INDEX by_kind ON preferences (kind);");
    {
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(store.GetString("key 1"), std::string(200, 'b'));
        store.SetInt("coins", 9);
    }
    EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
    RawDb raw(file);
    // Reading with a separate connection shows that the new value went into this file and not into
    // a replacement.
    EXPECT_EQ(raw.Text("SELECT value FROM preferences WHERE key = 'coins'"), "9");
    EXPECT_EQ(raw.Text("SELECT x FROM extra"), "7") << "the other table is left alone";
}

TEST(PreferenceStoreRecovery, UnreadableEntriesAreNamedAndTheFileIsCopiedBeforeTheyAreOverwritten) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    // Longer than the 60 characters that the log shows of a key, so the shortening is tested too.
    const std::string longKey = std::string(70, 'k');
    {
        PreferenceStore store(file);
        store.SetInt("coins", 5);
    }
    // Five rows, each unreadable in its own way: a number too large for 32 bits, an unknown kind,
    // bytes in place of the expected value, a key that is not valid UTF-8, and text under a kind
    // that does not take it.
    RawDb(file).Exec("INSERT INTO preferences VALUES ('gems', 1, 99999999999), ('odd kind', 9, 1), "
                     "('name', 3, x'00ff'), ('bad\xff', 1, 'text'), ('" + longKey + "', 2, 'x')");
    LogCapture log;
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_FALSE(store.HasKey("gems"));
        EXPECT_EQ(log.CountErrors(), 0u);
        // The message lists the keys in sorted order, with the invalid byte written as an escape
        // and the long key cut. Good entries load as usual, and nothing counts as an error.
        EXPECT_TRUE(log.Contains("skipped 5 unreadable entries: \"bad\\xFF\", \"gems\", \"" + longKey.substr(0, 60) +
                                 "...\", \"name\", \"odd kind\""));
        // Writing a readable key and adding a new one lose nothing, so neither causes a copy.
        store.SetInt("coins", 6);
        store.SetInt("level", 2);
        EXPECT_FALSE(fs::exists(file + ".corrupt-1")) << "no unreadable entry was touched yet";

        // The first write to an unreadable key would destroy its old value, so the file is copied
        // before it happens. The later overwrite and DeleteAll rely on that same copy.
        store.SetInt("gems", 40);
        EXPECT_TRUE(log.Contains("copied " + file + " to " + file + ".corrupt-1"));
        store.SetInt("odd kind", 2);
        store.DeleteAll();
        EXPECT_FALSE(fs::exists(file + ".corrupt-2")) << "one copy keeps them all";
    }
    RawDb copy(file + ".corrupt-1");
    // The copy holds the old value of gems but the new value of coins, which places it after the
    // harmless writes and before the first harmful one. Its 7 rows are coins, level and the five
    // unreadable entries.
    EXPECT_EQ(copy.Text("SELECT value FROM preferences WHERE key = 'gems'"), "99999999999");
    EXPECT_EQ(copy.Text("SELECT value FROM preferences WHERE key = 'coins'"), "6");
    EXPECT_EQ(copy.Int("SELECT count(*) FROM preferences"), 7);
}

TEST(PreferenceStoreRecovery, EachDamagedFileKeepsItsOwnName) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    WriteBytes(file, "first");
    // The temporary store closes at the end of the statement, so the next line opens a finished
    // file.
    PreferenceStore(file).SetInt("coins", 1);
    PreferenceStore(file).SetInt("coins", 2); // a healthy file stays where it is
    WriteBytes(file, "second");
    // The braces are needed: with parentheses this statement would declare a variable called file.
    PreferenceStore{file};
    // The number goes up when a name is taken, so a second damaged file does not replace the
    // first.
    EXPECT_EQ(ReadBytes(file + ".corrupt-1"), "first");
    EXPECT_EQ(ReadBytes(file + ".corrupt-2"), "second");
    EXPECT_FALSE(fs::exists(file + ".corrupt-3"));
}

TEST(PreferenceStoreRecovery, FallsBackToMemoryWhenNoFileCanBeOpened) {
    TempDir dir;
    // The parent of the wanted path is a regular file, so no database can be created there.
    WriteBytes(dir.File("not-a-folder"), "x");
    const std::string file = dir.File("not-a-folder/prefs.db");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsInMemory());
    // The path stays the one asked for, although nothing is stored under it.
    EXPECT_EQ(store.Path(), file);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains(file));
    store.SetInt("coins", 4);
    store.Save();
    EXPECT_EQ(store.GetInt("coins"), 4);
    // Writing and saving in memory add no further errors to the one logged at opening.
    EXPECT_EQ(log.CountErrors(), 1u);
}

// A healthy save that cannot be written is read, never moved aside, and says so once.
TEST(PreferenceStoreRecovery, AReadOnlyFileOrFolderIsReadAndChangesLastForTheRun) {
    // The lambda below puts everything it observed into one text, so a single comparison covers
    // the values, the state, the messages and the reopening. A save that can be read is loaded and
    // marked read-only; without one there is nothing to load, and the store works in memory.
    const std::string loaded = "coins 5, name Bolt, read-only 1, in memory 0, then 6; 1 warning, 0 errors, said so; "
                               "reopened: coins 5";
    const struct {
        const char* name;
        bool saved;
        fs::perms file, folder;
        std::string seen;
    } cases[] = {
        {"a read-only file", true, fs::perms(0444), fs::perms(0755), loaded},
        {"a read-only folder", true, fs::perms(0644), fs::perms(0555), loaded},
        {"a read-only file in a read-only folder", true, fs::perms(0444), fs::perms(0555), loaded},
        {"a read-only folder without a save", false, {}, fs::perms(0555),
         "coins 0, name , read-only 0, in memory 1, then 6; 1 warning, 0 errors, said so; reopened: coins 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.File("prefs.db");
        if (c.saved) {
            PreferenceStore store(file);
            store.SetInt("coins", 5);
            store.SetString("name", "Bolt");
        }
        // Taken before the permissions are narrowed, to prove at the end that the file did not
        // change by a single byte.
        const std::string saved = c.saved ? ReadBytes(file) : "";
        plat::testing::HandToOrdinaryUser(dir.Path());
        if (c.saved) fs::permissions(file, c.file);
        fs::permissions(dir.Path(), c.folder);
        const auto seen = plat::testing::RunAsOrdinaryUser([&] {
            LogCapture log;
            std::string out;
            {
                PreferenceStore store(file);
                out = "coins " + std::to_string(store.GetInt("coins")) + ", name " + store.GetString("name") +
                      ", read-only " + std::to_string(store.IsReadOnly()) + ", in memory " + std::to_string(store.IsInMemory());
                // The change is accepted and visible for this run, but reopening must give 5
                // again.
                store.SetInt("coins", 6);
                store.Save();
                out += ", then " + std::to_string(store.GetInt("coins"));
            }
            size_t warnings = 0;
            for (const auto& e : log.Entries()) warnings += e.level == LogLevel::Warning ? 1 : 0;
            out += "; " + std::to_string(warnings) + " warning, " + std::to_string(log.CountErrors()) + " errors";
            out += log.Contains("changes will last for this run only") ? ", said so" : ", silent";
            // Opening once more may log again, so this comes after the messages have been counted.
            out += "; reopened: coins " + std::to_string(PreferenceStore(file).GetInt("coins"));
            return out;
        });
        // Write access returns before the skip below can leave the test, so the folder is not left
        // locked in that case either.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        if (!seen) GTEST_SKIP() << "cannot run as an ordinary user";
        EXPECT_EQ(*seen, c.seen);
        EXPECT_EQ(ReadBytes(file), saved);
        // Being unable to write is no sign of damage, so no file may have been moved aside or
        // copied under a .corrupt name.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace plat
