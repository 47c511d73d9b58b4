/*
 * Checks the static preference front end and the choice of the default data folder. The front end
 * passes calls to whichever store was last given to it, or to an in-memory one of its own when
 * given null. Both parts depend on process-wide state, the current store and the environment, so
 * each fixture puts that state back after its tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/store/preference_store.hpp"

namespace plat {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The order matters. The store a test put in use was local to its body and is gone by now, so
    // the front end must let go of it before DeleteAll runs. The deletion then empties the
    // fallback store, which would otherwise carry values into the next test.
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(PlayerPrefsTest, ForwardsToTheStoreInUse) {
    PreferenceStore store(PreferenceStore::InMemory);
    PlayerPrefs::Use(&store);
    EXPECT_EQ(&PlayerPrefs::Current(), &store);

    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Bolt");
    // Reading from the store itself shows that the values arrived there. Reading them back through
    // PlayerPrefs alone would not.
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "Bolt");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Bolt");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);

    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
}

// Values in the fallback store stay hidden while another store is in use and are there again after
// the switch back.
TEST_F(PlayerPrefsTest, WithoutAStoreKeepsValuesInMemory) {
    EXPECT_TRUE(PlayerPrefs::Current().IsInMemory());
    PlayerPrefs::SetInt("coins", 4);

    PreferenceStore store(PreferenceStore::InMemory);
    PlayerPrefs::Use(&store);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
}

// Sets or unsets the variables for one test and puts the old values back afterwards.
class DataDirTest : public ::testing::Test {
protected:
    // TearDown matches these names to the saved values by index, so both must keep the same order.
    static constexpr const char* Names[] = {"GAME_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // An unset variable and an empty one are kept apart, so each can be restored as it
            // was. The text is copied because later setenv calls may invalidate the pointer from
            // getenv.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) Put(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Put(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

// An empty variable counts as unset. The game variable is used as it stands, while the other two
// get the game name appended; with none set, the result is a relative path.
TEST_F(DataDirTest, PrefersTheGameVariableThenXdgThenHome) {
    const struct {
        const char* game;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/game", "/xdg", "/home/p", "/data/game"},
        {nullptr, "/xdg", "/home/p", "/xdg/somegame"},
        {"", "/xdg", "/home/p", "/xdg/somegame"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/somegame"},
        {nullptr, "", "/home/p", "/home/p/.local/share/somegame"},
        {nullptr, nullptr, nullptr, "somegame"},
    };
    for (const auto& c : cases) {
        // All three are set or cleared for each row, so nothing from the row before or from the
        // real environment takes part.
        Put("GAME_DATA_DIR", c.game);
        Put("XDG_DATA_HOME", c.xdg);
        Put("HOME", c.home);
        EXPECT_EQ(DefaultDataDir("somegame"), c.expected);
    }
}

} // namespace
} // namespace plat
