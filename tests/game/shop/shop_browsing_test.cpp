// The costume shop's browsing: row taps select items and raise or lower the to-buy flags, the
// full-costume tab parks and restores the selections, and closing equips what is owned.
#include <gtest/gtest.h>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_unlock_map.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

TEST(ShopBrowsing, OpeningSelectsTheEquippedItemsOnTabZeroWithNothingToBuy) {
    ShopWorld w;
    w.Own(C::Shirt, 7);
    w.store().SetIdShirt(7);
    w.store().SetIdGun(1);
    w.OpenShop();
    EXPECT_EQ(w.shop().id, 0);
    EXPECT_EQ(w.shop().idShirt, 7);
    EXPECT_EQ(w.shop().idGun, 1);
    EXPECT_EQ(w.shop().countItemBuy, 0);
    EXPECT_EQ(w.CountLabel(), "");
    EXPECT_TRUE(w.shop().lst_ScrollItem[0]->activeSelf());
    EXPECT_FALSE(w.shop().lst_ScrollItem[1]->activeSelf());
    EXPECT_EQ(w.shop().trans_frmSelected->gameObject().parent(), &w.shop().lstItemGuns[1]->gameObject())
        << "the frame sits on the equipped gun's row";
}

// A tap on a row, from the state after the earlier taps of its case.
TEST(ShopBrowsing, RowTapsRaiseTheFlagOfAnUnownedBuyableItemOnly) {
    struct Tap {
        C category;
        int id;
    };
    const struct Case {
        const char* name;
        std::vector<Tap> taps;
        bool flagRaised;
        std::string count;
    } cases[] = {
        {"an unowned shirt", {{C::Shirt, 20}}, true, "1"},
        {"a costume-only shirt", {{C::Shirt, 36}}, false, ""},
        {"a costume-only shirt after an unowned one", {{C::Shirt, 20}, {C::Shirt, 36}}, false, ""},
        {"an owned shirt after an unowned one", {{C::Shirt, 20}, {C::Shirt, 0}}, false, ""},
        {"an unowned gun", {{C::Gun, 5}}, true, "1"},
        {"a costume gun: its flag, but the cart takes nothing", {{C::Gun, 16}}, true, ""},
        {"an unowned hat and face", {{C::Hat, 4}, {C::Face, 3}}, true, "2"},
        {"costume-only trousers", {{C::Trousers, 30}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopWorld w;
        w.OpenShop();
        for (const Tap& tap : c.taps) w.shop().Select(tap.category, tap.id);
        const Tap& last = c.taps.back();
        EXPECT_EQ(w.shop().Selection(last.category), last.id);
        EXPECT_EQ(w.shop().Flag(last.category), c.flagRaised);
        EXPECT_EQ(w.CountLabel(), c.count);
        EXPECT_EQ(w.shop().trans_frmSelected->gameObject().parent(), &w.shop().Row(last.category, last.id)->gameObject());
    }
}

TEST(ShopBrowsing, TappingTheSelectedShirtDoesNothingButTheSelectedGunRedressesThePreview) {
    ShopWorld w;
    w.OpenShop();
    w.shop().SelectShirt(4);
    const int clothes = w.Plays("clothesSelect");
    w.shop().SelectShirt(4);
    EXPECT_EQ(w.Plays("clothesSelect"), clothes) << "no sound, nothing changes";
    const int guns = w.Plays("WeaponSelect");
    w.shop().SelectGun(w.shop().idGun);
    EXPECT_EQ(w.Plays("WeaponSelect"), guns + 1);
}

TEST(ShopBrowsing, TheFullCostumeTabParksTheSelectionsAndLeavingItRestoresTheirFlags) {
    ShopWorld w;
    w.OpenShop();
    w.shop().SelectTrous(12);
    w.shop().SelectFace(3);
    ASSERT_EQ(w.CountLabel(), "2");
    w.shop().SelectShopItem(9);
    EXPECT_TRUE(w.shop().isOnFullCostume);
    EXPECT_EQ(w.shop().idTrous, 0);
    EXPECT_EQ(w.shop().idFace, 0);
    EXPECT_FALSE(w.shop().checkTrous);
    EXPECT_EQ(w.CountLabel(), "");
    EXPECT_EQ(w.shop().idTrousCurrent, 12);
    w.shop().SelectShopItem(3);
    EXPECT_FALSE(w.shop().isOnFullCostume);
    EXPECT_EQ(w.shop().idTrous, 12);
    EXPECT_EQ(w.shop().idFace, 3);
    EXPECT_TRUE(w.shop().checkTrous);
    EXPECT_TRUE(w.shop().checkFace);
    EXPECT_EQ(w.CountLabel(), "2");
}

// A second tap on the full-costume tab used to park the zeros it shows as the remembered
// selections, so that closing the shop undressed the player.
TEST(ShopBrowsing, ASecondTapOnTheFullCostumeTabKeepsTheOutfitAndGun) {
    ShopWorld w;
    w.Own(C::Shirt, 7);
    w.Own(C::Hat, 4);
    w.store().SetIdShirt(7);
    w.store().SetIdHat(4);
    w.store().SetIdGun(1);
    w.OpenShop();
    w.shop().SelectShopItem(9);
    w.shop().SelectShopItem(9);
    EXPECT_EQ(w.shop().idShirtCurrent, 7);
    w.shop().Close();
    EXPECT_EQ(w.store().IdShirt(), 7);
    EXPECT_EQ(w.store().IdHat(), 4);
    EXPECT_EQ(w.store().IdGun(), 1);
}

TEST(ShopBrowsing, AFullCostumeWhosePartsAreOwnedIsEquippedPartByPartOnClose) {
    ShopWorld w;
    for (const auto& [c, i] : std::vector<std::pair<C, int>>{{C::Shirt, 33}, {C::Trousers, 28}, {C::Shoes, 31}, {C::Hair, 35}})
        w.Own(c, i);
    w.OpenShop();
    w.shop().SelectShopItem(9);
    w.shop().SelectFullCostume(1);
    EXPECT_EQ(w.shop().idShirt, 33);
    EXPECT_EQ(w.shop().idShirtCurrent, 33);
    w.shop().Close();
    EXPECT_EQ(w.store().IdShirt(), 33);
    EXPECT_EQ(w.store().IdTrous(), 28);
    EXPECT_EQ(w.store().IdShoes(), 31);
    EXPECT_EQ(w.store().IdHair(), 35);
}

TEST(ShopBrowsing, ClosingEquipsOwnedSelectionsAndKeepsTheEquippedItemOfUnownedOnes) {
    ShopWorld w;
    w.Own(C::Shirt, 7);
    w.Own(C::Gun, 3);
    w.store().SetIdHat(0);
    w.OpenShop();
    w.shop().SelectShirt(7);
    w.shop().SelectGun(3);
    w.shop().SelectHat(4); // unowned
    w.shop().Close();
    EXPECT_EQ(w.store().IdShirt(), 7);
    EXPECT_EQ(w.store().IdGun(), 3);
    EXPECT_EQ(w.store().IdHat(), 0);
    EXPECT_EQ(w.shop().countItemBuy, 0);
    EXPECT_FALSE(w.shop().checkHat);
    EXPECT_EQ(w.CountLabel(), "");
    EXPECT_EQ(plat::PlayerPrefs::GetInt("ShirtData_7", 0), 1) << "the owned flags are saved on close";
}

TEST(ShopBrowsing, TheShirtTapAtTutorialStepFifteenMovesTheTutorialOn) {
    ShopWorld w({{"TutorialStep", 15}});
    FormTutorial& tutorial = *w.hub().formTutorial;
    tutorial.idTut = 15;
    w.OpenShop();
    w.shop().SelectShirt(w.shop().idShirt); // the selected shirt: nothing happens
    EXPECT_EQ(tutorial.idTut, 15);
    w.shop().SelectShirt(2);
    EXPECT_EQ(tutorial.idTut, 16);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", 0), 16);
    w.shop().SelectShirt(3);
    EXPECT_EQ(tutorial.idTut, 16);
}

TEST(ShopBrowsing, BuyAllOnlyClicksWhenEverythingIsOwnedOrTheCostumesAreShown) {
    ShopWorld w;
    w.OpenShop();
    const int clicks = w.Plays("btnClick");
    w.shop().BuyAll();
    EXPECT_EQ(w.Plays("btnClick"), clicks + 1);
    EXPECT_FALSE(w.shop().popUpCart->isOpened) << "every selection is owned";
    w.shop().SelectShopItem(9);
    w.shop().BuyAll();
    EXPECT_FALSE(w.shop().popUpCart->isOpened) << "the full-costume tab";
}

TEST(ShopBrowsing, ThePreviewWearsTheSelection) {
    ShopWorld w;
    w.OpenShop();
    w.shop().SelectShirt(4);
    EXPECT_EQ(w.shop().charItem->GetComponent<plat::SkeletonGraphic>()->skeleton().GetAttachment("Shirt"), "Shirt4");
}

TEST(ShopBrowsing, TheUnlockWeaponButtonOpensTheWeaponVariantOfTheMapsUnlockPopup) {
    for (const int granted : {0, 1}) {
        SCOPED_TRACE(granted);
        ShopWorld w({{"UnlockWeaponPaint", granted}});
        w.OpenShop();
        EXPECT_EQ(w.shop().btnVideoUnlockWeapon->gameObject().activeSelf(), granted == 0);
    }
    ShopWorld w;
    w.OpenShop();
    PopupUnlockMap& popup = *w.hub().formSelectMap->popupUnlockMap;
    w.shop().WatchVideoToUnlockWeapon();
    EXPECT_TRUE(popup.isOpened);
    EXPECT_TRUE(popup.btnUnlockWeapon->gameObject().activeSelf());
    popup.WatchVideoToOpenWeapon();
    EXPECT_EQ(w.LastVideo(), 9);
}

} // namespace
} // namespace shop_test
