// The buy-all cart: which selections reach it, its totals, removing slots, the payment in gems
// then coins, and what it refuses.
#include <gtest/gtest.h>

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "screens/popup_infor.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

// Each test builds its own Cart, so no selection, price or balance carries over from one test to
// the next. The shop is already open when the test body starts.
struct Cart : ShopWorld {
    Cart() { OpenShop(); }
    PopupBuyAll& cart() { return *shop().popUpCart; }
    // The kind is the slot's fixed place in lstItemCarts. The tests below rely on 0 for the gun, 1
    // for the shirt, 2 for the trousers and 8 for the hat. activeSelf reads the slot's own switch,
    // so the answer does not depend on whether the cart around it is showing.
    bool SlotShown(int kind) { return cart().lstItemCarts[static_cast<size_t>(kind)]->gameObject().activeSelf(); }
    PopupInfor& message() { return *hub().popUpInfor; }
};

TEST(BuyAllCart, UnownedGunAndShirtFillTheirSlotsAndOneCoinTooFewOpensTheCoinVariant) {
    Cart w;
    w.SetPrice(C::Gun, 3, 1000);
    w.SetPrice(C::Shirt, 5, 350);
    // One coin below the total of 1000 + 350 = 1350, the closest balance that must still be
    // refused.
    w.store().SetCoin(1349);
    w.shop().SelectGun(3);
    w.shop().SelectShirt(5);
    w.shop().BuyAll();
    ASSERT_TRUE(w.cart().isOpened);
    EXPECT_TRUE(w.SlotShown(0));
    EXPECT_TRUE(w.SlotShown(1));
    for (int kind = 2; kind < 10; ++kind) EXPECT_FALSE(w.SlotShown(kind)) << kind;
    EXPECT_EQ(w.cart().cost, 1350);
    EXPECT_EQ(w.cart().txtCoin->text, "1350");
    EXPECT_FALSE(w.cart().txtGem->gameObject().parent()->activeSelf()) << "no gem total";
    EXPECT_EQ(w.cart().lstItemCarts[1]->imgItem->sprite, ItemCatalogue::IconSprite(C::Shirt, 5));
    w.Advance(0.4);
    w.cart().Buy();
    EXPECT_TRUE(w.hub().popupNotEnough->isOpened);
    // The id tells the two shortages apart: 0 for coins here, 1 for gems in the gem test further
    // down.
    EXPECT_EQ(w.hub().popupNotEnough->id, 0);
    EXPECT_EQ(w.store().Coin(), 1349);
    EXPECT_FALSE(w.Owned(C::Gun, 3));
    EXPECT_TRUE(w.cart().isOpened) << "the cart stays open with its slots";
}

// Gun 16 belongs to a costume. While it is selected it keeps the whole cart empty, so even the
// shirt and the hat, which fill slots 1 and 8 in other tests, stay out.
TEST(BuyAllCart, ACostumeGunSelectedUnownedLeavesTheCartEmptyAndItBuysNothing) {
    Cart w;
    w.shop().SelectGun(16);
    w.shop().SelectShirt(5);
    w.shop().SelectHat(4);
    w.shop().BuyAll();
    for (int kind = 0; kind < 10; ++kind) EXPECT_FALSE(w.SlotShown(kind)) << kind;
    w.cart().Buy();
    EXPECT_TRUE(w.message().isOpened);
    EXPECT_EQ(w.message().txtInfor->text, "Not anything to buy");
}

// The badge used to count the costume gun and the shirt (2) while the cart opened empty.
TEST(BuyAllCart, TheBadgeCountsWhatTheCartTakesByClicks) {
    Cart w;
    // The tab's number comes from the catalogue, so the path stays right if the tabs are put in
    // another order.
    const std::string guns = "Canvas/FormShop/Tabs/btnTab" + std::to_string(ItemCatalogue::ShopTab(C::Gun));
    const std::string shirts = "Canvas/FormShop/Tabs/btnTab" + std::to_string(ItemCatalogue::ShopTab(C::Shirt));
    ASSERT_TRUE(w.Click(guns));
    plat::GameObject* list = w.scene().FindPath("Canvas/FormShop/Lists/lstgun");
    ASSERT_NE(list, nullptr);
    list->GetComponent<plat::ScrollRect>()->SetVerticalNormalizedPosition(0); // the last guns in view
    w.Step();
    ASSERT_TRUE(w.Click("Canvas/FormShop/Lists/lstgun/Content/item16/btnSelect"));
    ASSERT_TRUE(w.Click(shirts));
    ASSERT_TRUE(w.Click("Canvas/FormShop/Lists/lstshirt/Content/item7/btnSelect"));
    EXPECT_EQ(w.CountLabel(), "") << "the cart takes nothing while the costume gun is selected";
    ASSERT_TRUE(w.Click("Canvas/FormShop/btnBuyAll"));
    for (int kind = 0; kind < 10; ++kind) EXPECT_FALSE(w.SlotShown(kind)) << kind;

    // An open cart takes the taps meant for the shop beneath it, so it is closed and given time to
    // go before the next tab is clicked.
    w.cart().Close();
    w.Advance(0.5);
    ASSERT_TRUE(w.Click(guns));
    // Gun 3 replaces the costume gun as the selected gun. Shirt 7 was still selected all along, so
    // both now count and fill slots 0 and 1.
    w.shop().SelectGun(3);
    EXPECT_EQ(w.CountLabel(), "2") << "gun 3 and shirt 7";
    ASSERT_TRUE(w.Click("Canvas/FormShop/btnBuyAll"));
    w.Advance(0.5);
    EXPECT_TRUE(w.SlotShown(0));
    EXPECT_TRUE(w.SlotShown(1));
}

// Every card of the cart lies inside its panel.
TEST(BuyAllCart, EveryCardStandsInsideThePanel) {
    Cart w;
    const auto* panel = w.cart().gameObject().ChildByName("panel")->GetComponent<plat::RectTransform>();
    // A card's position is taken as its centre, measured from the panel's centre, so each edge is
    // the position plus or minus half the card's width. For a panel 600 wide, a card 100 wide may
    // stand at 250 at most, since 250 + 50 = 300.
    const float half = panel->sizeDelta.x / 2;
    for (const auto& slot : w.cart().lstItemCarts) {
        const auto* card = slot->gameObject().GetComponent<plat::RectTransform>();
        SCOPED_TRACE(slot->gameObject().name());
        EXPECT_LE(card->anchoredPosition.x + card->sizeDelta.x / 2, half);
        EXPECT_GE(card->anchoredPosition.x - card->sizeDelta.x / 2, -half);
    }
}

TEST(BuyAllCart, RemovingEveryCoinSlotLeavesNothingToBuy) {
    Cart w;
    w.shop().SelectShirt(5);
    w.shop().SelectHat(4);
    w.shop().BuyAll();
    // Removing the shirt's slot takes its price off the total at once. The 300 left is the hat's
    // price, and removing slot 8 then brings the total to 0.
    w.cart().DeleteItem(1);
    EXPECT_EQ(w.cart().cost, 300);
    w.cart().DeleteItem(8);
    EXPECT_EQ(w.cart().cost, 0);
    EXPECT_EQ(w.cart().txtCoin->text, "0");
    EXPECT_TRUE(w.shop().checkShirt) << "removing a slot leaves the shop's flags";
    w.cart().Buy();
    EXPECT_EQ(w.message().txtInfor->text, "Not anything to buy");
}

TEST(BuyAllCart, BuyingAHatAndAFaceOwnsThemAndLowersTheirFlagsWithoutCountingAPurchase) {
    Cart w;
    w.store().SetCoin(1000);
    // A starting count other than zero shows both an unwanted increase and an unwanted reset.
    w.store().SetTimesBuyItems(9);
    w.shop().SelectShirt(5);
    w.shop().SelectHat(4);
    w.shop().SelectFace(3);
    ASSERT_EQ(w.CountLabel(), "3");
    w.shop().BuyAll();
    // The shirt leaves the cart but stays selected in the shop. That is why it is not owned
    // afterwards and why the badge falls from 3 to 1, not to 0.
    w.cart().DeleteItem(1);
    w.cart().Buy();
    // The hat and the face cost 300 each, so 1000 - 600 = 400 remains.
    EXPECT_EQ(w.store().Coin(), 400);
    EXPECT_TRUE(w.Owned(C::Hat, 4));
    EXPECT_TRUE(w.Owned(C::Face, 3));
    EXPECT_FALSE(w.Owned(C::Shirt, 5));
    EXPECT_FALSE(w.shop().checkHat);
    EXPECT_FALSE(w.shop().checkFace);
    EXPECT_EQ(w.CountLabel(), "1");
    EXPECT_EQ(w.store().TimesBuyItems(), 9) << "cart purchases are not counted";
    EXPECT_TRUE(w.cart().popupBuySuccess->isOpened);
    EXPECT_FALSE(w.cart().isOpened);
    // Reads the saved value itself, so the purchase is known to have reached the preferences as
    // well as the game's item table.
    EXPECT_EQ(plat::PlayerPrefs::GetInt("HatData_4", 0), 1);
}

// Unlike the costume gun, costume trousers are left out on their own: slot 2 stays hidden while
// the hat still gets slot 8.
TEST(BuyAllCart, CostumeOnlyPartsNeverReachTheCart) {
    Cart w;
    w.shop().SelectTrous(30);
    w.shop().SelectHat(4);
    w.shop().BuyAll();
    EXPECT_FALSE(w.SlotShown(2));
    EXPECT_TRUE(w.SlotShown(8));
}

TEST(BuyAllCart, GemsArePaidBeforeCoinsAndAGemShortageStopsThePayment) {
    // One gem short and exactly enough, against a gem total of 20. The hat adds 300 coins, which
    // the 1000 coins cover in both runs, so only the gems decide. With 19 nothing is taken, not
    // even the coins; with 20 the balances end at 0 gems and 700 coins.
    for (const int gems : {19, 20}) {
        SCOPED_TRACE(gems);
        Cart w;
        w.store().SetCoin(1000);
        w.store().SetGem(gems);
        w.shop().SelectHat(4);
        w.shop().BuyAll();
        w.cart().costGem = 20; // a gem slot's total (no shipped selection reaches one)
        w.cart().Buy();
        const bool enough = gems >= 20;
        EXPECT_EQ(w.store().Gem(), enough ? 0 : 19);
        EXPECT_EQ(w.store().Coin(), enough ? 700 : 1000);
        EXPECT_EQ(w.hub().popupNotEnough->isOpened, !enough);
        if (!enough) {
            EXPECT_EQ(w.hub().popupNotEnough->id, 1);
        }
    }
}

TEST(BuyAllCart, ClosingEmptiesItAndTheShopsCloseClosesIt) {
    Cart w;
    w.shop().SelectHat(4);
    w.shop().BuyAll();
    // Only the shop is told to close. The cart must follow it and drop its total and its slots'
    // prices, or an old sum could be met at the next opening.
    w.shop().Close();
    EXPECT_FALSE(w.cart().isOpened);
    EXPECT_EQ(w.cart().cost, 0);
    EXPECT_FALSE(w.SlotShown(8));
    EXPECT_EQ(w.cart().lstItemCarts[8]->cost, 0);
}

// Taps used to reach the shop beneath the cart while it faded in, changing the selections the cart
// was about to buy.
TEST(BuyAllCart, WhileItIsOpenTheShopBeneathTakesNoTap) {
    Cart w;
    w.shop().SelectHat(4);
    const std::string row = "Canvas/FormShop/Lists/lstgun/Content/item5/btnSelect";
    // Shows that the row can be tapped before the cart opens, so the refusals below are due to the
    // cart.
    ASSERT_TRUE(w.Reachable(row));
    w.shop().BuyAll();
    EXPECT_FALSE(w.Reachable(row)) << "as the cart fades in";
    w.Advance(0.5);
    EXPECT_FALSE(w.Reachable(row));
    w.cart().Close();
    w.Advance(0.5);
    EXPECT_TRUE(w.Reachable(row));
}

} // namespace
} // namespace shop_test
