#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <variant>

#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "store_test_support.hpp"

namespace plat {
namespace {
using plat::testing::RawDb;
using plat::testing::TempDir;

// Bits tell apart what == does not: 0.0f and -0.0f compare equal, but are 0x00000000 and
// 0x80000000. memcpy reads them without breaking the aliasing rules.
uint32_t Bits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof f);
    return bits;
}

class PreferenceFileTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it must stay declared after it.
    const std::string file = dir.File("prefs.db");
};

TEST(PreferenceStoreTest, ReadsGiveTheDefaultUntilWritten) {
    PreferenceStore store(PreferenceStore::InMemory);
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "Stick"), "Stick");
    // The reads above passed defaults; none of them may have been stored as a value.
    EXPECT_FALSE(store.HasKey("coins"));

    store.SetInt("coins", 12);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Bolt");
    EXPECT_EQ(store.GetInt("coins", 7), 12);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.25f);
    EXPECT_EQ(store.GetString("name", "Stick"), "Bolt");
    EXPECT_TRUE(store.HasKey("coins"));
}

TEST(PreferenceStoreTest, ReadingAsAnotherKindGivesTheDefault) {
    const struct {
        const char* name;
        std::function<void(PreferenceStore&)> write;
    } cases[] = {
        {"int", [](PreferenceStore& s) { s.SetInt("k", 1); }},
        {"float", [](PreferenceStore& s) { s.SetFloat("k", 1.f); }},
        {"string", [](PreferenceStore& s) { s.SetString("k", "1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore store(PreferenceStore::InMemory);
        c.write(store);
        const bool isInt = std::string(c.name) == "int", isFloat = std::string(c.name) == "float";
        // Only the read of the written kind sees the value; nothing is converted. For the "string"
        // row the text "1" gives -5 as an int and -5.f as a float.
        EXPECT_EQ(store.GetInt("k", -5), isInt ? 1 : -5);
        EXPECT_EQ(store.GetFloat("k", -5.f), isFloat ? 1.f : -5.f);
        EXPECT_EQ(store.GetString("k", "def"), isInt || isFloat ? "def" : "1");
        // HasKey ignores the kind, so a true here does not promise that a typed read finds a
        // value.
        EXPECT_TRUE(store.HasKey("k"));
    }
}

TEST(PreferenceStoreTest, WritingAnotherKindReplacesTheValue) {
    PreferenceStore store(PreferenceStore::InMemory);
    store.SetInt("k", 3);
    store.SetString("k", "three");
    // A key has one value of one kind: the 3 is gone, not kept beside the text, so the int read
    // falls back to -1.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
}

TEST_F(PreferenceFileTest, DeletionsLastAcrossReopening) {
    {
        PreferenceStore store(file);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.DeleteKey("drop");
        store.DeleteKey("never-there");
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("drop", -1), -1);
    }
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.HasKey("keep"));
        EXPECT_FALSE(store.HasKey("drop"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("keep"));
        // Written after DeleteAll on the same store: the clearing must take the older keys and
        // leave this one.
        store.SetInt("after", 3);
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_EQ(store.GetInt("after"), 3);
}

using Value = std::variant<int, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// Values that a careless round trip would change: floats that rounded decimal text would lose, a
// NaN, which SQLite turns into NULL when bound as a real, and a text with a NUL inside, built with
// its length because a plain literal would stop at "a". Score, score and SCORE must stay three
// keys, and the empty key is a key like the others. Keep the keys distinct, since all entries go
// into one store before the first is checked.
std::vector<Entry> AwkwardEntries() {
    return {
        {"zero", 0},
        {"negative", -42},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"integral float", 3.0f},
        {"empty", std::string()},
        {"utf8", std::string("Stick \xC3\xA9\xC3\xA9 \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAF")},
        {"embedded nul", std::string("a\0b", 3)},
        {"long", std::string(100'000, 'x')},
        {"Score", 1},
        {"score", 2},
        {"SCORE", std::string("3")},
        {"", 4},
        {"cl\xC3\xA9", 5},
    };
}

// The variant holds one alternative and get_if gives null for the others, so one of the three
// calls runs.
void WriteEntry(PreferenceStore& store, const Entry& e) {
    if (const int* i = std::get_if<int>(&e.value)) store.SetInt(e.key, *i);
    if (const float* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    if (const auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
}

// The fallbacks 99, "?" and 99.f equal no value in AwkwardEntries, so a lost value or a wrong kind
// cannot pass by accident. A new entry must avoid them. A failed ASSERT leaves only this helper,
// and the caller goes on with the next entry.
void ExpectEntry(const PreferenceStore& store, const Entry& e) {
    SCOPED_TRACE("key '" + e.key + "'");
    ASSERT_TRUE(store.HasKey(e.key));
    if (const int* i = std::get_if<int>(&e.value)) {
        EXPECT_EQ(store.GetInt(e.key, 99), *i);
    } else if (const auto* s = std::get_if<std::string>(&e.value)) {
        EXPECT_EQ(store.GetString(e.key, "?"), *s);
    } else {
        const float expected = std::get<float>(e.value), got = store.GetFloat(e.key, 99.f);
        // NaN equals nothing, itself included, so it is only required to come back as some NaN;
        // every other float must match bit for bit.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(Bits(got), Bits(expected)) << got << " vs " << expected;
        }
    }
}

TEST_F(PreferenceFileTest, AwkwardValuesSurviveReopeningExactly) {
    const auto entries = AwkwardEntries();
    {
        PreferenceStore store(file);
        for (const auto& e : entries) WriteEntry(store, e);
        // Checked once from the store that wrote them and again below from one that loaded them,
        // which separates a fault in memory from one in the file.
        for (const auto& e : entries) ExpectEntry(store, e);
    }
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_FALSE(store.IsInMemory());
    for (const auto& e : entries) ExpectEntry(store, e);
    // WAL mode is recorded in the database file, so a connection that never asked for it reports
    // it too.
    EXPECT_EQ(RawDb(file).Text("PRAGMA journal_mode"), "wal");
}

// The two floats are the values for which == misleads: 0.f equals -0.f although the bits differ,
// and NaN differs from itself. The first would hide a real change, the second would make a write
// of the same value look new.
class ChangedValuesTest : public PreferenceFileTest {
protected:
    void SetUp() override {
        store.SetInt("int", 1);
        store.SetFloat("float", 0.f);
        store.SetFloat("nan", std::nanf(""));
        store.SetString("text", "abc");
    }
    PreferenceStore store{file};
    RawDb observer{file};
};

// SQLite itself skips rewriting an identical row, so the proof that the store does not even try
// is that it never waits for the write lock: while another connection holds it, nothing fails.
TEST_F(ChangedValuesTest, UnchangedWritesDoNotTouchTheFile) {
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"same int", [&] { store.SetInt("int", 1); }},
        {"same float", [&] { store.SetFloat("float", 0.f); }},
        {"same NaN", [&] { store.SetFloat("nan", std::nanf("")); }},
        {"same text", [&] { store.SetString("text", "abc"); }},
        {"delete a missing key", [&] { store.DeleteKey("missing"); }},
        {"save", [&] { store.Save(); }},
    };
    // IMMEDIATE takes the write lock now. A plain BEGIN would take none until this connection's
    // first write, and the cases below would prove nothing.
    observer.Exec("BEGIN IMMEDIATE");
    for (const auto& c : cases) {
        LogCapture log;
        c.write();
        EXPECT_EQ(log.Entries().size(), 0u) << c.name;
    }
    observer.Exec("COMMIT");
}

TEST_F(ChangedValuesTest, EveryChangeIsCommittedAtOnce) {
    const struct {
        const char* name;
        std::function<void()> write;
        bool changes;
    } cases[] = {
        {"new int", [&] { store.SetInt("int", 2); }, true},
        {"negative zero", [&] { store.SetFloat("float", -0.f); }, true},
        {"same number as another kind", [&] { store.SetFloat("int", 2.f); }, true},
        {"new text", [&] { store.SetString("text", "abd"); }, true},
        {"new key", [&] { store.SetInt("fresh", 0); }, true},
        {"delete", [&] { store.DeleteKey("fresh"); }, true},
        {"delete all", [&] { store.DeleteAll(); }, true},
        {"delete all when empty", [&] { store.DeleteAll(); }, false},
    };
    // The rows run in order on one store and build on each other: "int" is already 2 when it is
    // written as 2.f, "delete" removes the key that "new key" added, and "delete all" leaves
    // nothing for the last row, the only one that must not commit.
    for (const auto& c : cases) {
        const auto before = observer.Int("PRAGMA data_version");
        c.write();
        EXPECT_EQ(observer.Int("PRAGMA data_version") != before, c.changes) << c.name;
    }
}

TEST_F(PreferenceFileTest, FailedWriteIsLoggedKeptForTheRunAndSavedLater) {
    PreferenceStore store(file);
    store.SetInt("gone", 1);
    {
        RawDb other(file);
        other.Exec("BEGIN IMMEDIATE"); // another process holds the write lock
        LogCapture log;
        // With the lock held elsewhere, these three changes cannot reach the file. The store still
        // answers from memory, and the one error line has to name coins, the first key refused.
        store.SetInt("coins", 5);
        store.DeleteKey("gone");
        store.SetInt("gems", 7);
        EXPECT_EQ(log.CountErrors(), 1u) << "one line for a run of failed writes";
        EXPECT_TRUE(log.Contains("coins"));
        EXPECT_EQ(store.GetInt("coins"), 5);
        // The lock has to be released before Save, or the retry would be refused as well.
        other.Exec("COMMIT");
    }
    // Save has to carry over the failed deletion as well as the two values: gone was committed
    // before the lock was taken, so it is still in the file until now.
    store.Save();
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 5);
    EXPECT_EQ(reopened.GetInt("gems"), 7);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(PreferenceFileTest, UnreadableRowsAreSkippedWithAWarning) {
    {
        PreferenceStore store(file);
        store.SetInt("good", 1);
    }
    // Three rows that cannot be loaded: a kind 9, a text under kind 1, and 10000000000 under kind
    // 1, which is above the int maximum of 2147483647. They go in through a raw connection because
    // the store's own setters could not produce them.
    RawDb(file).Exec("INSERT INTO preferences VALUES ('unknown kind', 9, 1), ('int as text', 1, 'x'),"
                     "('too big for an int', 1, 10000000000)");
    LogCapture log;
    PreferenceStore store(file);
    // One message covers all three rows, and it is no error: the good row beside them still loads.
    EXPECT_TRUE(log.Contains("skipped 3"));
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_EQ(store.GetInt("good"), 1);
    // A skipped row counts as absent, not as a key with a default value.
    EXPECT_FALSE(store.HasKey("int as text"));
}

TEST(PreferenceStorePath, CreatesMissingFolders) {
    TempDir dir;
    // None of the folders a, b and c exists yet; TempDir makes only the top one.
    const std::string file = dir.File("a/b/c/prefs.db");
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.Path(), file);
        EXPECT_FALSE(store.IsInMemory());
        store.SetString("k", "v");
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(PreferenceStore(file).GetString("k"), "v");
}

} // namespace
} // namespace plat

namespace plat {
namespace {

TEST_F(PreferenceFileTest, SnapshotListsEveryKeyWithItsKindAfterReopening) {
    {
        PreferenceStore store(file);
        store.SetInt("Coins", 300);
        store.SetFloat("key_Music", 0.4f);
        store.SetString("nextspin", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    PreferenceStore store(file);
    // Comparing whole maps also catches a key too many, so the deleted gone must not appear, while
    // nextspin must be listed although its text is empty.
    const std::map<std::string, PreferenceStore::StoredValue> expected{
        {"Coins", int32_t{300}}, {"key_Music", 0.4f}, {"nextspin", std::string()}};
    EXPECT_EQ(store.Snapshot(), expected);
}

} // namespace
} // namespace plat
