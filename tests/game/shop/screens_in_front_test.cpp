// Screens opened from another screen's popup: the one opened is shown in front (its buttons take
// the taps), the full-screen form it replaces closes, and its back or close returns to where the
// player came from. Also the costume popup's road to the special missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/form_free_coin.hpp"
#include "screens/form_mission.hpp"
#include "shop/form_shop_coin.hpp"
#include "tests/game/shop/box_world.hpp"

namespace {

using shop_test::BoxWorld;

constexpr const char* kGetMore = "Canvas/PopupNotEnough/panel/btnOk";
constexpr const char* kFreeCoins = "Canvas/PopupNotEnough/panel/btnFree";
constexpr const char* kStoreBack = "Canvas/FormShopCoin/btnBack";
constexpr const char* kBoxBack = "Canvas/FormOpenBox/btnBack";
constexpr const char* kShopBack = "Canvas/FormShop/btnBack";

// The box screen with too few coins for one box, its not-enough popup up.
void ShortOfCoinsOnTheBoxScreen(BoxWorld& w) {
    w.OpenBoxScreen();
    ASSERT_TRUE(w.Click("Canvas/FormOpenBox/ViewNormal/btnOne"));
    w.Advance(0.4);
    ASSERT_TRUE(w.notEnough().isOpened);
}

// The costume shop with a row too dear to buy, its not-enough popup up.
void ShortOfCoinsInTheShop(BoxWorld& w) {
    w.OpenShop();
    w.store().SetCoin(0);
    PopupNotEnough::Show(w.scene(), 0);
    w.Advance(0.1);
    ASSERT_TRUE(w.notEnough().isOpened);
}

TEST(ScreensInFront, GetMoreOnTheBoxScreenShowsTheCoinStoreAndItsBackReturnsToTheBoxes) {
    BoxWorld w({{"Coins", 10}});
    ShortOfCoinsOnTheBoxScreen(w);
    ASSERT_TRUE(w.Click(kGetMore));
    w.Advance(0.8);
    EXPECT_EQ(OpenForms(w.scene()), std::vector<std::string>{"FormShopCoin"}) << "the box screen closes";
    EXPECT_TRUE(w.Reachable(kStoreBack)) << "the store is in front";
    ASSERT_TRUE(w.Click(kStoreBack));
    w.Advance(0.8);
    EXPECT_EQ(OpenForms(w.scene()), std::vector<std::string>{"FormOpenBox"});
    EXPECT_TRUE(w.Reachable(kBoxBack));
    ASSERT_TRUE(w.Click(kBoxBack));
    w.Advance(0.8);
    EXPECT_EQ(OpenForms(w.scene()), std::vector<std::string>{"FormMenu"});
}

TEST(ScreensInFront, FreeCoinsFromAPopupOpensInFrontOfTheScreenAndItsCloseReturnsThere) {
    struct Case {
        const char* name;
        void (*arrive)(BoxWorld&);
        const char* screen;
        const char* screenBack;
    };
    const Case cases[] = {
        {"box screen", ShortOfCoinsOnTheBoxScreen, "FormOpenBox", kBoxBack},
        {"costume shop", ShortOfCoinsInTheShop, "FormShop", kShopBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxWorld w({{"Coins", 10}});
        c.arrive(w);
        ASSERT_TRUE(w.Click(kFreeCoins));
        w.Advance(0.8);
        const FormFreeCoin& freeCoins = *w.hub().formFreeCoin;
        ASSERT_TRUE(freeCoins.isOpened);
        ASSERT_TRUE(freeCoins.btnClose);
        const std::string close = freeCoins.btnClose->Path();
        EXPECT_TRUE(w.Reachable(close)) << "free coins is in front";
        EXPECT_FALSE(w.Reachable(c.screenBack)) << "the screen beneath takes no tap";
        ASSERT_TRUE(w.Click(close));
        w.Advance(0.8);
        EXPECT_EQ(OpenForms(w.scene()), std::vector<std::string>{c.screen});
        EXPECT_TRUE(w.Reachable(c.screenBack));
    }
}

TEST(ScreensInFront, TheCostumePopupsMissionsOpensTheSpecialMissionsTab) {
    BoxWorld w;
    w.OpenShop();
    ItemShop* special = nullptr;
    for (ItemShop* row : w.scene().findAll<ItemShop>())
        if (row->isOpenInMission && row->gameObject().activeInHierarchy()) special = row;
    ASSERT_NE(special, nullptr);
    w.Get<PopupBuyCostume>().ShowRow(special, nullptr);
    w.Advance(0.4);
    ASSERT_TRUE(w.Click("Canvas/PopupBuyCostume/panel/btnOpenMission"));
    w.Advance(1);
    const FormMission& missions = *w.hub().formMission;
    ASSERT_EQ(OpenForms(w.scene()), std::vector<std::string>{"FormMission"});
    EXPECT_TRUE(missions.scrollView_SpecialMission->activeSelf());
    EXPECT_FALSE(missions.scrollView_Achie->activeSelf());
}

} // namespace
