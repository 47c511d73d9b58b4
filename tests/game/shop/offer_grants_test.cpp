// The offer grants through the service hub's grant routing, in the whole game: every offer id
// reaches its grant, coin and gem packs pay their amount with the sale bonus, bundle packs add
// their contents and own their items, and an id outside its table grants nothing.
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sale_bonus.hpp"
#include "platform/core/game_object.hpp"
#include "screens/popup_gift.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_gift_pack.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace grants_test {
namespace {

using C = ItemCategory;
using Prefs = plat::PlayerPrefs;

// Distinct amounts, so that a grant of the wrong pack shows.
const std::vector<int> kCoinPacks = {1000, 2100, 3200, 4300, 5400, 6500, 7600};
// Gem offers start at id 8, so an offer's place in this list is its id less 8: offer 8 pays 15 and
// offer 14 pays 72. Coin offers 0 to 6 use their id as the place directly.
const std::vector<int> kGemPacks = {15, 26, 37, 48, 59, 61, 72};

// The whole game with known pack amounts, and short ways to set up and trigger an offer. A test
// sets the packs, the sale and the bundle contents first, then calls Tap, and compares balances
// with those read before it.
struct Offers : shop_test::ShopWorld {
    Offers() {
        coinStore().lst_CoinPack = kCoinPacks;
        coinStore().lst_GemPack = kGemPacks;
    }
    FormShopCoin& coinStore() { return *hub().formShopCoin; }
    FormPack& pack() { return *hub().formPack; }
    PopupGift& Gift() { return *coinStore().popupGift; }
    // What an offer button does.
    void Tap(int offerId) {
        // The callback takes no argument and finds its offer through ItemId, so the id must be set
        // first. It is not cleared afterwards.
        services().ItemId = offerId;
        services().PurchaseSuccsseCallBack();
    }
    // Sets the amounts a bundle grant pays out, so it must come before Tap. The fourth amount is
    // always shown in the gift popup, but in the bundle cases below only offer 15 turns it into
    // epic boxes.
    void ShowPack(int gems, int coins, int normalBoxes, int fourth) {
        pack().valuegift1 = gems;
        pack().valueGift2 = coins;
        pack().valueGift3 = normalBoxes;
        pack().valueGift4 = fourth;
    }
    void Sale(float percent) {
        // Both values are needed: with the sale switched off, the percentage has no effect.
        services().saleEnable = 1;
        services().propo_sale = percent;
    }
    // Everything an offer can change, to see that an offer changes nothing else.
    std::vector<int> Snapshot() {
        // The order matters, because tests read coins as element 0 and gems as element 1. Flags
        // never saved read as 0, so they compare equal before and after an offer that does not
        // touch them.
        return {store().Coin(), store().Gem(), store().CountBoxNormal(), store().CountBoxEpic(), store().BoughtPack1(),
                store().BoughtPack2(), store().BoughtPack3(), Prefs::GetInt("iap_double", 0),
                Prefs::GetInt("RemoveAdsForever", 0)};
    }
};

TEST(OfferRouting, EachOfferIdReachesItsGrantAndNoOther) {
    enum Kind { Coins, Gems, Double, Bundle, NoAds, Nothing };
    // Covers both ends of each range of ids, 0 to 6 for coins and 8 to 14 for gems, the single
    // offers 7 and 18, the bundles 15 to 17, and ids on either side of the table. The bundles pay
    // 500 coins and 10 gems because ShowPack sets those amounts below.
    const struct {
        int id;
        Kind kind;
        int coins, gems;
    } cases[] = {
        {0, Coins, 1000, 0},    {1, Coins, 2100, 0},    {2, Coins, 3200, 0},    {3, Coins, 4300, 0},
        {4, Coins, 5400, 0},    {5, Coins, 6500, 0},    {6, Coins, 7600, 0},    {7, Double, 0, 0},
        {8, Gems, 0, 15},       {9, Gems, 0, 26},       {10, Gems, 0, 37},      {11, Gems, 0, 48},
        {12, Gems, 0, 59},      {13, Gems, 0, 61},      {14, Gems, 0, 72},      {15, Bundle, 500, 10},
        {16, Bundle, 500, 10},  {17, Bundle, 500, 10},  {18, NoAds, 350, 0},    {19, Nothing, 0, 0},
        {-1, Nothing, 0, 0},    {1000, Nothing, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new game for each id, since the bought and ad removal flags are saved and would
        // otherwise show up in the next case.
        Offers w;
        w.ShowPack(10, 500, 1, 1);
        const std::vector<int> before = w.Snapshot();
        // Leaves only this offer's messages, so neither the purchase line nor the error count can
        // come from the start of the game.
        w.world().log().Clear();
        w.Tap(c.id);
        EXPECT_TRUE(w.world().log().Contains("purchase susscces Item" + std::to_string(c.id)));
        EXPECT_EQ(w.services().ItemId, c.id) << "the id stays after the call";
        EXPECT_EQ(w.store().Coin() - before[0], c.coins);
        EXPECT_EQ(w.store().Gem() - before[1], c.gems);
        EXPECT_EQ(Prefs::GetInt("iap_double", 0), c.kind == Double ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("RemoveAdsForever", 0), c.kind == NoAds ? 1 : 0);
        EXPECT_EQ(w.store().BoughtPack1(), c.id == 15 ? 1 : 0);
        EXPECT_EQ(w.store().BoughtPack2(), c.id == 16 ? 1 : 0);
        EXPECT_EQ(w.store().BoughtPack3(), c.id == 17 ? 1 : 0);
        if (c.kind == Nothing) {
            EXPECT_EQ(w.Snapshot(), before);
            EXPECT_FALSE(w.Gift().isOpened);
        }
        // This holds for unknown ids too: they are passed over without an error. A known offer
        // whose pack is absent from its list does log one, as a later test checks.
        EXPECT_EQ(w.world().log().CountErrors(), 0u);
    }
}

TEST(OfferGrants, TheSaleBonusIsWorkedOutInSinglePrecisionAndNeverTakesAnythingAway) {
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions are dropped, not rounded: 15 at 33 percent is 19.95 and pays 19, and 7 at 12.5
    // percent is 7.875 and pays 7. Results too large for an int stop at INT_MAX. A negative or NaN
    // percentage pays the plain amount.
    const struct {
        int amount;
        float percent;
        int paid;
    } cases[] = {
        {1000, 20, 1200}, {15, 33, 19}, {7, 12.5f, 7}, {100, 0, 100}, {100, -20, 100},
        {100, std::nanf(""), 100}, {100, inf, INT_MAX}, {100, -inf, 100}, {INT_MAX, 20, INT_MAX}, {0, 50, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaleBonus::WithBonus(c.amount, c.percent), c.paid) << c.amount << " at " << c.percent;
    EXPECT_EQ(SaleBonus::Apply(1000, 0, 20), 1000) << "no sale, no bonus";
}

TEST(OfferGrants, PacksPayTheirAmountWithTheSaleBonusAndTheGiftShowsIt) {
    // The list an offer does not use is left empty, so a grant that looked in the wrong one would
    // find no pack. Offer 9 takes the second gem pack, 7, which shows that the place in the list
    // is used and not just its first entry.
    const struct {
        int offer;
        std::vector<int> coinPacks, gemPacks;
        float sale; // NaN: no sale
        int coins, gems;
        const char* gift;
        int giftId;
    } cases[] = {
        {0, {1000}, {}, std::nanf(""), 1000, 0, "+1000", 0},
        {0, {1000}, {}, 20, 1200, 0, "+1200", 0},
        {8, {}, {15}, 33, 0, 19, "+19", 1},
        {9, {}, {3, 7}, 12.5f, 0, 7, "+7", 1},
        {8, {}, {15}, std::nanf(""), 0, 15, "+15", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        Offers w;
        w.coinStore().lst_CoinPack = c.coinPacks;
        w.coinStore().lst_GemPack = c.gemPacks;
        // NaN is never equal to anything, itself included, so the cases without a sale have to be
        // picked out with isnan.
        if (!std::isnan(c.sale)) w.Sale(c.sale);
        const int coins = w.store().Coin(), gems = w.store().Gem(), earned = w.store().CoinEarned();
        w.Tap(c.offer);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        // Coins from an offer also count towards the total earned. For gem offers the expected
        // rise is 0.
        EXPECT_EQ(w.store().CoinEarned() - earned, c.coins) << "a coin grant";
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        EXPECT_TRUE(w.Gift().isOpened);
        EXPECT_EQ(w.Gift().id, c.giftId);
        EXPECT_EQ(w.Gift().txt_Coin->text, c.gift);
    }
}

TEST(OfferGrants, AnOfferOutsideItsListIsLoggedAndGrantsNothing) {
    const struct {
        int offer;
        size_t coinPacks, gemPacks;
    } cases[] = {{5, 3, 7}, {0, 0, 7}, {14, 7, 6}, {8, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        Offers w;
        w.coinStore().lst_CoinPack.resize(c.coinPacks);
        w.coinStore().lst_GemPack.resize(c.gemPacks);
        const std::vector<int> before = w.Snapshot();
        w.Tap(c.offer);
        EXPECT_EQ(w.Snapshot(), before);
        EXPECT_FALSE(w.Gift().isOpened);
        EXPECT_EQ(w.world().log().CountErrors(), 1u);
    }
    Offers w;
    const std::vector<int> before = w.Snapshot();
    // These calls go straight to the store, past the routing by id, so each grant must check its
    // own range. Through Tap, 18 would remove the ads and 7 would double the coins.
    w.store().PurchaseSuccessPack(18); // not a bundle pack
    w.store().PurchaseSuccessGem(7);   // below the gem offers
    w.store().PurchaseSuccessCoin(-1);
    EXPECT_EQ(w.Snapshot(), before);
    EXPECT_FALSE(w.hub().popupGiftPack->isOpened);
}

TEST(OfferGrants, BundlePacksAddTheirContentsAndOwnTheirItems) {
    const struct {
        int offer;
        int gems, coins, normalBoxes, fourth;
        int epicBoxes;
        std::vector<std::pair<C, int>> owned;
        const char* boughtKey;
    } cases[] = {
        {15, 10, 500, 1, 1, 1, {{C::Hair, 15}}, "BoughtPack1"},
        {16, 30, 1200, 3, 1, 0, {{C::FullCostume, 1}, {C::Shirt, 33}, {C::Trousers, 28}, {C::Hair, 35}, {C::Shoes, 31}}, "BoughtPack2"},
        {17, 60, 2000, 5, 1, 0, {{C::FullCostume, 2}, {C::Shirt, 34}, {C::Trousers, 29}, {C::Hair, 36}, {C::Shoes, 32}}, "BoughtPack3"},
    };
    const std::vector<std::string> savedKeys = {"FullCostume_", "ShirtData_", "TrousData_", "HairData_", "ShoesData_"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        Offers w;
        // Each item is written with the value 0 first, so that the ownership found after the tap
        // comes from the grant.
        for (const auto& [category, index] : c.owned) w.Own(category, index, 0);
        w.ShowPack(c.gems, c.coins, c.normalBoxes, c.fourth);
        const int coins = w.store().Coin(), gems = w.store().Gem(), earned = w.store().EarnCoin();
        const int normal = w.store().CountBoxNormal(), epic = w.store().CountBoxEpic();
        w.Tap(c.offer);
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(w.store().EarnCoin() - earned, c.coins);
        EXPECT_EQ(w.store().CountBoxNormal() - normal, c.normalBoxes);
        EXPECT_EQ(w.store().CountBoxEpic() - epic, c.epicBoxes);
        // The baseline came from the store and this value from the preferences, so the two must
        // agree.
        EXPECT_EQ(Prefs::GetInt("CountBoxEpic", 0) - epic, c.epicBoxes) << "saved";
        EXPECT_EQ(Prefs::GetInt(c.boughtKey, 0), 1);
        for (const auto& [category, index] : c.owned) {
            EXPECT_TRUE(w.Owned(category, index)) << ItemCatalogue::CategoryName(category) << " " << index;
        }
        // Looks up the hair piece of each bundle. Offer 15 has only hair 15; the other two list
        // theirs fourth, so owned[3] gives 35 or 36. Changing the order of those lists would make
        // this check a wrong key.
        EXPECT_EQ(Prefs::GetInt("HairData_" + std::to_string(c.owned.size() == 1 ? 15 : c.owned[3].second), 0), 1)
            << "the item table is saved";
        PopupGiftPack& popup = *w.hub().popupGiftPack;
        EXPECT_TRUE(popup.isOpened);
        const std::vector<std::string> texts = {"+" + std::to_string(c.gems), "+" + std::to_string(c.coins),
                                                "+" + std::to_string(c.normalBoxes), "+" + std::to_string(c.fourth)};
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(popup.lstTxtItems[i]->text, texts[i]);
        const plat::GameObject* entries[] = {w.coinStore().objPack1.get(), w.coinStore().objPack2.get(), w.coinStore().objPack3.get()};
        // Offers 15 to 17 map to entries 0 to 2.
        EXPECT_TRUE(entries[c.offer - 15]->activeSelf()) << "the coin store is closed: its entries are left for its next opening";

        // The bought flag does not block a repeat. The baselines are still those from before the
        // first tap, so offer 16 now shows 60 gems and 6 normal boxes more.
        w.Tap(c.offer);
        EXPECT_EQ(w.store().Gem() - gems, 2 * c.gems) << "a second grant adds the contents again";
        EXPECT_EQ(w.store().CountBoxNormal() - normal, 2 * c.normalBoxes);
    }
}

TEST(OfferGrants, APackBoughtInTheOpenCoinStoreUpdatesItsEntries) {
    Offers w;
    // The menu is closed and given time to go before the coin store opens. With the store open, a
    // bundle grant refreshes the entries at once, in contrast to the closed store in the test
    // above.
    w.hub().formMenu->Close();
    w.Advance(0.4);
    w.coinStore().Open();
    w.ShowPack(10, 500, 1, 1);
    // The entry must be visible beforehand, or finding it hidden after the tap would prove
    // nothing.
    ASSERT_TRUE(w.coinStore().objPack1->activeSelf());
    w.Tap(15);
    EXPECT_FALSE(w.coinStore().objPack1->activeSelf()) << "the bought pack's entry hides at once";
    EXPECT_TRUE(w.coinStore().objPack2->activeSelf());
}

TEST(OfferGrants, AdRemovalStoresItsFlagHidesItsOfferAndPaysThreeHundredFiftyCoins) {
    Offers w;
    const int coins = w.store().Coin();
    // Kept as a copy of the text, because the label itself changes with the grant.
    const std::string label = w.hub().CoinText.front()->text;
    w.Tap(18);
    EXPECT_EQ(Prefs::GetInt("RemoveAdsForever", 0), 1);
    // The coin store was not opened in this test, yet the offer is already hidden. The bundle
    // entries, by contrast, wait for the store's next opening.
    EXPECT_FALSE(w.coinStore().objRemoveAds->activeSelf());
    EXPECT_EQ(w.store().Coin() - coins, 350);
    EXPECT_NE(w.hub().CoinText.front()->text, label) << "the coin labels change at once";
    EXPECT_EQ(w.Gift().txt_Coin->text, "+350");
    EXPECT_EQ(w.Gift().id, 0);
    EXPECT_TRUE(w.coinStore().objDoubleCoin->activeSelf());
}

TEST(OfferGrants, DoubleCoinsStoresItsFlagAndHidesItsOfferButPaysNoCoins) {
    Offers w;
    const std::vector<int> before = w.Snapshot();
    w.Tap(7);
    EXPECT_EQ(Prefs::GetInt("iap_double", 0), 1);
    EXPECT_FALSE(w.coinStore().objDoubleCoin->activeSelf());
    // The two single offers hide independently: buying one leaves the other on sale.
    EXPECT_TRUE(w.coinStore().objRemoveAds->activeSelf());
    EXPECT_EQ(w.store().Coin(), before[0]);
    EXPECT_FALSE(w.Gift().isOpened);
}

} // namespace
} // namespace grants_test
