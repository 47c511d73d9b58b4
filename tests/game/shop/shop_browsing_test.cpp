// The costume shop's browsing: row taps select items and raise or lower the to-buy flags, the
// full-costume tab parks and restores the selections, the selection frame and the preview follow
// the tabs, and closing equips what is owned.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_unlock_map.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

// The equipped ids go into the store before OpenShop, because the shop takes its selections from
// the store as it opens. Shirt 7 is given to the player first, so it adds nothing to the to-buy
// count.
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
    // With nothing to buy the label is empty text, not "0".
    EXPECT_EQ(w.CountLabel(), "");
    EXPECT_TRUE(w.shop().lst_ScrollItem[0]->activeSelf());
    EXPECT_FALSE(w.shop().lst_ScrollItem[1]->activeSelf());
    // The frame moves by being made a child of the selected row, so the test compares the
    // addresses of the two game objects. Tab 0 shows the guns, hence a gun's row and not the
    // shirt's.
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
        // The flag of the last tapped category alone; flags raised by earlier taps in other
        // categories show up in the count.
        bool flagRaised;
        // The label after all the taps. It counts what the cart would take over all categories, so
        // hat 4 and face 3 together give "2", while gun 16 raises its flag and still leaves the
        // label empty.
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
        // A fresh world for each case, so that no selection or flag of the case before is counted.
        ShopWorld w;
        w.OpenShop();
        // The taps run in order, since a later tap in the same category replaces the earlier one:
        // shirt 20 raises the flag, then owned shirt 0 lowers it again and the label goes back to
        // empty.
        for (const Tap& tap : c.taps) w.shop().Select(tap.category, tap.id);
        // Every case needs at least one tap, as back() on an empty vector is undefined.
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
    // Counted after the first tap on shirt 4, so that its own sound is not taken for one made by
    // the second tap.
    const int clothes = w.Plays("clothesSelect");
    w.shop().SelectShirt(4);
    EXPECT_EQ(w.Plays("clothesSelect"), clothes) << "no sound, nothing changes";
    const int guns = w.Plays("WeaponSelect");
    // Guns have no early exit for the row already selected: the same id runs the whole selection
    // again, which the test sees by one more sound.
    w.shop().SelectGun(w.shop().idGun);
    EXPECT_EQ(w.Plays("WeaponSelect"), guns + 1);
}

TEST(ShopBrowsing, TheFullCostumeTabParksTheSelectionsAndLeavingItRestoresTheirFlags) {
    ShopWorld w;
    w.OpenShop();
    w.shop().SelectTrous(12);
    w.shop().SelectFace(3);
    // Trousers 12 and face 3 are both unowned, so the cart holds two items before the tab changes.
    ASSERT_EQ(w.CountLabel(), "2");
    // Tab 9 is the full-costume tab. Entering it moves each selection into its "Current" twin and
    // shows zeros: idTrous goes from 12 to 0 while idTrousCurrent holds 12.
    w.shop().SelectShopItem(9);
    EXPECT_TRUE(w.shop().isOnFullCostume);
    EXPECT_EQ(w.shop().idTrous, 0);
    EXPECT_EQ(w.shop().idFace, 0);
    EXPECT_FALSE(w.shop().checkTrous);
    EXPECT_EQ(w.CountLabel(), "");
    EXPECT_EQ(w.shop().idTrousCurrent, 12);
    // Going to an item tab copies the parked ids back and raises the flags again, so the label
    // returns from empty to "2".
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
    // The ids on show are already zero here, so parking them again would overwrite shirt 7 with 0.
    w.shop().SelectShopItem(9);
    EXPECT_EQ(w.shop().idShirtCurrent, 7);
    // Closing straight from the costume tab has to equip the parked ids, not the zeros on show.
    w.shop().Close();
    EXPECT_EQ(w.store().IdShirt(), 7);
    EXPECT_EQ(w.store().IdHat(), 4);
    EXPECT_EQ(w.store().IdGun(), 1);
}

// An owned pack costume's parts are equipped on close; costume 1 also takes the glasses off,
// costume 2 leaves them on.
TEST(ShopBrowsing, AFullCostumeWhosePartsAreOwnedIsEquippedPartByPartOnClose) {
    const struct {
        int costume;
        int shirt, trousers, shoes, hair;
        // Glasses 6 are owned and worn beforehand in both cases, so a 0 here comes from the
        // costume and not from a missing item.
        int glasses; // worn after the close
    } cases[] = {{1, 33, 28, 31, 35, 0}, {2, 34, 29, 32, 36, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costume);
        ShopWorld w;
        // Close equips what is owned, so each part of the costume has to be given before the shop
        // opens.
        for (const auto& [category, i] : std::vector<std::pair<C, int>>{
                 {C::Shirt, c.shirt}, {C::Trousers, c.trousers}, {C::Shoes, c.shoes}, {C::Hair, c.hair}, {C::Glass, 6}})
            w.Own(category, i);
        w.store().SetIdGlass(6);
        w.OpenShop();
        w.shop().SelectShopItem(9);
        w.shop().SelectFullCostume(c.costume);
        EXPECT_EQ(w.shop().idShirt, c.shirt);
        // Choosing an owned costume writes its parts into the parked ids as well as the shown
        // ones. Costume 1 sets both shirt ids to 33, and that is what lets a close from this tab
        // equip it.
        EXPECT_EQ(w.shop().idShirtCurrent, c.shirt);
        w.shop().Close();
        EXPECT_EQ(w.store().IdShirt(), c.shirt);
        EXPECT_EQ(w.store().IdTrous(), c.trousers);
        EXPECT_EQ(w.store().IdShoes(), c.shoes);
        EXPECT_EQ(w.store().IdHair(), c.hair);
        EXPECT_EQ(w.store().IdGlass(), c.glasses);
    }
}

TEST(ShopBrowsing, ClosingEquipsOwnedSelectionsAndKeepsTheEquippedItemOfUnownedOnes) {
    ShopWorld w;
    w.Own(C::Shirt, 7);
    w.Own(C::Gun, 3);
    // Sets a known hat to fall back on: hat 4 is not owned, so after the close the store must
    // still hold 0.
    w.store().SetIdHat(0);
    w.OpenShop();
    w.shop().SelectShirt(7);
    w.shop().SelectGun(3);
    w.shop().SelectHat(4); // unowned
    w.shop().Close();
    EXPECT_EQ(w.store().IdShirt(), 7);
    EXPECT_EQ(w.store().IdGun(), 3);
    EXPECT_EQ(w.store().IdHat(), 0);
    // Closing also empties the cart. The flag raised by hat 4 must not be left over for the next
    // visit.
    EXPECT_EQ(w.shop().countItemBuy, 0);
    EXPECT_FALSE(w.shop().checkHat);
    EXPECT_EQ(w.CountLabel(), "");
    // The default of 0 makes a key that was not written fail the check.
    EXPECT_EQ(plat::PlayerPrefs::GetInt("ShirtData_7", 0), 1) << "the owned flags are saved on close";
}

TEST(ShopBrowsing, TheShirtTapAtTutorialStepFifteenMovesTheTutorialOn) {
    ShopWorld w({{"TutorialStep", 15}});
    FormTutorial& tutorial = *w.hub().formTutorial;
    // The step lives in two places, the saved value and the form's own idTut; both are set to 15
    // so that they agree.
    tutorial.idTut = 15;
    w.OpenShop();
    w.shop().SelectShirt(w.shop().idShirt); // the selected shirt: nothing happens
    EXPECT_EQ(tutorial.idTut, 15);
    // A shirt other than the selected one gets past the early exit, and the step goes from 15 to
    // 16 both in the form and in the saved value.
    w.shop().SelectShirt(2);
    EXPECT_EQ(tutorial.idTut, 16);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", 0), 16);
    // The step is 16 by now, so another shirt tap must not push the tutorial further.
    w.shop().SelectShirt(3);
    EXPECT_EQ(tutorial.idTut, 16);
}

TEST(ShopBrowsing, BuyAllOnlyClicksWhenEverythingIsOwnedOrTheCostumesAreShown) {
    ShopWorld w;
    w.OpenShop();
    // Taken after opening, so the difference below is the sound of BuyAll alone.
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
    // The attachment is named after its slot with the item's id added: slot "Shirt" with id 4
    // gives "Shirt4".
    EXPECT_EQ(w.shop().charItem->GetComponent<plat::SkeletonGraphic>()->skeleton().GetAttachment("Shirt"), "Shirt4");
}

// The selection frame takes the costume frame's scale on the full-costume tab and the item
// frame's on the others (a row tap keeps it); the preview wears what each tab shows: nothing on
// the full-costume tab, the selections again on leaving it, the equipped items after closing.
TEST(ShopBrowsing, TheFrameScaleAndThePreviewFollowTheTabs) {
    ShopWorld w;
    w.Own(C::Shirt, 7);
    w.Own(C::Hat, 4);
    w.Own(C::Acc, 2);
    w.store().SetIdShirt(7);
    w.store().SetIdHat(4);
    w.store().SetIdAcc(2);
    w.OpenShop();
    const plat::Vec3 items{1.55f, 1.45f, 1}, costumes{1.02f, 1.02f, 1};
    struct Worn {
        std::string shirt, hat, acc;
    };
    // The steps run in order in one world, each starting from what the last one left. Shirt 9 is
    // picked in the second step, parked by the third, covered by the costume's Shirt35 in the
    // fourth and worn again in the fifth.
    const struct {
        const char* name;
        std::function<void(FormShop&)> act;
        plat::Vec3 frame;
        Worn worn;
    } steps[] = {
        {"the hats tab", [](FormShop& s) { s.SelectShopItem(8); }, items, {"Shirt7", "Hat4", "Acc2"}},
        {"an unowned shirt", [](FormShop& s) { s.SelectShirt(9); }, items, {"Shirt9", "Hat4", "Acc2"}},
        {"the full-costume tab", [](FormShop& s) { s.SelectShopItem(9); }, costumes, {"", "", ""}},
        {"a costume row", [](FormShop& s) { s.SelectFullCostume(3); }, costumes, {"Shirt35", "", ""}},
        {"back to the shirts", [](FormShop& s) { s.SelectShopItem(1); }, items, {"Shirt9", "Hat4", "Acc2"}},
    };
    // Taken once and read after every step and after the close, so the graphic has to keep the
    // same skeleton while it is dressed again.
    plat::Skeleton& preview = w.shop().charItem->GetComponent<plat::SkeletonGraphic>()->skeleton();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(w.shop());
        const plat::Vec3 frame = w.shop().trans_frmSelected->transform().localScale;
        EXPECT_FLOAT_EQ(frame.x, step.frame.x);
        EXPECT_FLOAT_EQ(frame.y, step.frame.y);
        EXPECT_EQ(preview.GetAttachment("Shirt"), step.worn.shirt);
        EXPECT_EQ(preview.GetAttachment("Hat"), step.worn.hat);
        EXPECT_EQ(preview.GetAttachment("Acc"), step.worn.acc);
    }
    w.shop().Close();
    w.Advance(0.8); // the re-dress from the equipped items, 0.6 s after the close
    EXPECT_EQ(preview.GetAttachment("Shirt"), "Shirt7") << "the unowned shirt was not equipped";
    EXPECT_EQ(preview.GetAttachment("Hat"), "Hat4");
    EXPECT_EQ(preview.GetAttachment("Acc"), "Acc2");
}

TEST(ShopBrowsing, TheUnlockWeaponButtonOpensTheWeaponVariantOfTheMapsUnlockPopup) {
    // The button is offered while the saved unlock is 0 and hidden once it is 1.
    for (const int granted : {0, 1}) {
        SCOPED_TRACE(granted);
        ShopWorld w({{"UnlockWeaponPaint", granted}});
        w.OpenShop();
        EXPECT_EQ(w.shop().btnVideoUnlockWeapon->gameObject().activeSelf(), granted == 0);
    }
    ShopWorld w;
    w.OpenShop();
    // The popup belongs to the map screen, yet the shop opens it without that screen being opened
    // first.
    PopupUnlockMap& popup = *w.hub().formSelectMap->popupUnlockMap;
    w.shop().WatchVideoToUnlockWeapon();
    EXPECT_TRUE(popup.isOpened);
    EXPECT_TRUE(popup.btnUnlockWeapon->gameObject().activeSelf());
    popup.WatchVideoToOpenWeapon();
    EXPECT_EQ(w.LastVideo(), 9);
}

} // namespace
} // namespace shop_test
