#pragma once
// The buy-all cart (a form): one slot per item kind for every unowned, buyable selection of the
// costume shop, with coin and gem totals; slots can be removed, and Buy pays both totals at once
// and owns every shown slot's item. It holds the item icon tables and the purchase success popup
// that other screens use too.
//
// Between Open and Close `cost` and `costGem` are the sums of the shown slots' costs by currency.
// A cart with no coin total refuses to buy ("Not anything to buy"), even when it holds gem slots.
// While it is open a blocker beside it takes every tap meant for the shop beneath, so the cart
// always buys what it shows. Cart purchases count toward no achievement.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "shop/item_catalogue.hpp"

namespace plat {
class Image;
class Text;
} // namespace plat

class FormShop;
class PopupBuySuccess;

// One slot of the cart.
class ItemCart : public plat::Behaviour {
public:
    int id = 0; // not used
    plat::Ref<plat::Text> txt_Price;
    bool isActive = false;
    plat::Ref<plat::Image> imgItem;
    std::vector<plat::Ref<plat::Image>> lst_SttPrice; // [0] coin icon, [1] gem icon
    bool isBuybyGem = false;
    int cost = 0; // 0 whenever the slot is hidden

    // Hide the slot only (totals unchanged); nothing.
    void DeleteItem();
    void BuyItem() {}
    void Show(bool shown);
};

class PopupBuyAll : public FormBase {
public:
    // The item icon tables, by item index.
    std::vector<std::string> lst_SprGun = ItemCatalogue::IconTable(ItemCategory::Gun),
                             lst_SprShirt = ItemCatalogue::IconTable(ItemCategory::Shirt),
                             lst_SprTrous = ItemCatalogue::IconTable(ItemCategory::Trousers),
                             lst_SprShoes = ItemCatalogue::IconTable(ItemCategory::Shoes),
                             lst_SprHair = ItemCatalogue::IconTable(ItemCategory::Hair),
                             lst_SprFace = ItemCatalogue::IconTable(ItemCategory::Face),
                             lst_SprAcc = ItemCatalogue::IconTable(ItemCategory::Acc),
                             lst_SprGlass = ItemCatalogue::IconTable(ItemCategory::Glass),
                             lst_SprHat = ItemCatalogue::IconTable(ItemCategory::Hat),
                             lst_SprFullCostume = ItemCatalogue::IconTable(ItemCategory::FullCostume);
    plat::Ref<FormShop> formShop;
    std::vector<plat::Ref<ItemCart>> lstItemCarts; // ten slots by item kind
    plat::Ref<plat::Text> txtCoin, txtGem;        // the gem total's panel is txtGem's parent
    plat::Ref<PopupBuySuccess> popupBuySuccess;
    plat::Ref<plat::GameObject> objBlocker;        // takes the taps meant for the shop while open
    int cost = 0, costGem = 0;


    void OnOpen() override;
    void OnClose() override;
    void CheckItem();
    void CheckChangeSttPrice(ItemCart* item, int idCurrency);
    void CheckPrice();
    void DeleteItem(int slot);
    void Buy();

    // The icon table of a category.
    const std::vector<std::string>& Icons(ItemCategory category) const;
    ItemCart* Slot(int itemKind) const;

    static PopupBuyAll& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void FillSlot(ItemCategory category, int index);
    void ShowGemPanel(bool shown);
};
