#pragma once
// The reward popup of a tenfold box opening: ten rows, filled one by one as the opening shows
// its rewards (grown from scale 0), with an equip button on the rows that won a new item. The
// close button appears with the tenth row; closing empties every row again.
#include <array>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/popup_base.hpp"
#include "shop/box_content.hpp"

namespace plat {
class Button;
class Image;
class Scene;
class Text;
} // namespace plat

struct BoxReward;

// One reward row: its icon, amount and equip button.
class ItemGiftBox : public plat::Behaviour {
public:
    int idCustome = -1; // the box item kind of the item won
    int idData = 0;     // its item index
    plat::Ref<plat::Image> imgIcon;
    plat::Ref<plat::Text> txtAmount;
    plat::Ref<plat::Button> btnEquip;
    plat::Ref<plat::Text> txtEquip;

    // Dresses the item once: "Equipped" afterwards.
    void EquipItem();
    // The equipped value of the row's kind becomes the row's item (other kinds: nothing).
    void CheckEquip();
};

class PopupGiftBox : public PopupBase {
public:
    std::vector<plat::Ref<ItemGiftBox>> lstItems;
    std::array<std::string, 3> lstSprGiftCoin = BoxContent::kSprGiftCoin;
    std::array<std::string, 3> lstSprGiftGem = BoxContent::kSprGiftGem;
    plat::Ref<plat::Button> btnClose;

    void Open() override { PopupBase::Open(); }
    // The close button: click, then Close.
    void CloseBtn();
    // Every row empty and shrunk, labels back to "Equip Now", the close button hidden.
    void Close() override;
    // Row `k` shows `reward` and grows to full size.
    void ShowRow(int k, const BoxReward& reward);

    static PopupGiftBox& Build(plat::Scene& scene, plat::GameObject* parent);
};
