// A player's progress survives closing the game: play through the store and the tables, launch
// the game again over the same data folder and find every saved value as it was.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data_scriptable.hpp"
#include "core/item_assets.hpp"
#include "core/price_item_shop.hpp"
#include "core/stored_keys.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/game/core/core_game.hpp"
#include "tests/support/world.hpp"

namespace {

using core_test::CoreGame;
using core_test::StoreProperties;
using StoredKeys::PatternKey;

// Every key this part of the game reads or writes.
std::vector<std::string> AllKeys() {
    // The names come from the code's own key constants and the sizes of the authored tables where
    // these exist, so a longer table widens the check without an edit here. A name listed twice
    // does no harm, because Snapshot collects the values in a map.
    std::vector<std::string> keys;
    for (const auto& p : StoreProperties()) keys.push_back(p.key);
    keys.push_back(ConfigManager::keySession);
    // These names are spelled out by hand, Logsession5 up to Logsession20, so a further run length
    // has to be added here before the test looks at it.
    for (int run : {5, 7, 10, 15, 20}) keys.push_back("Logsession" + std::to_string(run));
    const auto data = DataScriptable::Authored();
    // The pairs hold pointers to the lists inside data, so data has to stay alive until the loop
    // below has read their sizes.
    const std::pair<const std::string*, const std::vector<int>*> owned[] = {
        {&DataScriptable::keyGun, &data.id_CheckedGun},     {&DataScriptable::keyShirt, &data.lst_IdCheckShirt},
        {&DataScriptable::keyTrous, &data.lst_IdCheckTrous}, {&DataScriptable::keyShoes, &data.lst_IdCheckShoes},
        {&DataScriptable::keyFace, &data.lst_IdCheckFace},   {&DataScriptable::keyHair, &data.lst_IdCheckHair},
        {&DataScriptable::keyAcc, &data.lst_IdCheckAcc},     {&DataScriptable::keyGlass, &data.lst_IdCheckGlass},
        {&DataScriptable::keyHat, &data.lst_IdCheckHat},     {&DataScriptable::keyFullCostume, &data.lst_IdCheckFullCostume},
    };
    for (const auto& [prefix, list] : owned)
        for (size_t i = 0; i < list->size(); ++i) keys.push_back(PatternKey(*prefix, static_cast<int>(i)));
    const auto prices = PriceItemShop::Authored();
    const std::pair<const std::string*, const std::vector<int>*> priced[] = {
        {&PriceItemShop::keyGun, &prices.PricesGun},     {&PriceItemShop::keyShirt, &prices.PricesShirt},
        {&PriceItemShop::keyTrous, &prices.PricesTrous}, {&PriceItemShop::keyShoes, &prices.PricesShoes},
        {&PriceItemShop::keyHair, &prices.PricesHair},   {&PriceItemShop::keyFace, &prices.PricesFace},
        {&PriceItemShop::keyGlass, &prices.PricesGlass}, {&PriceItemShop::keyAcc, &prices.PricesAcc},
        {&PriceItemShop::keyHat, &prices.PricesHat},
    };
    for (const auto& [prefix, list] : priced)
        for (size_t i = 0; i < list->size(); ++i) keys.push_back(PatternKey(*prefix, static_cast<int>(i)));
    // Sixty indexes for six prefixes give 360 keys. An index that nothing has written is absent in
    // both snapshots and compares equal.
    for (int n = 0; n < 60; ++n)
        for (const std::string* prefix :
             {&Core::Achievement::Achievement::keyReveal, &Core::Achievement::Achievement::keyClaim,
              &Core::DailyTask::DailyReward::keyReveal, &Core::DailyTask::DailyReward::keyClaim,
              &SpecialMission::keyReveal, &SpecialMission::keyClaim})
            keys.push_back(PatternKey(*prefix, n));
    return keys;
}

// An absent key becomes nullopt rather than 0, so a relaunch that drops a stored 0, or writes one
// that was not there, shows up as a difference.
std::map<std::string, std::optional<int>> Snapshot(const plat::PreferenceStore& prefs) {
    std::map<std::string, std::optional<int>> values;
    for (const auto& key : AllKeys()) values[key] = prefs.HasKey(key) ? std::optional<int>(prefs.GetInt(key)) : std::nullopt;
    return values;
}

TEST(RelaunchTest, EverySavedValueIsFoundAgain) {
    // The world is declared before the game and stays in place through the relaunch, so both
    // launches work over the same preferences.
    testing_support::World world;
    CoreGame game(world);
    // This reference serves the first launch only. The checks after Relaunch ask game.store()
    // again.
    auto& store = game.store();

    // A short session: a match, a coin grant, a purchase, an unlock video and a few goals.
    store.SetMatchPlayed(store.MatchPlayed() + 1);
    store.SetTimesUseM4A1(store.TimesUseM4A1() + 1);
    store.SetEnemiesKilled(store.EnemiesKilled() + 37);
    store.SetCoin(store.Coin() + 250);
    store.SetCoinEarned(store.CoinEarned() + 250);
    store.SetEarnCoin(store.EarnCoin() + 250);
    store.SetHightestScore(1234);
    store.SetScoreMax(1234);
    store.SetMatchPoint1000(store.MatchPoint1000() + 1);
    store.SetCountShare(2);
    store.SetSM_shareGame(2);
    store.SetCountBoxEpic(3);
    store.SetGem(store.Gem() - 2);
    store.SetIdHair(4);
    store.SetIdGun(3);
    store.SetBoughtPack2(1);
    store.LogSessions();

    auto data = DataScriptable::Authored();
    auto prices = PriceItemShop::Authored();
    // The tables are loaded before they are edited, so SetData and SetPriceGun write back the
    // loaded lists with just the changed entries.
    data.GetData();
    prices.GetPriceGun();
    data.id_CheckedGun[3] = 1;
    data.lst_IdCheckHair[4] = 1;
    data.SetData();
    prices.PricesGun[5] -= 50;
    prices.SetPriceGun();

    // Indexes 30, 6 and 1 are looked up again after the relaunch. Special mission 2 is left alone
    // as the counter-example.
    AchievementFactory::SaveReveal(30, game.achievements().lst);
    AchievementFactory::SaveClaim(30, game.achievements().lst);
    DailyrewardFactory::SaveReveal(6, game.daily().lst);
    DailyrewardFactory::SaveClaim(6, game.daily().lst);
    SpecialMissionFactory::SaveReveal(1, game.special().lst);

    // Taken after the last save and before the relaunch: a save made later would look like a value
    // the relaunch had changed.
    const auto before = Snapshot(world.prefs());
    game.Relaunch();
    // Fresh authored tables know nothing of the edits above, so the gun, hair and price entries
    // can match only by way of the stored values.
    auto reopenedData = DataScriptable::Authored();
    auto reopenedPrices = PriceItemShop::Authored();
    reopenedData.GetData();
    reopenedPrices.GetPriceGun();
    // Taken after the tables are loaded again, so a value altered by the loading itself is caught
    // too.
    const auto after = Snapshot(world.prefs());

    // Both maps are built from the same key list, so at() finds each key. A failure prints the
    // key's name.
    for (const auto& [key, value] : before) EXPECT_EQ(after.at(key), value) << key;

    // And the relaunched game holds them in memory.
    for (const auto& p : StoreProperties())
        EXPECT_EQ((game.store().*p.get)(), world.prefs().GetInt(p.key)) << p.key;
    // 300 coins at the start and the grant of 250 make 550.
    EXPECT_EQ(game.store().Coin(), 550);
    EXPECT_EQ(game.store().CountShare(), 2) << "daily counters go on until a new login day";
    EXPECT_EQ(game.store().CountBoxEpic(), 3);
    EXPECT_EQ(game.store().IdHair(), 4);
    EXPECT_EQ(reopenedData.id_CheckedGun, data.id_CheckedGun);
    EXPECT_EQ(reopenedData.lst_IdCheckHair, data.lst_IdCheckHair);
    // Entry 5 stood at 1000 before the 50 was taken off.
    EXPECT_EQ(reopenedPrices.PricesGun[5], 950);
    EXPECT_EQ(game.achievements().lst[30]->IsClaimed(), 1);
    EXPECT_EQ(game.daily().lst[6]->IsClaim(), 1);
    EXPECT_EQ(game.special().lst[1]->IsRevealed(), 1);
    EXPECT_EQ(game.special().lst[2]->IsRevealed(), 0);
    // The log belongs to the world, so this covers the session before the relaunch as well as the
    // one after it.
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

} // namespace
