// The shop screens on the road, driven through clicks as a player would: a purchase in the shop
// worn by the menu's figure, PLAY through gun selection into a match with the chosen gun, and a
// purchase and an equipped item that survive a relaunch.
#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/item_catalogue.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace shop_test {
namespace {

// Each test builds one of these and clicks its way through the forms. The members are declared in
// a needed order: the strict guard exists before the world, so an unknown figure name met while
// the scene is built already fails the test, and it outlasts both the world and the game.
class ShopRoad : public screens_test::PlayerTaps<ShopRoad> {
public:
    // The preferences are written before Launch, so the scene is built with 1000 coins to spend.
    // They are set here and not in Launch, which keeps a relaunch from handing out the 1000 coins
    // again.
    ShopRoad() {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
        plat::PlayerPrefs::SetInt("Coins", 1000);
        Launch();
    }
    void Launch() {
        game = app::BuildGameScene(world.scene());
        world.Load();
        world.Advance(4.05); // the menu takes taps
    }
    // Starts the game again from what was stored. Launch assigns a new scene to game, so read the
    // store and the hub through game after this call and keep no pointer to them from before it.
    void Relaunch() {
        world.ResetScene();
        world.ReopenPrefs();
        Launch();
    }
    plat::Scene& scene() { return world.scene(); }
    void Step(int frames = 1) { world.Step(frames); }
    void Advance(double seconds) { world.Advance(seconds); }
    bool IsOpen(const std::string& form) {
        for (const std::string& f : OpenForms(scene()))
            if (f == form) return true;
        return false;
    }
    // Reads what the figure itself wears, not the stored id. Under the strict guard a misspelt
    // slot name fails the test instead of passing as an empty slot.
    std::string MenuSlot(const std::string& slot) {
        return game.hub->formMenu->charItem->GetComponent<plat::SkeletonGraphic>()->skeleton().GetAttachment(slot);
    }
    // Menu -> shop -> shirts tab -> buy shirt 2 -> back to the menu.
    void BuyShirtTwo() {
        // An ASSERT leaves this helper only, not the test that called it, so callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(Click("Canvas/FormMenu/ColumnRight/btnShop"));
        Advance(0.65);
        ASSERT_TRUE(IsOpen("FormShop"));
        ASSERT_TRUE(Click("Canvas/FormShop/Tabs/btnTab1"));
        ASSERT_TRUE(Click("Canvas/FormShop/Lists/lstshirt/Content/item2/btnSelect"));
        ASSERT_TRUE(Click("Canvas/FormShop/Lists/lstshirt/Content/item2/btnBuy"));
        Advance(0.35);
        ASSERT_TRUE(Click("Canvas/PopupBuyCostume/panel/btnBuyInShop"));
        Advance(2.1); // the success popup closes itself
        ASSERT_TRUE(Click("Canvas/FormShop/btnBack"));
        Advance(0.65);
        ASSERT_TRUE(IsOpen("FormMenu"));
    }

    testing_support::StrictFigures strict;
    testing_support::World world;
    app::GameScene game;
};

TEST(ShopRoad, AShirtBoughtInTheShopIsWornByTheMenuFigure) {
    ShopRoad w;
    // Without this check the test would prove nothing if the figure started out in shirt 2.
    ASSERT_NE(w.MenuSlot("Shirt"), "Shirt2");
    ASSERT_NO_FATAL_FAILURE(w.BuyShirtTwo());
    // The purchase takes 350 of the 1000 coins the fixture starts with.
    EXPECT_EQ(w.game.store->Coin(), 650);
    EXPECT_EQ(w.game.store->IdShirt(), 2);
    EXPECT_EQ(w.MenuSlot("Shirt"), "Shirt2");
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

TEST(ShopRoad, PlayLeadsThroughGunSelectionIntoAMatchWithTheSelectedOwnedGun) {
    ShopRoad w;
    // Gun 3 is made owned directly in the flags, so it can be selected without a purchase. The
    // same index names the row item3 and the id expected in the store.
    ItemCatalogue::OwnedFlags(*w.game.hub->dataItem, ItemCategory::Gun)[3] = 1;
    ASSERT_TRUE(w.Click("Canvas/FormMenu/btnPlay"));
    w.Advance(0.65);
    ASSERT_TRUE(w.IsOpen("FormSelectGun"));
    ASSERT_TRUE(w.Click("Canvas/FormSelectGun/lstItemShop/Content/item3/btnSelect"));
    ASSERT_TRUE(w.Click("Canvas/FormSelectGun/btnPlay"));
    w.Advance(0.65);
    ASSERT_TRUE(w.IsOpen("FormSelectMap"));
    EXPECT_EQ(w.game.store->IdGun(), 3);
    ASSERT_TRUE(w.Click("Canvas/FormSelectMap/btnPlay"));
    w.Advance(2.1);
    EXPECT_TRUE(w.IsOpen("FormGamePlay"));
    EXPECT_EQ(w.game.store->IdGun(), 3) << "the match's gun";
}

TEST(ShopRoad, APurchaseAndAnEquippedItemSurviveARelaunch) {
    ShopRoad w;
    ASSERT_NO_FATAL_FAILURE(w.BuyShirtTwo());
    w.Relaunch();
    EXPECT_EQ(w.game.hub->dataItem->lst_IdCheckShirt[2], 1);
    EXPECT_EQ(w.game.store->IdShirt(), 2);
    // Still 650, so the relaunch neither charges for the shirt again nor puts the starting coins
    // back.
    EXPECT_EQ(w.game.store->Coin(), 650);
    EXPECT_EQ(w.MenuSlot("Shirt"), "Shirt2");
}

} // namespace
} // namespace shop_test
