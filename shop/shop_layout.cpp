/*
 * Builds the widgets that shop screens share: the top bar, tab buttons, selection frame, preview
 * figure and free-coins button. Nothing is kept here between calls; each builder adds its objects
 * under the given form or parent and returns what the caller needs to drive them. The selection
 * frame is built once and then fitted to a row by FitFrameToRow, which depends on the centred
 * anchors it was built with.
 */
#include "shop/shop_layout.hpp"

#include <cmath>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/shop_content.hpp"
#include "shop/video_cooldown.hpp"

namespace ShopLayout {

// The back button spans x 24 to 174 from the left edge, so the title at 200 clears it. The coin
// label starts at "0", and the caller writes the real amount through `coins`.
TopBar BuildTopBar(plat::Scene& scene, plat::GameObject& form, const std::string& title, std::function<void()> back) {
    TopBar bar;
    RoadUi::ActionButton(scene, &form, "btnBack", {{24, -24}, {150, 70}, {0, 1}, {0, 1}, {0, 1}}, "BACK", "btn_back", std::move(back));
    RoadUi::Label(scene, &form, "txtTitle", {{200, -30}, {220, 60}, {0, 1}, {0, 1}, {0, 1}}, title, 44, {1, 0.85f, 0.3f, 1}).bold = true;
    plat::Image& panel = RoadUi::Picture(scene, &form, "CoinBar", {{-24, -24}, {220, 56}, {1, 1}, {1, 1}, {1, 1}}, "",
                                         {0, 0, 0, 0.45f});
    RoadUi::Picture(scene, &panel.gameObject(), "imgCoin", RectSpec::Centered(-80, 0, 40, 40), "icon_coin");
    bar.coins = &RoadUi::Label(scene, &panel.gameObject(), "CoinLabel", RectSpec::Centered(20, 0, 150, 48), "0", 30);
    return bar;
}

// `tab` must be 0 to 9, as it indexes kTabNames unchecked. Tabs stand 82 apart and are 78 wide,
// which leaves gaps of 4: tab 3 spans x 246 to 324.
plat::Button& TabButton(plat::Scene& scene, plat::GameObject& tabs, int tab, std::function<void()> action) {
    constexpr float kStep = 82, kW = 78, kH = 62;
    plat::Button& button = RoadUi::ActionButton(scene, &tabs, "btnTab" + std::to_string(tab),
                                                RectSpec::BottomLeft(kStep * static_cast<float>(tab), 0, kW, kH),
                                                ShopContent::kTabNames[static_cast<size_t>(tab)], "tab_normal", std::move(action), 13);
    // Child 0 is the caption (the button's label), child 1 the icon.
    if (plat::GameObject* caption = button.gameObject().ChildByName("Text")) {
        // Pins the caption to the bottom edge over the button's full width, at heights 2 to 22.
        // The icon below is centred 10 above the middle of the 62-high button and so covers 24 to
        // 58, clear of the text.
        auto* rect = caption->GetComponent<plat::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {0, 20};
        rect->anchoredPosition = {0, 2};
    }
    // A tab without a category gets an icon with an empty sprite name; the others show the icon of
    // item 1.
    const std::optional<ItemCategory> category = ItemCatalogue::CategoryOfShopTab(tab);
    RoadUi::Picture(scene, &button.gameObject(), "imgIcon", RectSpec::Centered(0, 10, 34, 34),
                    category ? ItemCatalogue::IconSprite(*category, 1) : "");
    return button;
}

// Each bar is anchored along one edge and stretches with it, so resizing the frame moves and
// lengthens the bars with no further work. The frame starts hidden.
plat::GameObject& SelectionFrame(plat::Scene& scene, plat::GameObject& parent) {
    plat::GameObject& frame = plat::ui::MakeRect(scene, &parent, "trans_frmSelected", RectSpec::Centered(0, 0, 96, 138));
    const plat::Color gold{1, 0.82f, 0.2f, 1};
    RoadUi::Picture(scene, &frame, "barTop", {{0, 0}, {0, 4}, {0, 1}, {1, 1}, {0.5f, 1}}, "", gold);
    RoadUi::Picture(scene, &frame, "barBottom", {{0, 0}, {0, 4}, {0, 0}, {1, 0}, {0.5f, 0}}, "", gold);
    RoadUi::Picture(scene, &frame, "barLeft", {{0, 0}, {4, 0}, {0, 0}, {0, 1}, {0, 0.5f}}, "", gold);
    RoadUi::Picture(scene, &frame, "barRight", {{0, 0}, {4, 0}, {1, 0}, {1, 1}, {1, 0.5f}}, "", gold);
    frame.SetActive(false);
    return frame;
}

// Call this once the frame is a child of its row and has its scale and position, as all three
// enter the result. With no row, a zero scale or a row without size it leaves the frame as it was,
// which also avoids dividing by zero.
void FitFrameToRow(plat::RectTransform& frame) {
    const plat::GameObject* row = frame.gameObject().parent();
    const auto* rowRect = row ? row->GetComponent<plat::RectTransform>() : nullptr;
    const plat::Vec3 scale = frame.transform().localScale;
    if (!rowRect || scale.x == 0 || scale.y == 0) return;
    const plat::Vec2 rowSize = rowRect->size();
    if (rowSize.x <= 0 || rowSize.y <= 0) return;
    // The frame's anchors meet at the row's centre, so its size is its sizeDelta; its pivot takes
    // up the offset the frame is placed at, so that the scaled frame lies exactly on the row.
    const plat::Vec2 offset = frame.anchoredPosition;
    // For a 150 x 200 row and scale 1.2 the size becomes 125 x 166.7, which scales back up to 150
    // x 200. An x offset of 15 gives pivot 0.5 + 15 / 150 = 0.6, so the left edge lies at 15 - 0.6
    // * 150 = -75, the row's own edge.
    frame.sizeDelta = {rowSize.x / std::abs(scale.x), rowSize.y / std::abs(scale.y)};
    frame.pivot = {0.5f + offset.x / rowSize.x, 0.5f + offset.y / rowSize.y};
}

// The bottom-centre pivot puts the figure's base 222 right of and 190 above the form's lower left
// corner. The caller dresses it through the returned item.
CharacterItem& Preview(plat::Scene& scene, plat::GameObject& form) {
    plat::GameObject& preview = plat::ui::MakeRect(scene, &form, "charItem", {{222, 190}, {10, 10}, {0, 0}, {0, 0}, {0.5f, 0}});
    preview.AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName).scale = 1.4f;
    return preview.AddComponent<CharacterItem>();
}

plat::Button& VideoCoinButton(plat::Scene& scene, plat::GameObject& form, VideoCooldown& cooldown, std::function<void()> action) {
    plat::Button& button = RoadUi::ActionButton(scene, &form, "btnVideoCoin", kLeftButton1, "FREE COINS", "btn_video",
                                                std::move(action), 22);
    // Opaque: the button's caption beneath must not show through the count-down.
    plat::Image& badge = RoadUi::Picture(scene, &button.gameObject(), "objTimeWatchVideo", RectSpec::Stretch(), "",
                                         {0.05f, 0.05f, 0.1f, 1});
    plat::Text& label = RoadUi::Label(scene, &badge.gameObject(), "txt_TimeCoin", RectSpec::Stretch(), "00:00", 26);
    badge.gameObject().SetActive(false);
    // Hands the count-down its widgets. The label is a child of the badge, so showing or hiding
    // the badge does the same to the time.
    cooldown.badge = badge.gameObject().ref();
    cooldown.label = label.ref<plat::Text>();
    return button;
}

} // namespace ShopLayout
