#pragma once
// The rows of the shop screens' item lists, built the same way on the costume shop and the gun
// screen: a scroll list (a masked viewport whose content holds a grid of cells), and in each cell
// an ItemShop row whose first child is its select button showing the item's icon, then the price,
// the video progress bar, the buy button and, for items with unlock videos, the video button.
#include <functional>
#include <string>

#include "platform/ui/ui_builders.hpp"
#include "shop/item_catalogue.hpp"

namespace plat {
class GameObject;
class Scene;
} // namespace plat

class ItemShop;

namespace ItemRows {

struct List {
    plat::GameObject* root = nullptr;    // the viewport (masked, scrolls vertically)
    plat::GameObject* content = nullptr; // the grid of cells
    int columns = 1;
};

struct Actions {
    std::function<void()> select;
    std::function<void(ItemShop*)> buy; // called with the row
    std::function<void()> video;        // empty: the row has no video button
};

// A hidden list of `rows` cells in `columns` columns under `parent`.
List BuildList(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const plat::ui::RectSpec& place,
               int rows, int columns);
// The row of item `index` in cell `index` of the list, with its flags from the shop content.
ItemShop& BuildRow(plat::Scene& scene, const List& list, ItemCategory category, int index, Actions actions);

} // namespace ItemRows
