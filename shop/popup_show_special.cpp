/*
 * Shows one special costume by name and dressed figure and, for a claim, marks its items as owned
 * and offers to wear them. Open reads `id` and `isOpenSuccess`, so both must be set before it
 * runs. A claim records ownership first, then hides the close button and starts the timed sequence
 * that brings the buttons in. Close puts the figures, buttons, caption and title back to the
 * preview look; Open relies on this, as it changes the buttons and title only for a claim.
 */
#include "shop/popup_show_special.hpp"

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "platform/store/preference_store.hpp"

namespace {

using RoadUi::SetObjectShown;
using RoadUi::SetText;
// Sets the owned flag to 1, so owning an item twice changes nothing. An index outside the list is
// logged and skipped, and the list never grows to fit it.
void Own(std::vector<int>& flags, int index) {
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = 1;
    else plat::Log::Warning("special costume: item ", index, " is outside its list");
}
bool Known(int id) { return id >= 0 && id < SpecialCostumes::kCount; }

} // namespace

void PopupShowSpecial::OwnCostume(DataScriptable& data, int id) {
    if (!Known(id)) return;
    const SpecialCostumes::Costume& c = SpecialCostumes::kTable[static_cast<size_t>(id)];
    // Gun 0 in the table means that the costume brings no gun to own. Costume 2, for example,
    // flags gun 16, glasses 30, shirt 37, trousers 32, shoes 35 and full costume 3 + 2 = 5.
    if (c.gun != 0) Own(data.id_CheckedGun, c.gun);
    Own(data.lst_IdCheckGlass, c.glass);
    Own(data.lst_IdCheckShirt, c.shirt);
    Own(data.lst_IdCheckTrous, c.trous);
    Own(data.lst_IdCheckShoes, c.shoes);
    Own(data.lst_IdCheckFullCostume, SpecialCostumes::kFirstFullCostume + id);
    data.SetData();
}

void PopupShowSpecial::Open() {
    const plat::PlayerPrefs::Batch batch; // the claim and the costume it gives are saved together
    PopupBase::Open();
    if (Known(id)) {
        SetText(txtName, SpecialCostumes::kTable[static_cast<size_t>(id)].name);
        if (static_cast<size_t>(id) < lstChar.size())
            if (plat::GameObject* figure = lstChar[static_cast<size_t>(id)].get()) {
                figure->SetActive(true);
                // The figure dressed in the costume, as the shop's preview shows it.
                if (auto* dressed = figure->GetComponent<CharacterItem>()) dressed->ChangeFullCostume(SpecialCostumes::kFirstFullCostume + id);
            }
    }
    // A preview ends here, with the close button shown and the equip button hidden, as Build or
    // the last Close left them.
    if (!isOpenSuccess) return;
    if (GameManager* hub = GameManager::instance; hub && hub->dataItem) OwnCostume(*hub->dataItem, id);
    SetObjectShown(btnX, false);
    SetObjectShown(txtTitle, true);
    StartCoroutine(ClaimSequence());
}

// The waits add up: equip shows 1 s after the start and close at 2 s.
plat::Routine PopupShowSpecial::ClaimSequence() {
    co_await plat::Wait(SpecialCostumes::kEquipDelay);
    SetObjectShown(btnEquip, true);
    co_await plat::Wait(SpecialCostumes::kCloseDelay);
    SetObjectShown(btnX, true);
}

void PopupShowSpecial::EquipItem() {
    const plat::PlayerPrefs::Batch batch; // the whole costume is worn or none of it
    ConfigManager* store = ConfigManager::instance;
    if (!Known(id) || !store) return;
    const SpecialCostumes::Costume& c = SpecialCostumes::kTable[static_cast<size_t>(id)];
    idGlass = c.glass;
    idShirt = c.shirt;
    idTrous = c.trous;
    idShoes = c.shoes;
    // Unlike in OwnCostume, gun 0 is not skipped: costumes 0 and 1 put gun 0 in the player's hand
    // in place of the one worn before.
    store->SetIdGun(c.gun);
    store->SetIdShoes(idShoes);
    store->SetIdShirt(idShirt);
    store->SetIdTrous(idTrous);
    store->SetIdGlass(idGlass);
    store->SetIdHat(0);
    store->SetIdFace(0);
    store->SetIdHair(0);
    store->SetIdAcc(0);
    // Only the caption changes; the popup stays open, and another press sets the same ids again.
    SetText(txtEquip, SpecialCostumes::kEquipped);
}

void PopupShowSpecial::Close() {
    // Hides all figures, not just that of `id`, since Open only switches one on and a later
    // opening for another costume would otherwise show two.
    for (const auto& figure : lstChar)
        if (plat::GameObject* f = figure.get()) f->SetActive(false);
    SetObjectShown(btnX, true);
    SetObjectShown(btnEquip, false);
    SetText(txtEquip, SpecialCostumes::kEquip);
    // Without this reset the next preview would run as a claim and own its costume.
    isOpenSuccess = false;
    SetObjectShown(txtTitle, false);
    PopupBase::Close();
}

PopupShowSpecial& PopupShowSpecial::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "PopupShowSpecial", ScreenContent::kPopupDimmer);
    PopupShowSpecial& popup = root.AddComponent<PopupShowSpecial>();
    plat::Ref<PopupShowSpecial> self = popup.ref<PopupShowSpecial>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 680, 480), "panel_popup", ScreenContent::kPopupPanel).gameObject();
    popup.txtTitle = RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 200, 600, 50), "NEW SPECIAL COSTUME!", 34).ref<plat::Text>();
    popup.txtTitle->gameObject().SetActive(false);
    popup.txtName = RoadUi::Label(scene, &panel, "txtName", RectSpec::Centered(0, 150, 600, 50), "", 32).ref<plat::Text>();
    // The figures are added in table order, because Open uses `id` as the index into both lstChar
    // and kTable.
    for (int i = 0; i < SpecialCostumes::kCount; ++i) {
        // The figure's feet near the panel's middle, under the costume's name.
        plat::GameObject& figure = plat::ui::MakeRect(scene, &panel, "char" + std::to_string(i), {{0, -115}, {10, 10}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}});
        figure.AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName).scale = 1.3f;
        figure.AddComponent<CharacterItem>();
        figure.SetActive(false);
        popup.lstChar.push_back(figure.ref());
    }
    // The button covers y -215 to -145, which leaves 30 units below the figures' feet at -115.
    plat::Button& equip = RoadUi::ActionButton(scene, &panel, "btnEquip", RectSpec::Centered(0, -180, 260, 70), SpecialCostumes::kEquip,
                                               "btn_equip", RoadUi::Bind(self, [](PopupShowSpecial& p) { p.EquipItem(); }), 26);
    // EquipItem and Close rewrite this caption, so its reference is kept apart from the button's.
    if (plat::Text* label = equip.gameObject().GetComponentInChildren<plat::Text>(true)) popup.txtEquip = label->ref<plat::Text>();
    equip.gameObject().SetActive(false);
    popup.btnEquip = equip.ref<plat::Button>();
    popup.btnX = RoadUi::ActionButton(scene, &panel, "btnX", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                                      RoadUi::Bind(self, [](PopupShowSpecial& p) { p.Close(); }))
                     .ref<plat::Button>();
    return popup;
}
