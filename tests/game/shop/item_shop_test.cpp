// A shop row: its icon and how a screen marks it owned.
#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builders.hpp"
#include "shop/item_shop.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::ui::RectSpec;

class ItemShopRow : public ::testing::Test {
protected:
    testing_support::World world;
    // Members are initialised in the order they are declared, so the world must stay above the
    // canvas, which is built in its scene.
    plat::GameObject* canvas = &plat::ui::MakeCanvas(world.scene());

    ItemShop& MakeRow(bool withVideo) {
        auto& row = plat::ui::MakeRect(world.scene(), canvas, "item", RectSpec::Centered(0, 0, 200, 80));
        // The icon has to be created before the buttons: Icon() takes the image of the row's first
        // child, and another order would put a button in that place.
        plat::ui::MakeImage(world.scene(), &row, "icon", RectSpec::Centered(-60, 0, 60, 60), "icon_shirt_4");
        auto& shop = row.AddComponent<ItemShop>();
        shop.btnBuy = plat::ui::MakeButton(world.scene(), &row, "btnBuy", RectSpec::Centered(40, -20, 80, 30), "300")
                          .ref<plat::Button>();
        // Without a video the pointer stays unset, so InActiveBtn also has to work on a row that
        // has only a buy button.
        if (withVideo)
            shop.btnVideo = plat::ui::MakeButton(world.scene(), &row, "btnVideo", RectSpec::Centered(40, 20, 80, 30), "Video")
                                .ref<plat::Button>();
        return shop;
    }
};

TEST_F(ItemShopRow, InActiveBtnHidesTheBuyAndVideoButtons) {
    for (const bool withVideo : {true, false}) {
        ItemShop& row = MakeRow(withVideo);
        world.Load();
        row.InActiveBtn();
        EXPECT_FALSE(row.btnBuy->gameObject().activeSelf());
        if (withVideo) {
            EXPECT_FALSE(row.btnVideo->gameObject().activeSelf());
        }
        EXPECT_TRUE(row.gameObject().activeSelf()) << "the row itself stays";
    }
}

TEST_F(ItemShopRow, IconIsTheFirstChildsImage) {
    ItemShop& row = MakeRow(false);
    ASSERT_NE(row.Icon(), nullptr);
    EXPECT_EQ(row.Icon()->sprite, "icon_shirt_4");
    auto& bare = world.Create("bare").AddComponent<ItemShop>();
    // An object with no children has no icon, and the answer must then be a null pointer.
    EXPECT_EQ(bare.Icon(), nullptr);
}

} // namespace
