// Gun selection: the equipped gun framed on opening, free selection, buying with coins, the
// price labels, unlock videos, and equipping only an owned gun on leaving.
#include <gtest/gtest.h>

#include "screens/form_select_map.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

TEST(GunSelection, OpeningFramesTheEquippedGunAndPlaysTheClickOnce) {
    ShopWorld w;
    w.store().SetIdGun(1);
    // The count is read before the screen opens, so the last check measures only the plays that
    // opening itself causes, whatever had sounded during start-up.
    const int clicks = w.Plays("btnClick");
    w.OpenGuns();
    EXPECT_EQ(w.guns().idSelect, 1);
    // The frame marks a gun by becoming a child of that row's object, so its parent tells which
    // row is framed.
    EXPECT_EQ(w.guns().trans_frmSelected->gameObject().parent(), &w.guns().Row(1)->gameObject());
    EXPECT_EQ(w.Plays("btnClick"), clicks + 1);
}

TEST(GunSelection, PriceLabelsShowTheNumberBelow9000AndUnlockNowFromIt) {
    ShopWorld w;
    // A goal of zero means the gun has no video unlock. Guns 4 to 6 need that here, because a gun
    // with a goal keeps its plain number even at 9999, as gun 7 does below.
    w.data().lstTimesWatchVideoUnlockGun[4] = 0;
    w.data().lstTimesWatchVideoUnlockGun[5] = 0;
    w.data().lstTimesWatchVideoUnlockGun[6] = 0;
    w.SetPrice(C::Gun, 4, 8999);
    w.SetPrice(C::Gun, 5, 9000);
    w.SetPrice(C::Gun, 6, 9999);
    w.SetPrice(C::Gun, 7, 9999); // gun 7 has a video goal
    w.OpenGuns();
    EXPECT_EQ(w.guns().Row(4)->txt_Price->text, "8999");
    EXPECT_EQ(w.guns().Row(5)->txt_Price->text, "Unlock Now");
    EXPECT_EQ(w.guns().Row(6)->txt_Price->text, "Unlock Now");
    EXPECT_EQ(w.guns().Row(7)->txt_Price->text, "9999");
}

TEST(GunSelection, AnUnownedGunIsSelectedButNotEquippedOnPlay) {
    ShopWorld w;
    w.store().SetIdGun(1);
    w.OpenGuns();
    w.guns().SelectGun(6);
    EXPECT_EQ(w.guns().idSelect, 6);
    w.guns().OnClickPlay();
    w.Advance(0.35);
    EXPECT_TRUE(w.hub().formSelectMap->isOpened);
    // Leaving by Play goes on to the map form even with gun 6 selected, but the stored gun stays 1
    // because gun 6 was never owned.
    EXPECT_EQ(w.store().IdGun(), 1);
}

TEST(GunSelection, LeavingEquipsAnOwnedSelection) {
    ShopWorld w;
    w.Own(C::Gun, 6);
    w.OpenGuns();
    w.guns().SelectGun(6);
    w.hub().BackButton(11);
    // The stored gun is checked before any time passes, so the back call itself must equip the
    // selection and not leave it to the end of the closing transition.
    EXPECT_EQ(w.store().IdGun(), 6);
    w.Advance(0.35);
    EXPECT_TRUE(w.hub().formMenu->isOpened) << "its back goes through the hub to the menu";
}

TEST(GunSelection, BuyingAGunWithEnoughCoinsOwnsEquipsAndFramesItAndOneTooFewOpensTheCoinVariant) {
    // The two amounts lie on either side of the price of 1000: 1000 coins buy the gun and leave 0,
    // while 999 buy nothing and stay 999.
    for (const int coins : {999, 1000}) {
        SCOPED_TRACE(coins);
        ShopWorld w;
        w.store().SetCoin(coins);
        w.store().SetIdGun(1);
        w.store().SetTimesBuyItems(0);
        w.OpenGuns();
        ItemShop* row = w.guns().Row(3);
        // Both coin amounts have a meaning only if row 3 costs 1000, so another price stops the
        // test here.
        ASSERT_EQ(row->txt_Price->text, "1000");
        w.guns().BuyItemSingle(row);
        w.Advance(0.4);
        // Buying takes two steps: the row's request first, then this confirmation in the shop's
        // popup. Coins, ownership and the equipped gun are checked only after the second.
        w.shop().popupBuyCostume->OnClickBuyInSelectGun();
        const bool enough = coins >= 1000;
        EXPECT_EQ(w.Owned(C::Gun, 3), enough);
        EXPECT_EQ(w.store().Coin(), enough ? 0 : 999);
        EXPECT_EQ(w.store().IdGun(), enough ? 3 : 1);
        EXPECT_EQ(w.hub().popupNotEnough->isOpened, !enough);
        if (enough) {
            EXPECT_EQ(w.guns().trans_frmSelected->gameObject().parent(), &row->gameObject());
            EXPECT_FALSE(row->btnBuy->gameObject().activeSelf());
            EXPECT_TRUE(w.guns().popupBuySuccess->isOpened);
        } else {
            EXPECT_EQ(w.hub().popupNotEnough->id, 0);
            EXPECT_TRUE(w.hub().popupNotEnough->isShowShopInGame);
        }
        EXPECT_EQ(w.store().TimesBuyItems(), 0) << "gun-screen purchases are not counted";
    }
}

TEST(GunSelection, ARowsVideoAsksForTheGunVideoAndSelectsTheGun) {
    ShopWorld w;
    w.OpenGuns();
    w.guns().WatchVideoUnlockGun(8);
    EXPECT_EQ(w.LastVideo(), 11);
    EXPECT_EQ(w.guns().idWatchVideoUnlockGun, 8);
    // No reward is granted in this test, so the selection must move to gun 8 as soon as the video
    // is asked for.
    EXPECT_EQ(w.guns().idSelect, 8);
}

TEST(GunSelection, TheUnlockWeaponButtonShowsUntilTheWeaponVideoWasGranted) {
    for (const int granted : {0, 1}) {
        // The saved flag is handed to the world at construction, so each value needs a world of
        // its own.
        ShopWorld w({{"UnlockWeaponPaint", granted}});
        w.OpenGuns();
        EXPECT_EQ(w.guns().btnUnlock->gameObject().activeSelf(), granted == 0);
    }
}

} // namespace
} // namespace shop_test
