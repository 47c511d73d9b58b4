// Rows the game did not write the way it reads them: a value of another kind is named once and
// kept aside before it is replaced; columns beside ours do not make the file foreign.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
namespace fs = std::filesystem;
using plat::testing::RawDb;
using plat::testing::TempDir;

// Gives the store rows or columns it does not expect and checks the value returned, the log and
// whether a .corrupt-1 copy appears beside the file. One test reads a text as numbers and then
// replaces it; the other builds the table by hand with one extra column. This helper counts the
// warnings in a LogCapture, which must exist before the calls whose lines it is to count.
size_t Warnings(const LogCapture& log) {
    size_t n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Warning ? 1 : 0;
    return n;
}

TEST(PreferenceStoreOddRows, AValueOfAnotherKindIsNamedOnceAndKeptAsideBeforeItIsReplaced) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    // The temporary store closes at the end of this statement, so the next one loads "Coins" from
    // the file as a text.
    PreferenceStore(file).SetString("Coins", "twelve");
    PreferenceStore store(file);
    LogCapture log;
    EXPECT_EQ(store.GetInt("Coins", 7), 7);
    // A second mismatch, this time as a float, gives its own default but must not warn again.
    EXPECT_EQ(store.GetFloat("Coins", 1.f), 1.f);
    EXPECT_EQ(Warnings(log), 1u) << "named once";
    EXPECT_TRUE(log.Contains("\"Coins\" is stored as a text but read as a whole number"));
    EXPECT_FALSE(fs::exists(file + ".corrupt-1")) << "nothing is copied while it is only read";

    store.SetInt("Coins", 5);
    ASSERT_TRUE(fs::exists(file + ".corrupt-1")) << "copied aside before the value is replaced";
    EXPECT_EQ(RawDb(file + ".corrupt-1").Text("SELECT value FROM preferences WHERE key = 'Coins'"), "twelve");
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 5);
}

TEST(PreferenceStoreOddRows, ColumnsBesideOursAreLeftAloneWhenRowsCanBeWrittenWithoutThem) {
    const struct {
        const char* column;
        bool usable;
    } cases[] = {
        {"note TEXT", true},
        {"version INTEGER NOT NULL DEFAULT 1", true},
        {"owner TEXT NOT NULL", false}, // no row of ours could be written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        TempDir dir;
        const std::string file = dir.File("prefs.db");
        // The insert has to fill owner itself in the unusable case, or SQLite would refuse the row
        // for its NOT NULL column.
        RawDb(file).Exec(std::string("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, ") +
                         c.column + "); INSERT INTO preferences (key, kind, value" + (c.usable ? "" : ", owner") +
                         ") VALUES ('Coins', 1, 12" + (c.usable ? "" : ", 'x'") + ");");
        {
            LogCapture log;
            PreferenceStore store(file);
            // 12 comes from the table as it stands; 0 is the default, read when the table cannot
            // be used. Gems must last in both cases.
            EXPECT_EQ(store.GetInt("Coins"), c.usable ? 12 : 0);
            store.SetInt("Gems", 3);
            EXPECT_EQ(log.CountErrors(), c.usable ? 0u : 1u);
        }
        EXPECT_EQ(fs::exists(file + ".corrupt-1"), !c.usable);
        EXPECT_EQ(PreferenceStore(file).GetInt("Gems"), 3);
    }
}

} // namespace
} // namespace plat
