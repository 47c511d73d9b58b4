// The costume shop's scene: where its elements sit and which operation each button calls.
#include "match/character_item.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_rows.hpp"
#include "shop/item_shop.hpp"
#include "shop/shop_content.hpp"
#include "shop/shop_layout.hpp"

namespace {

using RoadUi::RectSpec;
using C = ItemCategory;
constexpr int kFormId = 2;

// The select operation of row `index` of a category.
std::function<void()> SelectAction(plat::Ref<FormShop> shop, C category, int index) {
    // Category and index are captured by value, so each row keeps its own pair after the building
    // loop has moved on. The index is the row's zero-based place in its category.
    return RoadUi::Bind(shop, [category, index](FormShop& s) { s.Select(category, index); });
}

} // namespace

// The parent is dereferenced unchecked, so it must not be null.
FormShop& FormShop::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormShop(scene, *parent); }

FormShop& BuildFormShop(plat::Scene& scene, plat::GameObject& canvas) {
    // Being constexpr, the lookup by form name is settled at compile time; both slides below share
    // the result.
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormShop");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormShop", ShopLayout::kBackground);
    FormShop& shop = form.AddComponent<FormShop>();
    // The button actions capture this handle instead of a reference to the shop, so a tap goes
    // through a lookup that can come back null.
    plat::Ref<FormShop> self = shop.ref<FormShop>();

    // The hub is looked up at the tap, not while building, so the screen can be built before a
    // GameManager exists; without one the tap does nothing.
    ShopLayout::TopBar bar = ShopLayout::BuildTopBar(scene, form, "SHOP", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(kFormId);
    });
    shop.txt_Coin = bar.coins->ref<plat::Text>();

    // The tabs along the top, one list of rows per tab beneath them.
    plat::GameObject& tabs = plat::ui::MakeRect(scene, &form, "Tabs", ShopLayout::kTabsPlace);
    shop.lst_ObjAnim.push_back(RoadUi::AddSlide(tabs, kTiming).ref<plat::SlideInOut>());
    plat::GameObject& lists = plat::ui::MakeRect(scene, &form, "Lists", ShopLayout::kListPlace);
    shop.lst_ObjAnim.push_back(RoadUi::AddSlide(lists, kTiming).ref<plat::SlideInOut>());
    // Tab buttons and scroll lists are stored in loop order, while a tap carries
    // ShopTab(category). The two numbers agree only while Categories() runs in tab order starting
    // at 0, so reordering the categories would make a tab index point at another tab's list.
    for (C category : ItemCatalogue::Categories()) {
        const int tab = ItemCatalogue::ShopTab(category);
        plat::Button& button = ShopLayout::TabButton(scene, tabs, tab, RoadUi::Bind(self, [tab](FormShop& s) { s.SelectShopItem(tab); }));
        // Each tab starts with the unselected picture; no tab is marked as chosen during building.
        button.GetComponent<plat::Image>()->sprite = shop.status_SprShopItem[0];
        shop.lst_ImgShopItem.push_back(button.GetComponent<plat::Image>()->ref<plat::Image>());

        const int count = ItemCatalogue::ItemCount(category);
        ItemRows::List list = ItemRows::BuildList(scene, &lists, std::string("lst") + ItemCatalogue::CategoryName(category),
                                                  RectSpec::Stretch(), count, ShopContent::kColumns);
        shop.lst_ScrollItem.push_back(list.root->ref());
        // A category without a reward id has no unlock video, and its rows are built with an empty
        // video action.
        const bool hasVideo = ItemCatalogue::UnlockVideoRewardId(category).has_value();
        for (int i = 0; i < count; ++i) {
            ItemRows::Actions actions;
            actions.select = SelectAction(self, category, i);
            // BuySingleItem needs the row that was tapped, so this action takes it as an argument
            // and does its own null check on the handle.
            actions.buy = [self](ItemShop* row) {
                if (FormShop* s = self.get()) s->BuySingleItem(row);
            };
            if (hasVideo) actions.video = RoadUi::Bind(self, [category, i](FormShop& s) { s.WatchVideoUnlock(category, i); });
            // Rows are appended in item order, so position i in Rows(category) is the same number
            // that Select and WatchVideoUnlock receive for that row.
            shop.Rows(category).push_back(ItemRows::BuildRow(scene, list, category, i, std::move(actions)).ref<ItemShop>());
        }
    }
    // One frame serves all the tabs, so it is built once, after the loop, and not once per list.
    plat::GameObject& frame = ShopLayout::SelectionFrame(scene, lists);
    shop.trans_frmSelected = frame.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();

    // The dressed preview and the controls beneath it.
    shop.charItem = ShopLayout::Preview(scene, form).ref<CharacterItem>();
    plat::Button& buyAll = RoadUi::ActionButton(scene, &form, "btnBuyAll", ShopLayout::kLeftButton0, "BUY ALL", "btn_buy",
                                                RoadUi::Bind(self, [](FormShop& s) { s.BuyAll(); }), 24);
    // The label starts empty because nothing is flagged yet. It is tied to the button's top right
    // corner, 4 units in from each edge.
    plat::Text& count = RoadUi::Label(scene, &buyAll.gameObject(), "txt_CountItem", {{-4, -4}, {40, 30}, {1, 1}, {1, 1}, {1, 1}}, "",
                                      22, {1, 0.85f, 0.3f, 1});
    count.bold = true;
    shop.txt_CountItem = count.ref<plat::Text>();
    ShopLayout::VideoCoinButton(scene, form, shop.cooldown,
                                RoadUi::Bind(self, [](FormShop& s) { s.WatchVideoToEarnCoin(ShopContent::kVideoFreeCoins); }));
    shop.btnVideoUnlockWeapon = RoadUi::ActionButton(scene, &form, "btnVideoUnlockWeapon", ShopLayout::kLeftButton2, "FREE GUN",
                                                     "btn_video", RoadUi::Bind(self, [](FormShop& s) { s.WatchVideoToUnlockWeapon(); }),
                                                     22)
                                    .ref<plat::Button>();
    return shop;
}
