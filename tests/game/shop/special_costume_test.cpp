// The special-costume popup: the claim owns the costume at once (closed early or not), the claim
// sequence's timings, the equip table, the equip label and a second press.
#include <gtest/gtest.h>

#include "screens/form_mission.hpp"
#include "shop/popup_show_special.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace {

using shop_test::ShopWorld;

// A claim and a preview go through the same popup. OpenClaim sets the id and isOpenSuccess before
// Open, and the ownership is granted with that flag up; a preview calls Open with the flag down.
struct SpecialWorld : ShopWorld {
    PopupShowSpecial& popup() { return *hub().formMission->popupShowSpecial; }
    void OpenClaim(int id) {
        popup().id = id;
        popup().isOpenSuccess = true;
        popup().Open();
    }
    // An unset reference counts as not shown. Only the button's own active flag is read, not those
    // of its parents.
    bool Shown(const plat::Ref<plat::Button>& b) { return b && b->gameObject().activeSelf(); }
};

// The checks bracket each step of the sequence: the equip button appears between 0.95 and 1.05 s
// after the opening, the close button between 1.05 and 2.05 s.
TEST(SpecialCostume, TheClaimShowsTheTitleThenTheEquipButtonThenTheCloseButton) {
    SpecialWorld w;
    w.OpenClaim(1);
    EXPECT_EQ(w.popup().txtName->text, "Jungle  Dorlak");
    EXPECT_TRUE(w.popup().lstChar[1]->activeSelf());
    EXPECT_TRUE(w.popup().txtTitle->gameObject().activeSelf());
    EXPECT_FALSE(w.Shown(w.popup().btnEquip));
    EXPECT_FALSE(w.Shown(w.popup().btnX));
    w.Advance(0.95);
    EXPECT_FALSE(w.Shown(w.popup().btnEquip));
    w.Advance(0.1);
    EXPECT_TRUE(w.Shown(w.popup().btnEquip));
    EXPECT_FALSE(w.Shown(w.popup().btnX));
    w.Advance(1.0);
    EXPECT_TRUE(w.Shown(w.popup().btnX));
}

// A claim is opened and closed first on the same popup, so a claim flag or a title left over from
// it would show up in the preview that follows.
TEST(SpecialCostume, APreviewGrantsNothingAndShowsNoTitleNorEquipButton) {
    SpecialWorld w;
    w.OpenClaim(0);
    w.popup().Close();
    w.popup().id = 2;
    w.popup().Open();
    // Longer than the 2.05 s in which a claim has shown both buttons, so a missing equip button is
    // not merely late.
    w.Advance(2.5);
    EXPECT_FALSE(w.popup().txtTitle->gameObject().activeSelf());
    EXPECT_FALSE(w.Shown(w.popup().btnEquip));
    EXPECT_TRUE(w.Shown(w.popup().btnX));
    EXPECT_EQ(w.popup().txtEquip->text, "Equipp Now");
    // Shirt 37 and gun 16 belong to costume 2, the one previewed; see the table in the equip test.
    EXPECT_FALSE(w.Owned(ItemCategory::Shirt, 37)) << "a preview owns nothing";
    EXPECT_FALSE(w.Owned(ItemCategory::Gun, 16));
}

TEST(SpecialCostume, AClaimClosedAtOnceStillOwnsTheCostume) {
    SpecialWorld w;
    w.OpenClaim(3);
    // No frame runs between opening and closing, so the grant cannot depend on the timed sequence.
    w.popup().Close();
    EXPECT_TRUE(w.Owned(ItemCategory::Glass, 31));
    EXPECT_TRUE(w.Owned(ItemCategory::Shirt, 38));
    EXPECT_TRUE(w.Owned(ItemCategory::Trousers, 33));
    EXPECT_TRUE(w.Owned(ItemCategory::Shoes, 36));
    EXPECT_TRUE(w.Owned(ItemCategory::Gun, 17));
    EXPECT_EQ(w.data().lst_IdCheckFullCostume[6], 1) << "the menu's special-missions entry counts it";
    // Read from the preferences under the shirt's own key, since the flags checked above could be
    // set in memory alone.
    EXPECT_EQ(plat::PlayerPrefs::GetInt("ShirtData_38", 0), 1) << "saved";
    EXPECT_EQ(w.store().IdShirt(), 0) << "not worn before the equip button";
}

TEST(SpecialCostume, EquipWearsThePartsAndTheGunOfEachCostume) {
    struct Case {
        int id, glass, shirt, trous, shoes, gun;
    };
    // Costumes 0 and 1 expect gun 0 although gun 5 is worn beforehand, so equipping them replaces
    // the gun too. Costumes 2 and 3 bring guns 16 and 17.
    const Case cases[] = {{0, 28, 35, 30, 33, 0}, {1, 29, 36, 31, 34, 0}, {2, 30, 37, 32, 35, 16}, {3, 31, 38, 33, 36, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SpecialWorld w;
        w.store().SetIdGun(5);
        w.store().SetIdHat(3);
        // Hat 3 and hair 15 start the sum checked below at 18 or more, so reaching 0 shows that
        // equipping took them off.
        w.store().SetIdHair(15);
        w.OpenClaim(c.id);
        w.Advance(2.1);
        for (int press = 0; press < 2; ++press) { // a second press changes nothing more
            w.popup().EquipItem();
            EXPECT_EQ(w.store().IdGlass(), c.glass);
            EXPECT_EQ(w.store().IdShirt(), c.shirt);
            EXPECT_EQ(w.store().IdTrous(), c.trous);
            EXPECT_EQ(w.store().IdShoes(), c.shoes);
            EXPECT_EQ(w.store().IdGun(), c.gun);
            EXPECT_EQ(w.store().IdHat() + w.store().IdFace() + w.store().IdHair() + w.store().IdAcc(), 0);
            EXPECT_EQ(w.popup().txtEquip->text, "Equipped");
        }
        w.popup().Close();
        // Closing puts back the label and the claim flag, so the next opening of the popup starts
        // as a preview unless it is set up as a claim.
        EXPECT_EQ(w.popup().txtEquip->text, "Equipp Now");
        EXPECT_FALSE(w.popup().isOpenSuccess);
    }
}

} // namespace
