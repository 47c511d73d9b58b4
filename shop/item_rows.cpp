/*
 * Builds the scrolling item lists of the shop and the cells inside them. BuildList() makes a
 * hidden, clipped view with a content area sized for the expected number of rows, and BuildRow()
 * then places one cell in it per call, using the column count stored in the List. Each cell
 * carries an ItemShop component that receives the item's codes, its flags and references to the
 * widgets made for it. The caller's actions decide which buttons respond and whether the video
 * widgets exist at all.
 */
#include "shop/item_rows.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"
#include "shop/item_shop.hpp"
#include "shop/shop_content.hpp"

namespace ItemRows {

using plat::ui::RectSpec;
using ShopContent::kCellHeight;
using ShopContent::kCellWidth;

List BuildList(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place, int rows,
               int columns) {
    List list;
    // At least one column, because the count is a divisor here and in BuildRow().
    list.columns = columns < 1 ? 1 : columns;
    plat::Image& view = plat::ui::MakeImage(scene, parent, name, place, "", {0, 0, 0, 0.18f});
    list.root = &view.gameObject();
    list.root->AddComponent<plat::RectMask2D>();
    // Rounds up so that a part-filled last line gets its full height: 10 rows in 3 columns give
    // (10 + 2) / 3 = 4 lines.
    const int lines = (rows + list.columns - 1) / list.columns;
    const float width = kCellWidth * static_cast<float>(list.columns);
    plat::GameObject& content = plat::ui::MakeRect(scene, list.root, "Content",
                                                   {{0, 0}, {width, kCellHeight * static_cast<float>(lines)}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
    list.content = &content;
    auto& scroll = list.root->AddComponent<plat::ScrollRect>();
    scroll.content = content.GetComponent<plat::RectTransform>();
    scroll.horizontal = false;
    scroll.movementType = plat::ScrollRect::MovementType::Clamped;
    // The list starts hidden; the caller has to activate its root to show it.
    list.root->SetActive(false);
    return list;
}

ItemShop& BuildRow(plat::Scene& scene, const List& list, ItemCategory category, int index, Actions actions) {
    const int column = index % list.columns, line = index / list.columns;
    const float x = kCellWidth * (static_cast<float>(column) + 0.5f), y = -kCellHeight * (static_cast<float>(line) + 0.5f);
    plat::GameObject& cell = plat::ui::MakeRect(scene, list.content, "item" + std::to_string(index),
                                                {{x, y}, {kCellWidth, kCellHeight}, {0, 1}, {0, 1}, {0.5f, 0.5f}});
    ItemShop& row = cell.AddComponent<ItemShop>();
    row.id = index;
    // The row carries the item kind, not the shop tab; the two differ for Hair, Shoes, Glass and
    // Acc.
    row.idItem = ItemCatalogue::ItemKind(category);
    const ShopContent::RowFlags flags = ShopContent::FlagsOf(category, index);
    row.isBuybyGem = flags.isBuybyGem;
    row.isNotBuy = flags.isNotBuy;
    row.isOpenInMission = flags.isOpenInMission;

    // Child 0: the select button, which shows the icon.
    RoadUi::ActionButton(scene, &cell, "btnSelect", RectSpec::Centered(0, 42, 130, 100), "",
                         ItemCatalogue::IconSprite(category, index), std::move(actions.select));
    row.txt_Price = RoadUi::Label(scene, &cell, "txt_Price", RectSpec::Centered(0, -20, 140, 26), "", 22).ref<plat::Text>();
    // Without a video action the progress and video references of the row stay unset, so code that
    // uses them must check first.
    if (actions.video) {
        RoadUi::Picture(scene, &cell, "imgProcessBg", RectSpec::Centered(0, -44, 124, 14), "", {0, 0, 0, 0.5f});
        plat::Image& fill = RoadUi::Picture(scene, &cell, "imgProcess", RectSpec::Centered(0, -44, 124, 14), "", {0.3f, 0.85f, 0.4f, 1});
        fill.type = plat::Image::Type::Filled;
        fill.fillAmount = 0;
        row.imgProcess = fill.ref<plat::Image>();
        row.txtProcess = RoadUi::Label(scene, &cell, "txtProcess", RectSpec::Centered(0, -44, 124, 18), "", 14).ref<plat::Text>();
    }
    // Two 68-wide buttons at -37 and 37 leave a gap of 6 between them; without a video button this
    // one sits in the middle. It gets no action here because its listener needs the row, and is
    // added below.
    row.btnBuy = RoadUi::ActionButton(scene, &cell, "btnBuy", RectSpec::Centered(actions.video ? -37 : 0, -78, 68, 40), "BUY",
                                      "btn_buy", {}, 18)
                     .ref<plat::Button>();
    if (actions.buy) {
        // The listener holds a reference that it resolves at each click, so a click after the row
        // is gone does nothing.
        plat::Ref<ItemShop> self = row.ref<ItemShop>();
        row.btnBuy->onClick.AddListener([self, buy = std::move(actions.buy)] {
            if (ItemShop* r = self.get()) buy(r);
        });
    }
    // This must stay the last use of actions.video, since the move below hands it over and the
    // tests above rely on it.
    if (actions.video) {
        plat::Button& video = RoadUi::ActionButton(scene, &cell, "btnVideo", RectSpec::Centered(37, -78, 68, 40), "", "btn_video",
                                                   std::move(actions.video), 14);
        row.btnVideo = video.ref<plat::Button>();
        row.txtTimesVideo =
            RoadUi::Label(scene, &video.gameObject(), "txtTimesVideo", RectSpec::Stretch(), "", 14).ref<plat::Text>();
    }
    return row;
}

} // namespace ItemRows
