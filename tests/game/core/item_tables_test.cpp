// Owned flags and prices: the shipped tables, loading, saving and what survives a relaunch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_scriptable.hpp"
#include "core/item_assets.hpp"
#include "core/price_item_shop.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/support/world.hpp"

namespace {

class ItemTablesTest : public ::testing::Test {
protected:
    // What the game opening does with a fresh copy of the shipped tables.
    void OpenGame() {
        // The order matters: the shipped tables come first and the saved values are laid over
        // them. Starting from a fresh copy also drops changes made only in memory, so what a test
        // sees after a second call must have come from the store. Of the prices only the guns are
        // loaded here.
        data = DataScriptable::Authored();
        prices = PriceItemShop::Authored();
        data.GetData();
        prices.GetPriceGun();
    }

    testing_support::World world;
    DataScriptable data;
    PriceItemShop prices;
};

// Describes one kind of item so that a single loop can check them all. The owned list is a pointer
// to member, so the same entry works on the fixture's data and on a separate shipped copy alike.
struct Category {
    const char* name;
    std::vector<int> DataScriptable::*owned;
    // Points at the static prefix string itself. Its address also serves to tell the categories
    // apart, so it has to be the member's address and not that of a copy.
    const std::string* ownedPrefix;
    int length;
};

const std::vector<Category>& Categories() {
    using D = DataScriptable;
    // Built once and shared. List, prefix and length must belong together in each entry: the
    // saving test forms its keys from the prefix and the indexes below the length, so a mixed-up
    // pair would check the wrong keys.
    static const std::vector<Category> all = {
        {"guns", &D::id_CheckedGun, &D::keyGun, 18},           {"shirts", &D::lst_IdCheckShirt, &D::keyShirt, 39},
        {"trousers", &D::lst_IdCheckTrous, &D::keyTrous, 34},  {"shoes", &D::lst_IdCheckShoes, &D::keyShoes, 37},
        {"faces", &D::lst_IdCheckFace, &D::keyFace, 20},       {"hair", &D::lst_IdCheckHair, &D::keyHair, 37},
        {"accessories", &D::lst_IdCheckAcc, &D::keyAcc, 18},   {"glasses", &D::lst_IdCheckGlass, &D::keyGlass, 32},
        {"hats", &D::lst_IdCheckHat, &D::keyHat, 27},
        {"full costumes", &D::lst_IdCheckFullCostume, &D::keyFullCostume, 7},
    };
    return all;
}

TEST_F(ItemTablesTest, ShippedTablesCoverEveryIndexTheGameUses) {
    const auto shipped = DataScriptable::Authored();
    const auto shippedPrices = PriceItemShop::Authored();
    for (const auto& c : Categories()) EXPECT_EQ((shipped.*c.owned).size(), static_cast<size_t>(c.length)) << c.name;
    EXPECT_EQ(shipped.lstTimesWatchVideoUnlockGun.size(), 18u);
    // Holds pointers into shippedPrices, so it must not outlive that copy. The lengths equal those
    // of the owned lists in Categories(), since one index picks both an item's flag and its price.
    const std::vector<std::pair<const std::vector<int>*, size_t>> priceLists = {
        {&shippedPrices.PricesGun, 18},  {&shippedPrices.PricesShirt, 39}, {&shippedPrices.PricesTrous, 34},
        {&shippedPrices.PricesShoes, 37}, {&shippedPrices.PricesHair, 37}, {&shippedPrices.PricesFace, 20},
        {&shippedPrices.PricesAcc, 18},  {&shippedPrices.PricesGlass, 32}, {&shippedPrices.PricesHat, 27},
        {&shippedPrices.PriceFullCostumes, 7},
    };
    for (const auto& [list, length] : priceLists) EXPECT_EQ(list->size(), length);
    // Items that are never sold carry the not-for-sale price; the rest can be bought.
    for (size_t i = 0; i < shippedPrices.PriceFullCostumes.size(); ++i)
        EXPECT_EQ(shippedPrices.PriceFullCostumes[i] > 9000, i > 0) << "full costume " << i;
    for (int gun : {16, 17}) EXPECT_GT(shippedPrices.PricesGun[static_cast<size_t>(gun)], 9000);
    for (int gun = 0; gun < 16; ++gun) {
        // A price above 9000 marks an item as not for sale, so guns 0 to 15 have to stay at or
        // below it. Each unlock video takes 50 off: gun 1 costs 300 and may therefore have at most
        // 6 videos, while gun 0 costs nothing and can have none.
        EXPECT_LE(shippedPrices.PricesGun[static_cast<size_t>(gun)], 9000) << gun;
        // A gun's unlock videos never take its price below nothing.
        EXPECT_LE(50 * shipped.lstTimesWatchVideoUnlockGun[static_cast<size_t>(gun)],
                  shippedPrices.PricesGun[static_cast<size_t>(gun)]) << gun;
    }
    // Guns 16 and 17 are not for sale, so there is no price for videos to bring down.
    EXPECT_EQ(shipped.lstTimesWatchVideoUnlockGun[16], 0);
    EXPECT_EQ(shipped.lstTimesWatchVideoUnlockGun[17], 0);
}

TEST_F(ItemTablesTest, CodedPricesByIndex) {
    // The pointers are to static functions that take an index and return a price. Several pairs
    // sit on either side of a boundary: shirt 32 costs 300 and shirt 33 is 9999, and likewise
    // trousers 27 and 28, shoes 30 and 31, guns 15 and 16. Moving such a boundary in the code
    // makes one of the pair fail.
    struct Case {
        const char* what;
        int (*coded)(int);
        int index;
        int price;
    } const cases[] = {
        {"gun", PriceItemShop::CodedPriceGun, 0, 0},       {"gun", PriceItemShop::CodedPriceGun, 1, 300},
        {"gun", PriceItemShop::CodedPriceGun, 2, 1000},    {"gun", PriceItemShop::CodedPriceGun, 4, 1200},
        {"gun", PriceItemShop::CodedPriceGun, 6, 1100},    {"gun", PriceItemShop::CodedPriceGun, 7, 1200},
        {"gun", PriceItemShop::CodedPriceGun, 14, 1100},   {"gun", PriceItemShop::CodedPriceGun, 15, 1000},
        {"gun", PriceItemShop::CodedPriceGun, 16, 9999},   {"gun", PriceItemShop::CodedPriceGun, 17, 9999},
        {"shirt", PriceItemShop::CodedPriceShirt, 0, 0},   {"shirt", PriceItemShop::CodedPriceShirt, 1, 200},
        {"shirt", PriceItemShop::CodedPriceShirt, 4, 400}, {"shirt", PriceItemShop::CodedPriceShirt, 2, 350},
        {"shirt", PriceItemShop::CodedPriceShirt, 29, 350}, {"shirt", PriceItemShop::CodedPriceShirt, 6, 300},
        {"shirt", PriceItemShop::CodedPriceShirt, 32, 300}, {"shirt", PriceItemShop::CodedPriceShirt, 33, 9999},
        {"trousers", PriceItemShop::CodedPriceTrous, 0, 0}, {"trousers", PriceItemShop::CodedPriceTrous, 27, 300},
        {"trousers", PriceItemShop::CodedPriceTrous, 28, 9999},
        {"hair", PriceItemShop::CodedPriceHair, 16, 350},  {"hair", PriceItemShop::CodedPriceHair, 15, 400},
        {"hair", PriceItemShop::CodedPriceHair, 5, 300},   {"hair", PriceItemShop::CodedPriceHair, 35, 9999},
        {"shoes", PriceItemShop::CodedPriceShoes, 12, 350}, {"shoes", PriceItemShop::CodedPriceShoes, 30, 300},
        {"shoes", PriceItemShop::CodedPriceShoes, 31, 9999},
        {"glasses", PriceItemShop::CodedPriceGlass, 2, 350}, {"glasses", PriceItemShop::CodedPriceGlass, 28, 9999},
        {"face", PriceItemShop::CodedPriceFace, 0, 300},   {"accessory", PriceItemShop::CodedPriceAcc, 0, 300},
        {"hat", PriceItemShop::CodedPriceHat, 26, 300},
    };
    for (const auto& c : cases) EXPECT_EQ(c.coded(c.index), c.price) << c.what << " " << c.index;
}

TEST_F(ItemTablesTest, FreshInstallationOwnsTheStartingItems) {
    OpenGame();
    for (const auto& c : Categories()) {
        const auto& list = data.*c.owned;
        for (size_t i = 0; i < list.size(); ++i) {
            // Index 0 is owned in each category, and guns and hair have one extra starting item
            // each, gun 1 and hair 15. The category is recognised by the address of its prefix,
            // not by comparing text.
            const bool starting = i == 0 || (c.ownedPrefix == &DataScriptable::keyGun && i == 1) ||
                                  (c.ownedPrefix == &DataScriptable::keyHair && i == 15);
            EXPECT_EQ(list[i], starting ? 1 : 0) << c.name << " " << i;
        }
    }
    // Nothing is saved yet, so loading the gun prices must leave the shipped ones as they are.
    EXPECT_EQ(std::vector<int>(prices.PricesGun.begin(), prices.PricesGun.begin() + 9),
              (std::vector<int>{0, 300, 1000, 1000, 1200, 1000, 1100, 1200, 1000}));
    EXPECT_EQ(prices.PricesGun[16], 9999);
    EXPECT_EQ(prices.PricesGun[17], 9999);
    // This differs from the goal tables, whose loader writes its flags back at once. Here the
    // store changes only when SetData() is called.
    EXPECT_FALSE(world.prefs().HasKey("GunData_0")) << "loading writes nothing";
}

TEST_F(ItemTablesTest, SetDataWritesEveryFlagAndTheyComeBack) {
    OpenGame();
    data.lst_IdCheckShirt[34] = 1;
    data.id_CheckedGun[7] = 1;
    data.lst_IdCheckFullCostume[3] = 1;
    data.SetData();
    // The default of -1 tells a missing key from a saved 0. With a default of 0, the check on
    // ShirtData_33 would pass even if nothing had been written.
    EXPECT_EQ(world.prefs().GetInt("ShirtData_34", -1), 1);
    EXPECT_EQ(world.prefs().GetInt("ShirtData_33", -1), 0) << "unchanged flags are written too";
    EXPECT_EQ(world.prefs().GetInt("HairData_15", -1), 1);
    // Over the ten categories this comes to 269 keys, from 18 guns to 7 full costumes.
    for (const auto& c : Categories())
        for (int i = 0; i < c.length; ++i)
            EXPECT_TRUE(world.prefs().HasKey(*c.ownedPrefix + std::to_string(i))) << c.name << " " << i;

    // Reopening the store and then taking fresh tables stands for a relaunch. Without OpenGame()
    // the flags would still be there from memory and would prove nothing.
    world.ReopenPrefs();
    OpenGame();
    EXPECT_EQ(data.lst_IdCheckShirt[34], 1);
    EXPECT_EQ(data.id_CheckedGun[7], 1);
    EXPECT_EQ(data.lst_IdCheckFullCostume[3], 1);
    EXPECT_EQ(data.id_CheckedGun[8], 0);
}

TEST_F(ItemTablesTest, SavedFlagsWinOverStartingOwnership) {
    // Gun 1 is a starting item, so a saved 0 takes it away again. The loader has to ask whether a
    // value is saved, not whether it is nonzero.
    world.prefs().SetInt("GunData_1", 0); // a saved 0 is a saved value like any other
    world.prefs().SetInt("HatData_5", 1);
    // The 27 hats use indexes 0 to 26, so this key is the first one past the end. The list must
    // not grow to take it in.
    world.prefs().SetInt("HatData_27", 1); // beyond the list: ignored
    OpenGame();
    EXPECT_EQ(data.id_CheckedGun[1], 0);
    EXPECT_EQ(data.lst_IdCheckHat[5], 1);
    EXPECT_EQ(data.lst_IdCheckHat.size(), 27u);
}

// What the game's opening loads is the start-up test's (screens); here the tables' own savers
// and loaders across a relaunch.
TEST_F(ItemTablesTest, GunAndCostumePricesSaveAndComeBackThroughTheirLoaders) {
    OpenGame();
    // Gun 3 goes from 1000 to 950 and shirt 6 from 300 to 250. The savers are separate, so each
    // changed list needs its own call.
    prices.PricesGun[3] -= 50; // one unlock video on gun 3
    prices.SetPriceGun();
    prices.PricesShirt[6] -= 50; // and one on shirt 6
    prices.SetPriceShirt();
    EXPECT_EQ(world.prefs().GetInt("PriceGuns_ID_3"), 950);
    // Gun 16 was not touched, yet its price is stored: the saver writes the list and not just the
    // changes.
    EXPECT_EQ(world.prefs().GetInt("PriceGuns_ID_16"), 9999);
    EXPECT_EQ(world.prefs().GetInt("PriceShirts_ID_6"), 250);

    world.ReopenPrefs();
    // A new copy shows the full prices again, so the reductions live only in the store until the
    // matching loader has run.
    PriceItemShop fresh = PriceItemShop::Authored();
    EXPECT_EQ(fresh.PricesGun[3], 1000);
    EXPECT_EQ(fresh.PricesShirt[6], 300);
    fresh.GetPriceGun();
    EXPECT_EQ(fresh.PricesGun[3], 950);
    EXPECT_EQ(fresh.PricesShirt[6], 300) << "the gun loader reads gun prices only";
    fresh.GetPriceShirt();
    EXPECT_EQ(fresh.PricesShirt[6], 250);
}

TEST_F(ItemTablesTest, EveryCostumePriceListSavesAndLoadsUnderItsPrefix) {
    // Ties each list to its saver, its loader and its key prefix. A saver that used another list's
    // prefix would fail the key check, and a loader that read another prefix would fail the
    // comparison.
    struct List {
        std::vector<int> PriceItemShop::*list;
        void (PriceItemShop::*save)() const;
        void (PriceItemShop::*load)();
        const char* prefix;
    } const lists[] = {
        {&PriceItemShop::PricesShirt, &PriceItemShop::SetPriceShirt, &PriceItemShop::GetPriceShirt, "PriceShirts_ID_"},
        {&PriceItemShop::PricesTrous, &PriceItemShop::SetPriceTrous, &PriceItemShop::GetPriceTrous, "PriceTrous_ID_"},
        {&PriceItemShop::PricesShoes, &PriceItemShop::SetPriceShoes, &PriceItemShop::GetPriceShoes, "PriceShoes_ID_"},
        {&PriceItemShop::PricesHair, &PriceItemShop::SetPriceHair, &PriceItemShop::GetPriceHair, "PriceHair_ID_"},
        {&PriceItemShop::PricesFace, &PriceItemShop::SetPriceFace, &PriceItemShop::GetPriceFace, "PriceFace_ID_"},
        {&PriceItemShop::PricesGlass, &PriceItemShop::SetPriceGlass, &PriceItemShop::GetPriceGlass, "PriceGlass_ID_"},
        {&PriceItemShop::PricesAcc, &PriceItemShop::SetPriceAcc, &PriceItemShop::GetPriceAcc, "PriceAcc_ID_"},
        {&PriceItemShop::PricesHat, &PriceItemShop::SetPriceHat, &PriceItemShop::GetPriceHat, "PriceHat_ID_"},
    };
    auto table = PriceItemShop::Authored();
    for (const auto& l : lists) {
        (table.*l.list)[1] = 123;
        (table.*l.save)();
        EXPECT_EQ(world.prefs().GetInt(std::string(l.prefix) + "1"), 123) << l.prefix;
        // A new copy for each list, so that the 123 can only come from the loader under test.
        // Comparing the whole list also catches a loader that disturbs the other entries.
        auto fresh = PriceItemShop::Authored();
        (fresh.*l.load)();
        EXPECT_EQ(fresh.*l.list, table.*l.list) << l.prefix;
    }
}

} // namespace
