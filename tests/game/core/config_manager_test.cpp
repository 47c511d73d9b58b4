// The game-state store: first-run defaults, write-through properties, label refreshes, sessions.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/game/core/core_game.hpp"
#include "tests/support/world.hpp"

namespace {

using core_test::CoreGame;
using core_test::StoreProperties;

// GoogleTest builds a new fixture object for each test, so no test sees preferences or log lines
// left by another. The CoreGame in a test body is a local that refers to this World, so it is
// destroyed first and the World outlives it.
class ConfigManagerTest : public ::testing::Test {
protected:
    testing_support::World world;
};

TEST_F(ConfigManagerTest, FirstRunSavesEveryDefaultInTheFirstFrame) {
    // Holding back the first frame lets the test look at the store between the scene's load and
    // its first Step, when the balance is still 0 and no key is written.
    CoreGame game(world, /*firstFrame=*/false);
    EXPECT_EQ(ConfigManager::instance, &game.store());
    EXPECT_EQ(game.store().Coin(), 0) << "nothing is loaded before the first frame";
    EXPECT_FALSE(world.prefs().HasKey("Coins"));

    game.Step();
    for (const auto& p : StoreProperties()) {
        const std::string key = p.key;
        if (key == "CountBoxEpic") {
            EXPECT_FALSE(world.prefs().HasKey(key)) << "the epic box count is read without a write-back";
            continue;
        }
        const int expected = key == "Coins" ? 300 : key == "Gems" ? 5 : key == "key_HairSelected" ? 15 : 0;
        EXPECT_TRUE(world.prefs().HasKey(key)) << key;
        // The fallback -1 is none of the expected values (300, 5, 15 and 0), so an absent key
        // cannot pass for a saved 0.
        EXPECT_EQ(world.prefs().GetInt(key, -1), expected) << key;
        // The parentheses around the member access are required, because a call binds tighter than
        // the pointer-to-member operator.
        EXPECT_EQ((game.store().*p.get)(), expected) << key;
    }
    EXPECT_EQ(game.coinLabel().text, "300");
    EXPECT_EQ(game.gemLabel().text, "5");
}

TEST_F(ConfigManagerTest, FirstRunBalancesAreTheServiceHubsValuesAtTheFirstFrame) {
    // The hub's start amounts must be changed after the scene is built but before Step, since the
    // store reads them in that frame.
    CoreGame game(world, /*firstFrame=*/false);
    game.services().startGameCoinAdd = 1234567; // as if a remote update had come first
    game.services().startGameGemAdd = 0;
    game.Step();
    EXPECT_EQ(world.prefs().GetInt("Coins", -1), 1234567);
    // A start amount of 0 is saved like any other; with -1 as the fallback, reading 0 proves the
    // key was written.
    EXPECT_EQ(world.prefs().GetInt("Gems", -1), 0);
    EXPECT_EQ(game.coinLabel().text, "1.234.567");

    game.services().startGameCoinAdd = 1; // later changes do not matter: the balance is saved
    // The relaunched scene gets a new hub, and 1234567 was set only on the old one, so the balance
    // must come from the saved key.
    game.Relaunch();
    EXPECT_EQ(game.store().Coin(), 1234567);
}

TEST_F(ConfigManagerTest, SavedValuesWinOverDefaults) {
    const auto& all = StoreProperties();
    // Selections name items (a stored one that names none is repaired: stored_selection_test.cpp).
    const auto saved = [&](size_t i) {
        // Coins at index 0 gets 100, Gems at index 1 gets 101, and selections cycle through 1 to
        // 5. No value equals its key's first-run default, so a property that ignored its saved key
        // would show up.
        return std::string(all[i].key).ends_with("Selected") ? 1 + static_cast<int>(i % 5) : 100 + static_cast<int>(i);
    };
    // The keys must be in place before CoreGame is built, because its constructor already runs the
    // frame in which the store loads them.
    for (size_t i = 0; i < all.size(); ++i) world.prefs().SetInt(all[i].key, saved(i));

    CoreGame game(world);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ((game.store().*all[i].get)(), saved(i)) << all[i].key;
    EXPECT_EQ(game.store().countBoxEpic, world.prefs().GetInt("CountBoxEpic"));
}

TEST_F(ConfigManagerTest, EveryPropertyWritesItsOwnKeyAtOnce) {
    CoreGame game(world);
    const auto& all = StoreProperties();
    for (size_t i = 0; i < all.size(); ++i) {
        // The values are 7 apart, so no two properties share one: Coins gets -50, Gems -43,
        // CountScoreMax -36. None reaches the 9999 used as fallback below.
        const int value = -50 + 7 * static_cast<int>(i); // no range check: negative values are stored too
        (game.store().*all[i].set)(value);
        EXPECT_EQ((game.store().*all[i].get)(), value) << all[i].key;
        EXPECT_EQ(world.prefs().GetInt(all[i].key, 9999), value) << all[i].key;
    }
    // A setter that wrote another property's key would have overwritten an earlier value.
    std::set<std::string> keys;
    for (size_t i = 0; i < all.size(); ++i) {
        // insert gives false for a key already in the set, so two table rows with the same key
        // fail here.
        EXPECT_TRUE(keys.insert(all[i].key).second) << all[i].key;
        EXPECT_EQ(world.prefs().GetInt(all[i].key, 9999), -50 + 7 * static_cast<int>(i)) << all[i].key;
    }
}

TEST_F(ConfigManagerTest, WritesGoThroughEvenWithAnUnchangedValue) {
    CoreGame game(world);
    auto& store = game.store();
    // Change the saved values behind the store's back: a write of the same value restores them.
    world.prefs().SetInt("Coins", 1);
    world.prefs().SetInt("Gems", 1);
    world.prefs().SetInt("matchPlayed", 1);
    // Emptied so that a relabel can be seen: without this the texts would already read 300 and 5
    // before the writes.
    game.coinLabel().text.clear();
    game.gemLabel().text.clear();

    store.SetCoin(store.Coin());
    store.SetGem(store.Gem());
    store.SetMatchPlayed(store.MatchPlayed());

    EXPECT_EQ(world.prefs().GetInt("Coins"), 300);
    EXPECT_EQ(world.prefs().GetInt("Gems"), 5);
    EXPECT_EQ(world.prefs().GetInt("matchPlayed"), 0);
    EXPECT_EQ(game.coinLabel().text, "300"); // relabelled although nothing changed
    EXPECT_EQ(game.gemLabel().text, "5");
}

TEST_F(ConfigManagerTest, OnlyCoinAndGemWritesRelabelAndInMoneyFormat) {
    CoreGame game(world);
    auto& store = game.store();
    store.SetCoin(1500);
    EXPECT_EQ(game.coinLabel().text, "1.500");
    store.SetCoin(-1234);
    EXPECT_EQ(game.coinLabel().text, "-1.234");
    store.SetGem(1000000);
    EXPECT_EQ(game.gemLabel().text, "1.000.000");

    // Only an announcement from the store fills these labels, so text that is still empty after
    // the two writes shows that neither one was announced.
    game.coinLabel().text.clear();
    game.gemLabel().text.clear();
    store.SetCoinEarned(99);
    store.SetEarnCoin(99);
    EXPECT_EQ(game.coinLabel().text, "");
    EXPECT_EQ(game.gemLabel().text, "");
}

TEST_F(ConfigManagerTest, ScenesWithoutTheHubsStillStart) {
    // The store is added by hand instead of through CoreGame, so no service hub is in the scene.
    // The store then has to start from 300 and 5 by itself, and logs the absent hub.
    auto& object = world.Create("ConfigManager");
    auto& store = object.AddComponent<ConfigManager>();
    world.Load();
    world.Step();
    EXPECT_EQ(store.Coin(), 300);
    EXPECT_EQ(store.Gem(), 5);
    EXPECT_TRUE(world.log().Contains("no CC_Interface"));
}

TEST_F(ConfigManagerTest, SessionMilestonesAreReportedOnce) {
    CoreGame game(world);
    auto& events = game.services().loggedEvents;
    for (int run : {5, 7, 10, 15, 20}) {
        SCOPED_TRACE(run);
        const std::string mark = "Logsession" + std::to_string(run);
        // LogSessions adds one before it compares with the milestones, so the count is set one
        // below: a saved 4 becomes 5 and is reported as Logsession5.
        world.prefs().SetInt("AW_Session", run - 1);
        // The hub's list keeps growing through the loop, so it is emptied for the size checks
        // below to count this milestone alone.
        events.clear();

        game.store().LogSessions();
        EXPECT_EQ(world.prefs().GetInt("AW_Session"), run);
        EXPECT_EQ(world.prefs().GetInt(mark), 1);
        EXPECT_EQ(events, std::vector<std::string>{mark});

        game.store().LogSessions(); // the next run
        EXPECT_EQ(world.prefs().GetInt("AW_Session"), run + 1);
        // The counts reached here are 6, 8, 11, 16 and 21, none of them a milestone, so the list
        // must not grow.
        EXPECT_EQ(events.size(), 1u);

        world.prefs().SetInt("AW_Session", run - 1); // the count went back, the mark stays: no report
        game.store().LogSessions();
        EXPECT_EQ(events.size(), 1u);

        world.prefs().SetInt("AW_Session", run - 1); // the mark was reset: reported again
        world.prefs().SetInt(mark, 0);
        game.store().LogSessions();
        EXPECT_EQ(events.size(), 2u);
    }
}

TEST_F(ConfigManagerTest, TheSessionCountStaysAtTheLargestValue) {
    CoreGame game(world);
    // Adding one to INT_MAX would overflow a signed int, which is undefined behaviour, so the
    // count has to stop there.
    world.prefs().SetInt("AW_Session", INT_MAX);
    game.store().LogSessions();
    EXPECT_EQ(world.prefs().GetInt("AW_Session"), INT_MAX);
}

TEST_F(ConfigManagerTest, OtherSessionsOnlyCount) {
    CoreGame game(world);
    // After the added one these give 1, 2, 4, 6, 9, 14, 19, 21 and 51, several of them right next
    // to a milestone, so a comparison off by one would be caught.
    for (int before : {0, 1, 3, 5, 8, 13, 18, 20, 50}) {
        world.prefs().SetInt("AW_Session", before);
        game.store().LogSessions();
        EXPECT_EQ(world.prefs().GetInt("AW_Session"), before + 1);
    }
    // The list is not cleared inside the loop, so this one check covers all nine counts.
    EXPECT_TRUE(game.services().loggedEvents.empty());
    for (const char* mark : {"Logsession5", "Logsession7", "Logsession10", "Logsession15", "Logsession20"})
        EXPECT_FALSE(world.prefs().HasKey(mark)) << mark;
}

} // namespace
