// The shop screens in their open states on every screen shape: the selection frame lies on the
// whole selected row on every tab, the pack form over the coin store leaves the store's balances
// in sight, and a free-coins count-down hides the caption of the button it covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_base.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/item_shop.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/game/screens/layout_rule.hpp"
#include "tests/support/screen_classes.hpp"

namespace {

using screens_test::CanvasRectOf;
using screens_test::kLayoutSlack;
using screens_test::Overlap;
using testing_support::ScreenClass;

// True when inner lies inside outer, with each side allowed to stick out by up to kLayoutSlack.
// Calling it both ways round, as the frame test does, checks that two rectangles are the same
// within that slack.
bool Holds(const plat::Rect& outer, const plat::Rect& inner) {
    return outer.xMin() <= inner.xMin() + kLayoutSlack && outer.yMin() <= inner.yMin() + kLayoutSlack &&
           outer.xMax() >= inner.xMax() - kLayoutSlack && outer.yMax() >= inner.yMax() - kLayoutSlack;
}

// Each test runs once per screen class, with a new game built at that width and height, so nothing
// a test opens or changes carries over to another shape.
class ShopScreensLayout : public testing::TestWithParam<ScreenClass> {
protected:
    // The saved values put the player past the tutorial, with the daily gift taken and 9000 coins.
    // The screen size goes in at construction, before StartUp runs, so the forms are laid out for
    // it from the beginning.
    ShopScreensLayout()
        : game({{"TutorialStep", 25}, {"hasGiftDaily", 1}, {"Coins", 9000}}, GetParam().width, GetParam().height) {
        game.StartUp();
    }
    screens_test::GameWorld game;
};

TEST_P(ShopScreensLayout, TheSelectionFrameHoldsTheWholeSelectedRowOnEveryTab) {
    FormShop& shop = *game.hub().formShop;
    shop.Open();
    game.Advance(1);
    for (int tab = 0; tab < 10; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        shop.SelectShopItem(tab);
        game.Advance(0.5);
        // The cast reads the tab number as a category value, so the row fetched below belongs to
        // the open tab as long as the two numberings agree.
        const ItemCategory category = static_cast<ItemCategory>(tab);
        // On the row the tab switch chose, then on the second row of the list once selected.
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step == 0 ? "after the tab switch" : "after a selection");
            if (step == 1) {
                ItemShop* second = shop.Row(category, 1);
                ASSERT_NE(second, nullptr);
                // The selection is made by the row's own id and not by its position 1 in the list.
                shop.Select(category, second->id);
                game.Advance(0.3);
            }
            plat::RectTransform* frame = shop.trans_frmSelected.get();
            ASSERT_TRUE(frame && frame->gameObject().activeInHierarchy());
            // The frame is a child of the row it marks, so its parent tells which row is selected.
            // A frame left on a hidden list is caught by the activeInHierarchy check above.
            const plat::GameObject* row = frame->gameObject().parent();
            ASSERT_TRUE(row && row->GetComponent<ItemShop>()) << "the frame sits on a row";
            // Together the two checks mean that the frame and the row cover the same area: the
            // first fails when the frame is too small or shifted, the second when it is too large.
            EXPECT_TRUE(Holds(frame->CanvasRect(), CanvasRectOf(*row))) << "the frame cuts through " << row->Path();
            EXPECT_TRUE(Holds(CanvasRectOf(*row), frame->CanvasRect())) << "the frame reaches past " << row->Path()
                                                                          << " (where the list clips it)";
        }
    }
}

TEST_P(ShopScreensLayout, ThePackFormOverTheCoinStoreLeavesTheBalancesInSight) {
    FormShopCoin& store = *game.hub().formShopCoin;
    store.Open();
    game.Advance(1);
    // The pack form opens while the coin store stays open beneath it, which is the state in which
    // its buttons could cover the balances.
    store.OpenPack(0);
    game.Advance(1);
    plat::GameObject* balances = game.scene().FindPath("Canvas/FormShopCoin/Balances");
    plat::GameObject* pack = game.scene().FindPath("Canvas/FormPack");
    ASSERT_TRUE(balances && pack && pack->activeInHierarchy());
    std::vector<plat::Graphic*> shownBalances;
    balances->GetComponentsInChildren<plat::Graphic>(shownBalances);
    // Without this minimum, an empty list would let the loops below pass without comparing
    // anything.
    ASSERT_GE(shownBalances.size(), 4u) << "two icons and two numbers";
    std::vector<plat::Button*> buttons;
    pack->GetComponentsInChildren<plat::Button>(buttons);
    for (plat::Button* b : buttons) {
        // Buttons that are hidden or disabled are left out, since they are not on the screen to
        // cover anything.
        if (!b->isActiveAndEnabled()) continue;
        // Every remaining button is compared with every balance graphic, so a failure names the
        // exact pair that overlaps. Other graphics of the pack form, such as its panels, are not
        // compared.
        for (plat::Graphic* g : shownBalances)
            EXPECT_FALSE(Overlap(CanvasRectOf(b->gameObject()), CanvasRectOf(g->gameObject())))
                << b->gameObject().Path() << " covers " << g->gameObject().Path();
    }
}

// Each free-coins button with its count-down running: what the badge shows is the same with and
// without the button's caption beneath it.
TEST_P(ShopScreensLayout, AFreeCoinsCountDownHidesTheCaptionOfItsButton) {
    GameManager& hub = game.hub();
    // The form is needed to open and close the screen, and the cool-down to start the count
    // directly, without a video. The pointers refer to objects owned by the game, which outlives
    // the table.
    const struct {
        const char* button;
        FormBase* form;
        VideoCooldown* cooldown;
    } cases[] = {
        {"Canvas/FormShop/btnVideoCoin", hub.formShop.get(), &hub.formShop->cooldown},
        {"Canvas/FormSelectGun/btnVideoCoin", hub.formSelectGun.get(), &hub.formSelectGun->cooldown},
        {"Canvas/FormShopCoin/pageCoins/videoCoin/btnVideo", hub.formShopCoin.get(), &hub.formShopCoin->coinCooldown},
    };
    const int width = GetParam().width, height = GetParam().height;
    // One offscreen display of the tested size serves every picture, so a pixel position means the
    // same in all of them.
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(width, height);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        c.form->Open();
        game.Advance(1);
        c.cooldown->Start(300);
        game.Advance(0.5);
        // If the count-down were not showing, the comparison below would say nothing about what it
        // hides.
        ASSERT_TRUE(c.cooldown->Showing());
        plat::GameObject* button = game.scene().FindPath(c.button);
        ASSERT_NE(button, nullptr);
        plat::GameObject* captionObject = button->ChildByName("Text");
        plat::Text* caption = captionObject ? captionObject->GetComponent<plat::Text>() : nullptr;
        // An empty caption would make both pictures equal and the test would pass for nothing.
        ASSERT_TRUE(caption && !caption->text.empty());
        auto draw = [&] {
            plat::SceneRenderer renderer(*display);
            renderer.Draw(game.scene());
            return display->Read();
        };
        const plat::Capture with = draw();
        const std::string text = caption->text;
        // No game time passes between the two pictures, so the count-down shows the same number in
        // both and the caption is the one thing that differs.
        caption->text.clear();
        const plat::Capture without = draw();
        caption->text = text;
        const plat::Rect r = CanvasRectOf(*button);
        // The button's rectangle is in canvas units, and the scale turns it into pixels of the
        // picture.
        const float scale = game.game().canvas->GetComponent<plat::Canvas>()->scaleFactor();
        int differing = 0;
        // Canvas y grows upward while picture rows grow downward, so the top edge gives the first
        // row. With a height of 1000, a scale of 2 and y from 100 to 150, the rows run from 1000 -
        // 300 = 700 up to, but not including, 1000 - 200 = 800. The limits keep a button that
        // reaches past the screen edge from being read outside the picture.
        for (int y = std::max(0, height - static_cast<int>(r.yMax() * scale)); y < std::min(height, height - static_cast<int>(r.yMin() * scale)); ++y)
            for (int x = std::max(0, static_cast<int>(r.xMin() * scale)); x < std::min(width, static_cast<int>(r.xMax() * scale)); ++x)
                if (!(with.At(x, y) == without.At(x, y))) ++differing;
        EXPECT_EQ(differing, 0) << "the caption shows through the count-down";
        // The form is closed before the next one opens, so that it can't lie over the next button.
        c.form->Close();
        game.Advance(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ShopScreensLayout, testing::ValuesIn(testing_support::kScreenClasses),
                         testing_support::ScreenClassName);

} // namespace
