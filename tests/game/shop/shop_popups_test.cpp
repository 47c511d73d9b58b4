// The purchase popups: the buy popup's buttons for every kind of row on both shop screens (and
// their layout) and its pack, box and missions exits, the not-enough popup's variants and exits,
// and the success popup.
#include <set>

#include <gtest/gtest.h>

#include "screens/form_free_coin.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_save_me.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/screens/layout_rule.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

// Names of the popup's buttons that are switched on. It reads activeSelf, each button's own
// switch, so the answer does not depend on whether the popup around them is active; that lets the
// tests ask again after a close. A set makes the comparison independent of order.
std::set<std::string> ShownButtons(PopupBuyCostume& popup) {
    std::set<std::string> shown;
    // The list holds pointers so that the references are not copied; all the listed members must
    // have the same type for it to compile.
    for (const auto* b : {&popup.btnBuyInShop, &popup.btnBuyInSelectGun, &popup.btnPack, &popup.btnCancel, &popup.btOpenBox,
                          &popup.btnOpenMission, &popup.btnTry, &popup.btnX})
        if ((*b)->gameObject().activeSelf()) shown.insert((*b)->gameObject().name());
    return shown;
}

TEST(BuyPopup, ItsButtonsFollowTheRowAndTheScreenAndEveryStateKeepsItsLayout) {
    const struct Case {
        const char* name;
        // Chooses the screen that opens the popup. The same gun row gets btnBuyInShop from the
        // costume shop and btnBuyInSelectGun from the gun screen.
        bool gunScreen;
        C category;
        // A row with notBuy false is for sale and shows its price. With notBuy set, mission
        // chooses between the missions button and the pack button.
        bool notBuy, mission;
        std::set<std::string> shown;
        std::string info;
        std::string cost = ""; // the price the popup shows: the row's for a row for sale, none otherwise
    } cases[] = {
        {"costume row", false, C::Hat, false, false, {"btnBuyInShop", "btnCancel"}, "Are you sure buy it now?", "777"},
        {"gun row", false, C::Gun, false, false, {"btnBuyInShop", "btnCancel", "btnX"}, "Are you sure buy it now?", "777"},
        {"costume not for sale", false, C::Shirt, true, false, {"btnPack", "btOpenBox", "btnX"},
         "Buy Special Pack or Open Box\n to Unlock"},
        {"costume of a mission", false, C::Shirt, true, true, {"btnOpenMission", "btnCancel", "btOpenBox", "btnX"},
         "Open special mission or open box\n to unlock"},
        {"gun of a mission", false, C::Gun, true, true, {"btnOpenMission", "btnCancel", "btnX"},
         "Open special mission or open box\n to unlock"},
        {"gun screen, gun row", true, C::Gun, false, false, {"btnBuyInSelectGun", "btnCancel", "btnX"}, "Are you sure buy it now?", "777"},
        {"gun screen, gun not for sale", true, C::Gun, true, false, {"btnBuyInSelectGun", "btnPack", "btOpenBox", "btnX"},
         "Buy Special Pack or Open Box\n to Unlock"},
        {"gun screen, gun of a mission", true, C::Gun, true, true, {"btnBuyInSelectGun", "btnOpenMission", "btnCancel", "btnX"},
         "Open special mission or open box\n to unlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopWorld w;
        // The price is set before the screen opens. An unusual number such as 777 shows that the
        // text came from this row.
        w.SetPrice(c.category, 5, 777);
        if (c.gunScreen) w.OpenGuns();
        else w.OpenShop();
        ItemShop* row = c.gunScreen ? w.guns().Row(5) : w.shop().Row(c.category, 5);
        // Both flags are forced on the row after the screen has opened, so a case does not depend
        // on how item 5 is really sold.
        row->isNotBuy = c.notBuy;
        row->isOpenInMission = c.mission;
        if (c.gunScreen) w.guns().BuyItemSingle(row);
        else w.shop().BuySingleItem(row);
        // Gives the popup time to finish opening, so that the layout is measured at rest.
        w.Advance(0.5);
        PopupBuyCostume& popup = *w.shop().popupBuyCostume;
        EXPECT_EQ(ShownButtons(popup), c.shown);
        EXPECT_EQ(popup.txtInfor->text, c.info);
        EXPECT_EQ(popup.imgItem->sprite, ItemCatalogue::IconSprite(c.category, 5));
        EXPECT_EQ(popup.txtCost->text, c.cost);
        screens_test::ExpectLayoutRule(popup.gameObject());
        popup.OnClickClose();
        // Read with no time passing: the buttons must be hidden by the close itself, not by a
        // later step of its animation.
        std::set<std::string> left = ShownButtons(popup);
        left.erase("btnCancel"); // the next opening decides on it
        EXPECT_TRUE(left.empty()) << "closing hides the buy, pack, box, missions and close buttons";
        EXPECT_EQ(popup.itemShop.get(), row) << "the row stays for the try-a-gun return";
    }
}

TEST(BuyPopup, OneInstanceServesBothShopScreens) {
    ShopWorld w;
    // The buy popup and the success popup are shared objects, so whatever one screen leaves in
    // them is what the other finds.
    EXPECT_EQ(w.shop().popupBuyCostume.get(), w.guns().popUpBuyCostume.get());
    EXPECT_EQ(w.shop().popUpCart->popupBuySuccess.get(), w.guns().popupBuySuccess.get());
}

// A row not sold leaves, by the popup's pack, box or missions button, for the picker, the box
// screen or the special missions, from either shop screen: the screen and the popup close.
TEST(BuyPopup, ItsPackBoxAndMissionsButtonsLeaveTheShopScreenForThoseScreens) {
    // There is no box case for a mission gun, because the popup does not show btOpenBox for such a
    // row.
    const struct {
        bool gunScreen;
        C category;
        bool mission;
        const char* button;
        const char* opens;
    } cases[] = {
        {false, C::Shirt, false, "btnPack", "FormSelectPack"},  {false, C::Shirt, false, "btOpenBox", "FormOpenBox"},
        {false, C::Shirt, true, "btnOpenMission", "FormMission"}, {false, C::Shirt, true, "btOpenBox", "FormOpenBox"},
        {true, C::Gun, false, "btnPack", "FormSelectPack"},     {true, C::Gun, false, "btOpenBox", "FormOpenBox"},
        {true, C::Gun, true, "btnOpenMission", "FormMission"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.gunScreen ? "gun screen, " : "costume shop, ") << c.button);
        ShopWorld w;
        if (c.gunScreen) w.OpenGuns();
        else w.OpenShop();
        ItemShop* row = c.gunScreen ? w.guns().Row(5) : w.shop().Row(c.category, 5);
        row->isNotBuy = true;
        row->isOpenInMission = c.mission;
        if (c.gunScreen) w.guns().BuyItemSingle(row);
        else w.shop().BuySingleItem(row);
        w.Advance(0.5);
        // The click goes by the button's path in the scene, so it also needs the button to be
        // shown and to take the tap.
        ASSERT_TRUE(w.Click(std::string("Canvas/PopupBuyCostume/panel/") + c.button));
        w.Advance(1);
        // The whole list is compared, so this also proves that the shop screen has closed.
        EXPECT_EQ(OpenForms(w.scene()), std::vector<std::string>{c.opens});
        // One side is made a std::string, since == on two C strings would compare their addresses.
        if (std::string(c.opens) == "FormMission") {
            const FormMission& missions = w.Get<FormMission>();
            EXPECT_TRUE(missions.scrollView_SpecialMission->activeSelf()) << "on the special missions";
            EXPECT_FALSE(missions.scrollView_Achie->activeSelf());
        }
    }
}

TEST(BuyPopup, TheTryVideoStartsATryAGunMatchFromTheShop) {
    ShopWorld w;
    w.OpenShop();
    PopupBuyCostume& popup = *w.shop().popupBuyCostume;
    // The popup gets its gun from this row; the same 6 must come out as the match's idGunTry and
    // in the saved TryWeapon_Id_6 key.
    w.shop().BuySingleItem(w.shop().Row(C::Gun, 6));
    w.Advance(0.4);
    popup.WatchVideoToTry();
    EXPECT_EQ(w.LastVideo(), 7);
    popup.OnClickTry(); // what the grant of the try video calls
    w.Advance(0.1);
    GameController& match = *w.game().controller;
    EXPECT_TRUE(match.isModeTry);
    EXPECT_EQ(match.idGunTry, 6);
    EXPECT_EQ(match.idHudTry, 0);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("TryWeapon_Id_6", 0), 1);
    // The shop is closed 0.1 s after the try begins, while the popup with its loading sign is
    // given until 0.55 s.
    EXPECT_FALSE(w.shop().isOpened);
    w.Advance(0.45);
    EXPECT_FALSE(popup.isOpened);
    EXPECT_FALSE(popup.objLoadingTry->activeSelf());
}

// A shop world with a short way to the hub's not-enough popup.
struct NotEnough : ShopWorld {
    PopupNotEnough& popup() { return *hub().popupNotEnough; }
};

TEST(NotEnoughPopup, ItsTitleFollowsTheCurrencyAndItResetsOnClose) {
    NotEnough w;
    // The currency has to be set before Open, which builds the title from it; 1 gives the gems
    // title.
    w.popup().id = 1;
    w.popup().isShowShopInGame = true;
    w.popup().Open();
    EXPECT_EQ(w.popup().txtTitle->text, "NOT ENOUGH GEMS!\n Do you want to earn more?");
    EXPECT_TRUE(w.popup().btnFree->gameObject().activeSelf());
    EXPECT_FALSE(w.popup().btnCancel->gameObject().activeSelf());
    w.Advance(0.3); // the panel slides in
    screens_test::ExpectLayoutRule(w.popup().gameObject());
    // Close puts id back to 0, so whoever opens the popup next has to set the currency again.
    w.popup().Close();
    EXPECT_EQ(w.popup().id, 0);
    EXPECT_FALSE(w.popup().isShowShopInGame);
    EXPECT_EQ(w.popup().txtTitle->text, "");
}

TEST(NotEnoughPopup, OverTheFreeCoinsScreenItOffersCancelInsteadOfFreeCoins) {
    NotEnough w;
    // Must be open before the popup is, as the popup chooses between its free-coins and cancel
    // buttons when it opens.
    w.hub().formFreeCoin->Open();
    w.popup().id = 1;
    w.popup().Open();
    EXPECT_TRUE(w.popup().btnCancel->gameObject().activeSelf());
    EXPECT_FALSE(w.popup().btnFree->gameObject().activeSelf());
    w.Advance(0.3);
    screens_test::ExpectLayoutRule(w.popup().gameObject());
}

TEST(NotEnoughPopup, TheStoreButtonLeavesTheShopForTheStoreWhoseBackReturnsToTheShop) {
    NotEnough w;
    w.OpenShop();
    w.popup().id = 1;
    w.popup().Open();
    w.popup().GoToShop();
    FormShopCoin& store = *w.hub().formShopCoin;
    // No time has passed since GoToShop: the back target is already set and the costume shop
    // already closed, but the store itself is checked after a further 0.35 s.
    EXPECT_EQ(store.idBack, 1);
    EXPECT_EQ(store.idShop, 1);
    EXPECT_FALSE(w.shop().isOpened);
    w.Advance(0.35);
    EXPECT_TRUE(store.isOpened);
    // The store's back goes through the hub, which reads idBack: with 1 it opens the costume shop
    // again.
    w.hub().BackButton(3);
    w.Advance(0.35);
    EXPECT_TRUE(w.shop().isOpened) << "the store's back leads to the costume shop";
}

// The store's back target set by the popup used to survive a close by another path, so a later
// visit from the menu went back to the shop.
TEST(NotEnoughPopup, TheStoresBackTargetIsForgottenWhenTheStoreClosesByAnyPath) {
    NotEnough w;
    w.popup().GoToShop();
    w.Advance(0.35);
    FormShopCoin& store = *w.hub().formShopCoin;
    ASSERT_EQ(store.idBack, 1);
    // Closed directly and not through the hub's back button, so the reset has to be part of Close
    // itself.
    store.Close();
    EXPECT_EQ(store.idBack, 0);
}

TEST(NotEnoughPopup, ClosingItOverTheReviveOfferLetsTheCountDownRunUnlessThePlayerLeftForMore) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        NotEnough w;
        FormSaveMe& revive = *w.hub().formSaveMe;
        revive.Open();
        // Set by hand to stand for an offer whose count-down is held while the popup is over it.
        revive.isPauseRun = true;
        w.popup().Open();
        if (leave) w.popup().GotoFree();
        else w.popup().OnClickClose();
        EXPECT_FALSE(w.popup().isOpened);
        // A plain close releases the count-down, so false is expected. Leaving for free coins
        // keeps it held, so the player does not lose the offer while away.
        EXPECT_EQ(revive.isPauseRun, leave);
        // The mark of having left is cleared on both ways out, so it cannot affect the next close.
        EXPECT_FALSE(w.popup().isNext);
    }
}

TEST(BuySuccessPopup, ClosesItselfTwoSecondsAfterOpening) {
    ShopWorld w;
    PopupBuySuccess& popup = *w.guns().popupBuySuccess;
    popup.Open();
    EXPECT_TRUE(popup.obj_BuyItem->activeSelf());
    // The two waits bracket the limit: still open at 1.99 s, closed at 2.01 s.
    w.Advance(1.99);
    EXPECT_TRUE(popup.isOpened);
    w.Advance(0.02);
    EXPECT_FALSE(popup.isOpened);
}

} // namespace
} // namespace shop_test
