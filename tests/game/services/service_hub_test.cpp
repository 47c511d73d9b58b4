// The service hub's remote tunables: coded defaults, the update handler's rules (every key read
// with a default of 0, the ad count only in region "VN"), and when an update reaches the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <fstream>
#include <thread>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/services/device.hpp"
#include "platform/services/remote_settings.hpp"
#include "services/remote_tunables.hpp"
#include "tests/game/core/core_game.hpp"

using testing_support::World;

namespace {

// The 22 tunables as the screens read them, with their coded defaults.
const std::map<std::string, double> kCodedDefaults = {
    {"indexIncReborn", 0.5},         {"timeToWatchSpin", 600},         {"coinToSpinWheel", 100},
    {"checkShowAdsWhen", 0},         {"countMatchx2CoinFree", 5},      {"countMatchShowAds", 1},
    {"startGameCoinAdd", 300},       {"startGameGemAdd", 5},           {"timeWatchVideoFreeCoin", 60},
    {"timeWatchVideoShopCoin", 60},  {"timeWatchVideoShopGem", 60},    {"timeWatchVideoShopCostume", 60},
    {"timeWatchVideoSelectGun", 60}, {"timesShowPack1Ingame", 3},      {"timesShowPack2Ingame", 6},
    {"timesShowPack3Ingame", 9},     {"factorDay2", 0},                {"factorDay3", 0},
    {"factorDay4", 0},               {"factorDay5", 0},                {"factorDay6", 0},
    {"factorDay7", 0},
};

// Each key with the hub field the screens read for it, listed here rather than taken from the
// hub's own table, so that a key read into the wrong field shows.
using Hub = CC_Interface;
// The hub keeps some tunables as float and some as int, and a pointer to member is typed by its
// field, so the variant lets one list hold both kinds. Order does not matter, since Fields() files
// the values by key.
const std::vector<std::pair<const char*, std::variant<float Hub::*, int Hub::*>>> kFieldOfKey = {
    {"indexIncReborn", &Hub::indexIncReborn},
    {"timeToWatchSpin", &Hub::timeToWatchSpin},
    {"coinToSpinWheel", &Hub::coinToSpinWheel},
    {"checkShowAdsWhen", &Hub::checkShowAdsWhen},
    {"countMatchx2CoinFree", &Hub::countMatchx2CoinFree},
    {"countMatchShowAds", &Hub::countMatchShowAds},
    {"startGameCoinAdd", &Hub::startGameCoinAdd},
    {"startGameGemAdd", &Hub::startGameGemAdd},
    {"timeWatchVideoFreeCoin", &Hub::timeWatchVideoFreeCoin},
    {"timeWatchVideoShopCoin", &Hub::timeWatchVideoShopCoin},
    {"timeWatchVideoShopGem", &Hub::timeWatchVideoShopGem},
    {"timeWatchVideoShopCostume", &Hub::timeWatchVideoShopCostume},
    {"timeWatchVideoSelectGun", &Hub::timeWatchVideoSelectGun},
    {"timesShowPack1Ingame", &Hub::timesShowPack1Ingame},
    {"timesShowPack2Ingame", &Hub::timesShowPack2Ingame},
    {"timesShowPack3Ingame", &Hub::timesShowPack3Ingame},
    {"factorDay2", &Hub::factorDay2},
    {"factorDay3", &Hub::factorDay3},
    {"factorDay4", &Hub::factorDay4},
    {"factorDay5", &Hub::factorDay5},
    {"factorDay6", &Hub::factorDay6},
    {"factorDay7", &Hub::factorDay7},
};

std::map<std::string, double> Fields(const CC_Interface& hub) {
    std::map<std::string, double> out;
    // The key is copied into the lambda under a new name because C++17 does not let a lambda
    // capture a structured binding. The visit then runs the same body for either pointer type.
    for (const auto& [key, field] : kFieldOfKey)
        std::visit([&, k = key](auto f) { out[k] = static_cast<double>(hub.*f); }, field);
    return out;
}

// A full update: every key with a value unlike its coded default.
plat::Json FullUpdate() {
    // The five timeWatchVideo keys get 30 to 34 and each factorDay key its own day number, so a
    // swap of two fields within either group shows. The fractions fall on float fields and are
    // exact there, which Fields() relies on.
    return {{"indexIncReborn", 1.25},       {"timeToWatchSpin", 300.5},      {"coinToSpinWheel", 250},
            {"checkShowAdsWhen", 1},        {"countMatchx2CoinFree", 8},     {"countMatchShowAds", 4},
            {"startGameCoinAdd", 1000},     {"startGameGemAdd", 20},         {"timeWatchVideoFreeCoin", 30},
            {"timeWatchVideoShopCoin", 31}, {"timeWatchVideoShopGem", 32},   {"timeWatchVideoShopCostume", 33},
            {"timeWatchVideoSelectGun", 34}, {"timesShowPack1Ingame", 2},    {"timesShowPack2Ingame", 4},
            {"timesShowPack3Ingame", 7},    {"factorDay2", 2},               {"factorDay3", 3},
            {"factorDay4", 4},              {"factorDay5", 5},               {"factorDay6", 6},
            {"factorDay7", 7}};
}

class ServiceHubTest : public testing::Test {
protected:
    // Sets the region that the next ReadTunables() call goes by. Changing it between two updates
    // of the same hub is enough; no new game is needed.
    void InRegion(const std::string& region) { game.scene().Extension<plat::Device>().region = region; }
    CC_Interface& hub() { return game.services(); }

    // Must stay declared before the game: members are built in this order and destroyed in
    // reverse, and the game is built on the world.
    World world;
    core_test::CoreGame game{world};
};

TEST_F(ServiceHubTest, EveryTunableStartsAtItsCodedDefault) {
    EXPECT_EQ(Fields(hub()), kCodedDefaults);
    // Fields() sees just the keys listed here, so a tunable added to the hub's own table alone
    // would pass the comparison above; the size check catches it.
    EXPECT_EQ(kRemoteTunables.size(), kCodedDefaults.size());
    EXPECT_EQ(CC_Interface::Current, &hub());
    EXPECT_TRUE(world.log().Contains("CC_Interface created"));
}

// The region has to match exactly: an empty region and a lower-case "vn" both count as outside,
// and there the update's 4 is ignored.
TEST_F(ServiceHubTest, AnUpdateOverwritesEveryTunableAndTheAdCountOnlyInVietnam) {
    struct Case {
        const char* region;
        int countMatchShowAds;
    };
    for (const Case c : {Case{"VN", 4}, Case{"US", 1}, Case{"", 1}, Case{"vn", 1}}) {
        InRegion(c.region);
        // One hub serves all the cases, so the ad count goes back to its coded 1 first. Without
        // this the 4 taken in "VN" would still stand in the "US" case, which leaves the field
        // alone and expects 1.
        hub().countMatchShowAds = 1;
        hub().ReadTunables(plat::RemoteValues(FullUpdate()));
        const plat::Json full = FullUpdate();
        std::map<std::string, double> expected;
        // The expectation starts as the update itself, and then the one key that depends on the
        // region is replaced.
        for (const auto& [key, value] : full.items()) expected[key] = value.get<double>();
        expected["countMatchShowAds"] = c.countMatchShowAds;
        EXPECT_EQ(Fields(hub()), expected) << "region " << c.region;
        const plat::Json inForce = TunablesInForce(hub()); // what the state dump lists
        // Compared as a map of doubles, so a key missing from the list, or one too many, fails
        // just as a wrong value does.
        std::map<std::string, double> listed;
        for (const auto& [key, value] : inForce.items()) listed[key] = value.get<double>();
        EXPECT_EQ(listed, expected) << "region " << c.region;
    }
}

// Builds a new game for each case instead of using the fixture: the ad count must start at its
// coded 1, and a shared hub would carry the 9 from "VN" into "DE".
TEST(ServiceHubPartialTest, APartialUpdateSetsEveryKeyItLacksToZero) {
    const plat::Json partial = {{"timeWatchVideoShopGem", 45}, {"indexIncReborn", 2.5}, {"countMatchShowAds", 9}};
    struct Case {
        const char* region;
        int countMatchShowAds;
    };
    for (const Case c : {Case{"VN", 9}, Case{"DE", 1}}) {
        World fresh;
        core_test::CoreGame other(fresh);
        other.scene().Extension<plat::Device>().region = c.region;
        other.services().ReadTunables(plat::RemoteValues(partial));
        std::map<std::string, double> expected;
        // Zero, not the coded default, is what a missing key leaves behind: timeToWatchSpin falls
        // from 600 to 0.
        for (const auto& [key, value] : kCodedDefaults) expected[key] = 0;
        expected["timeWatchVideoShopGem"] = 45;
        expected["indexIncReborn"] = 2.5;
        expected["countMatchShowAds"] = c.countMatchShowAds; // outside "VN" the coded 1 stays
        EXPECT_EQ(Fields(other.services()), expected) << c.region;
        EXPECT_EQ(other.services().timeWatchVideoShopCoin, 0) << "the gem cool-down is its own key";
    }
}

TEST_F(ServiceHubTest, OutsideNumbersBecomeIntsThroughTheSaturatingConversion) {
    // The values lie past the edges of the field types. 1e12 exceeds INT_MAX (2147483647) and is
    // held there; 2.9 and -2.9 lose their fraction towards zero, where rounding down would give
    // -3; 1e39 is above the largest float, about 3.4e38, and must not become infinity. The two
    // factorDay values are whole 64-bit numbers, and the unsigned one would read as -1 if taken as
    // signed.
    const plat::Json update = {{"startGameCoinAdd", 1e12}, {"startGameGemAdd", -1e12}, {"timesShowPack1Ingame", 2.9},
                               {"timesShowPack2Ingame", -2.9}, {"timesShowPack3Ingame", "9"}, {"timeToWatchSpin", 1e39},
                               {"factorDay2", 9223372036854775807LL}, {"factorDay3", 18446744073709551615ULL}};
    hub().ReadTunables(plat::RemoteValues(update));
    EXPECT_EQ(hub().startGameCoinAdd, INT_MAX);
    EXPECT_EQ(hub().startGameGemAdd, INT_MIN);
    EXPECT_EQ(hub().timesShowPack1Ingame, 2);
    EXPECT_EQ(hub().timesShowPack2Ingame, -2);
    EXPECT_EQ(hub().timesShowPack3Ingame, 0) << "a text is not a number: the default of 0";
    EXPECT_EQ(hub().timeToWatchSpin, FLT_MAX);
    EXPECT_EQ(hub().factorDay2, INT_MAX);
    EXPECT_EQ(hub().factorDay3, INT_MAX);
}

TEST_F(ServiceHubTest, TheRemoteSettingsUpdateEventCallsTheHandler) {
    InRegion("VN");
    plat::RemoteSettings& remote = game.scene().Extension<plat::RemoteSettings>();
    const auto file = world.dataDir() / "tunables.json";
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before Begin() can have it read.
    std::ofstream(file) << R"({"timeWatchVideoShopGem": 45, "countMatchShowAds": 3})";
    plat::RemoteSettings::Config config;
    // These values fill in for keys the file lacks. That is why the shop coin time below stays 60,
    // while a bare partial update passed straight to ReadTunables() would set it to 0.
    config.builtIn = BuiltInTunables();
    config.file = file;
    remote.Begin(config);
    // The file is read off the frame loop; the frame that takes the answer applies it. The bound
    // in real time only stops a reader that never answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (remote.waiting() && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Fatal, so that a timeout is reported as such and not as wrong tunables.
    ASSERT_FALSE(remote.waiting());
    EXPECT_EQ(hub().timeWatchVideoShopGem, 45);
    EXPECT_EQ(hub().countMatchShowAds, 3);
    EXPECT_EQ(hub().timeWatchVideoShopCoin, 60) << "the service lays the document over the coded values";
}

// The starting balance is settled in the store's first frame from whatever the hub holds then. An
// update before it decides the balance, and one after it changes the tunables but not the coins
// and gems already given.
TEST(ServiceHubFirstFrameTest, AnUpdateBeforeTheStoresFirstFrameDecidesAFirstRunsBalance) {
    struct Case {
        const char* what;
        bool beforeFirstFrame;
        plat::Json update;
        int coins, gems;
    };
    // The second case has no coin key, so the hub holds 0 and the player starts with 0 coins, not
    // 300. The third gets the coded 300 and 5 because its update comes a frame late.
    const Case cases[] = {
        {"remote values before", true, {{"startGameCoinAdd", 900}, {"startGameGemAdd", 12}}, 900, 12},
        {"no coin key before", true, {{"startGameGemAdd", 12}}, 0, 12},
        {"after the first frame", false, {{"startGameCoinAdd", 900}, {"startGameGemAdd", 12}}, 300, 5},
    };
    for (const Case& c : cases) {
        World world;
        // The first frame is held back so that the test can place the update on either side of it.
        core_test::CoreGame game(world, /*firstFrame=*/false);
        if (c.beforeFirstFrame) game.services().ReadTunables(plat::RemoteValues(c.update));
        game.Step();
        if (!c.beforeFirstFrame) game.services().ReadTunables(plat::RemoteValues(c.update));
        // One more frame, in which a late update would show if it could still reach the balance.
        game.Step();
        EXPECT_EQ(game.store().Coin(), c.coins) << c.what;
        EXPECT_EQ(game.store().Gem(), c.gems) << c.what;
    }
}

TEST_F(ServiceHubTest, TheAnalyticsHookSendsNothingAndLogsDisable) {
    for (const char* name : {"buyReborn_UseGem", ""}) {
        // Drops what was logged earlier, such as the hub's creation line, so the counts below
        // belong to this one call.
        world.log().Clear();
        hub().LogEventCustom(name);
        size_t lines = 0;
        for (const auto& e : world.log().Entries()) lines += e.text == "disable";
        EXPECT_EQ(lines, 1u) << "\"" << name << "\"";
        // With exactly one "disable" line, a total of one entry also proves that nothing else was
        // logged, whether the event has a name or an empty one.
        EXPECT_EQ(world.log().Entries().size(), 1u);
    }
}

} // namespace
