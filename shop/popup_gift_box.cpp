/*
 * Shows the rewards of a tenfold opening in a grid of cells and lets the player dress the items
 * won. ShowRow fills and grows one cell; a tap on its button goes through EquipItem to CheckEquip,
 * which writes the choice to the config store. The equip label doubles as the row's state, so
 * Close has to put it back before the cells are used again.
 */
#include "shop/popup_gift_box.hpp"

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"
#include "shop/open_box_control.hpp"

namespace {
using namespace BoxContent;
constexpr int kColumns = 5;
} // namespace

// The label text is the only record that the row is already dressed: once it reads kEquipped,
// further taps end here with no sound and no store write.
void ItemGiftBox::EquipItem() {
    if (const plat::Text* label = txtEquip.get(); label && label->text == kEquipped) return;
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->WeaponSelect);
    CheckEquip();
    RoadUi::SetText(txtEquip, kEquipped);
}

void ItemGiftBox::CheckEquip() {
    ConfigManager* store = ConfigManager::instance;
    // The box item kind is mapped to a catalogue category; a kind without one leaves the store as
    // it is.
    const std::optional<ItemCategory> category = CategoryOfBoxItemKind(idCustome);
    if (store && category) ItemCatalogue::SetEquipped(*store, *category, idData);
}

void PopupGiftBox::CloseBtn() {
    RoadUi::PlayClick();
    Close();
}

void PopupGiftBox::Close() {
    for (const auto& item : lstItems) {
        ItemGiftBox* row = item.get();
        if (!row) continue;
        // The cell may still be growing; its old tween has to end first, or two would drive the
        // same scale.
        plat::Tweens::Kill(row->gameObject());
        plat::DOScale(row->gameObject().transform(), 0.f, kRowResetSeconds);
        // ShowRow does not touch this label, so without the reset a new item would read as already
        // equipped and ignore taps.
        RoadUi::SetText(row->txtEquip, kEquipNow);
        RoadUi::SetText(row->txtAmount, "");
    }
    RoadUi::SetObjectShown(btnClose, false);
    PopupBase::Close();
}

void PopupGiftBox::ShowRow(int k, const BoxReward& reward) {
    if (k < 0 || static_cast<size_t>(k) >= lstItems.size()) return;
    ItemGiftBox* row = lstItems[static_cast<size_t>(k)].get();
    if (!row) return;
    plat::Tweens::Kill(row->gameObject());
    plat::DOScale(row->gameObject().transform(), 1.f, kRowScaleSeconds);
    plat::Image* icon = row->imgIcon.get();
    // An index outside 0 to 2 falls back to the first sprite: 1 stays 1, while 3 and -1 give 0.
    const auto sprite = [](const std::array<std::string, 3>& sprites, int i) { return sprites[static_cast<size_t>(i < 0 || i > 2 ? 0 : i)]; };
    const bool item = reward.boxItemKind >= 0;
    // Only items get the button. The kind is tested first, then the costume flag, and what is left
    // is gems or coins, so a reward with boxItemKind set is shown as an item whatever its other
    // fields hold.
    RoadUi::SetObjectShown(row->btnEquip, item);
    if (item) {
        // EquipItem works from these two when the button is tapped. Other rewards leave them
        // unchanged, as their button is hidden.
        row->idCustome = reward.boxItemKind;
        row->idData = reward.itemIndex;
        const std::optional<ItemCategory> category = CategoryOfBoxItemKind(reward.boxItemKind);
        if (icon && category) icon->sprite = ItemCatalogue::IconSprite(*category, reward.itemIndex);
        RoadUi::SetText(row->txtAmount, "");
    } else if (reward.costume) {
        if (icon) icon->sprite = ItemCatalogue::IconSprite(ItemCategory::FullCostume, kBoxCostume);
        RoadUi::SetText(row->txtAmount, "");
    } else {
        const bool gems = reward.rewardClass == kClassGems;
        if (icon) icon->sprite = sprite(gems ? lstSprGiftGem : lstSprGiftCoin, reward.sprite);
        RoadUi::SetText(row->txtAmount, "+" + std::to_string(gems ? reward.gems : reward.coins));
    }
}

PopupGiftBox& PopupGiftBox::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "PopupGiftBox", ScreenContent::kPopupDimmer);
    PopupGiftBox& popup = root.AddComponent<PopupGiftBox>();
    plat::Ref<PopupGiftBox> self = popup.ref<PopupGiftBox>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 900, 560), "panel_popup", ScreenContent::kPopupPanel).gameObject();
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 235, 600, 56), "YOUR REWARDS", 38, {1, 0.85f, 0.3f, 1}).bold = true;
    constexpr float kCellW = 164, kCellH = 200;
    for (int k = 0; k < kOpeningsInTenfold; ++k) {
        // Columns are counted from the middle one: k = 0 gives x = -328, and k = 7 is column 2 of
        // the lower row, at x = 0 and y = -115.
        const float x = (static_cast<float>(k % kColumns) - 2) * kCellW;
        const float y = k < kColumns ? 95 : -115;
        plat::GameObject& cell =
            RoadUi::Picture(scene, &panel, "item" + std::to_string(k), RectSpec::Centered(x, y, kCellW - 12, kCellH - 12), "gift_cell",
                            {0.1f, 0.13f, 0.2f, 1})
                .gameObject();
        ItemGiftBox& row = cell.AddComponent<ItemGiftBox>();
        row.imgIcon = RoadUi::Picture(scene, &cell, "imgIcon", RectSpec::Centered(0, 30, 96, 96), "").ref<plat::Image>();
        row.txtAmount = RoadUi::Label(scene, &cell, "txtAmount", RectSpec::Centered(0, -36, 140, 36), "", 26).ref<plat::Text>();
        plat::Button& equip = RoadUi::ActionButton(scene, &cell, "btnEquip", RectSpec::Centered(0, -62, 136, 44), kEquipNow, "btn_equip",
                                                   RoadUi::Bind(row.ref<ItemGiftBox>(), [](ItemGiftBox& r) { r.EquipItem(); }), 18);
        if (plat::Text* label = equip.gameObject().GetComponentInChildren<plat::Text>(true)) row.txtEquip = label->ref<plat::Text>();
        equip.gameObject().SetActive(false);
        row.btnEquip = equip.ref<plat::Button>();
        // Zero width and height keep the empty cell out of sight until ShowRow grows it.
        cell.transform().localScale = {0, 0, 1};
        popup.lstItems.push_back(row.ref<ItemGiftBox>());
    }
    plat::Button& close = RoadUi::ActionButton(scene, &panel, "btnClose", RectSpec::Centered(0, -245, 220, 60), "OK", "btn_ok",
                                               RoadUi::Bind(self, [](PopupGiftBox& p) { p.CloseBtn(); }));
    close.gameObject().SetActive(false);
    popup.btnClose = close.ref<plat::Button>();
    return popup;
}
