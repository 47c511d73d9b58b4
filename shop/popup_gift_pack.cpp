/*
 * Shows the four gifts of a bought pack and can dress the player in them at once. Open grows the
 * cells from scale 0 and reveals the buttons after a delay. EquipNow stores the pack's outfit,
 * then closes screens according to where the pack was opened from. Close shrinks the cells and
 * hides the buttons, which the next Open needs for its animation.
 */
#include "shop/popup_gift_pack.hpp"

#include "core/config_manager.hpp"
#include "match/preview_dressing.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/shop_coin_content.hpp"
#include "platform/store/preference_store.hpp"

namespace SC = ShopCoinContent;

namespace {
using RoadUi::SetObjectShown;
constexpr int kFormMenu = 1;
} // namespace

void PopupGiftPack::Open() {
    PopupBase::Open();
    for (const auto& row : lstScaleIn)
        if (plat::RectTransform* r = row.get()) {
            // Ends a tween still running on the cell, so that two do not drive its scale at once.
            plat::Tweens::Kill(r->gameObject());
            plat::DOScale(r->transform(), 1.0f, SC::kGiftScaleIn).SetEase(plat::Ease::Linear);
        }
    // Only the fourth cell depends on the pack; the others keep the sprites Build gave them. With
    // no pack form, or an idPack outside its list, the fourth keeps its sprite too.
    if (lstImgItems.size() > 3)
        if (plat::Image* final = lstImgItems[3].get())
            if (const FormPack* pack = Screens::Find<FormPack>(scene());
                pack && pack->idPack >= 0 && static_cast<size_t>(pack->idPack) < pack->lstSpriGiftFinal.size())
                final->sprite = pack->lstSpriGiftFinal[static_cast<size_t>(pack->idPack)];
    StartCoroutine(ShowButtonsLater());
}

plat::Routine PopupGiftPack::ShowButtonsLater() {
    co_await plat::Wait(SC::kGiftButtonsAfter);
    SetObjectShown(btnEquip, true);
    SetObjectShown(btnX, true);
}

// A pack without a full costume changes only the hair. Otherwise all eight costume parts are
// written, with 0 for a part the costume lacks, so nothing of the old outfit stays on. A costume
// with shirt 4 and trousers 2 alone stores 4, 2 and six zeros. An unknown pack changes nothing.
void PopupGiftPack::Equip(int pack) {
    const plat::PlayerPrefs::Batch batch; // the whole pack is worn or none of it
    ConfigManager* store = configManager.get() ? configManager.get() : ConfigManager::instance;
    const SC::BundlePack* entry = SC::BundleAt(pack);
    if (!store || !entry) return;
    const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(entry->fullCostume);
    if (!costume) {
        store->SetIdHair(entry->hair);
        return;
    }
    store->SetIdShirt(costume->shirt.value_or(0));
    store->SetIdTrous(costume->trousers.value_or(0));
    store->SetIdHair(costume->hair.value_or(0));
    store->SetIdShoes(costume->shoes.value_or(0));
    store->SetIdFace(0);
    store->SetIdGlass(0);
    store->SetIdHat(0);
    store->SetIdAcc(0);
}

void PopupGiftPack::EquipNow() {
    FormPack* pack = Screens::Find<FormPack>(scene());
    // Comes first because the menu preview below is dressed from the stored ids. Without a pack
    // form, pack 0 is used.
    Equip(pack ? pack->idPack : 0);
    RoadUi::PlayClick();
    FormGameOver* result = Screens::Find<FormGameOver>(scene());
    FormShopCoin* coinStore = Screens::Find<FormShopCoin>(scene());
    // Both answers are taken before any screen closes, since closing may change the isOpened flags
    // they read. An open result screen wins over the revive offer.
    const bool overResult = result && result->isOpened;
    const bool overRevive = coinStore && coinStore->isOpened && coinStore->isShowBgShop;
    if (pack) pack->Close();
    if (overResult) {
        result->BackMenu(); // leaves the match as the result screen's menu button does
    } else if (overRevive) {
        coinStore->Close(); // back to the revive offer, whose count-down runs on
    } else {
        // The wait stays 0 unless the coin store has to move out before the menu opens.
        float wait = 0;
        if (coinStore && coinStore->isOpened) {
            coinStore->Close();
            wait = coinStore->timeMoveOut;
        }
        FormMenu* menu = Screens::Find<FormMenu>(scene());
        // A menu that is already open is not reopened, so its character is dressed again here to
        // show the new outfit.
        if (menu && menu->isOpened) {
            const ConfigManager* store = configManager.get() ? configManager.get() : ConfigManager::instance;
            if (CharacterItem* preview = menu->charItem.get(); preview && store) DressClothesFromStore(*preview, *store);
        } else if (GameManager* hub = Screens::Hub(scene())) {
            hub->IEDelayStart(wait, kFormMenu);
        }
    }
    Close();
}

// Closes the pack form as well, but leaves the worn outfit as it was. The click sound comes from
// Close.
void PopupGiftPack::CloseBtn() {
    if (FormPack* pack = Screens::Find<FormPack>(scene())) pack->Close();
    Close();
}

void PopupGiftPack::Close() {
    for (const auto& row : lstScaleIn)
        if (plat::RectTransform* r = row.get()) {
            // The tween is stopped before the scale is reset; one still running would grow the
            // cell again.
            plat::Tweens::Kill(r->gameObject());
            r->transform().localScale = {0, 0, 0};
        }
    SetObjectShown(btnEquip, false);
    SetObjectShown(btnX, false);
    RoadUi::PlayClick();
    PopupBase::Close();
}

PopupGiftPack& PopupGiftPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "PopupGiftPack", ScreenContent::kPopupDimmer);
    PopupGiftPack& popup = root.AddComponent<PopupGiftPack>();
    plat::Ref<PopupGiftPack> self = popup.ref<PopupGiftPack>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 800, 480), "panel_popup", ScreenContent::kPopupPanel).gameObject();
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 190, 700, 56), "YOU RECEIVED", 38, {1, 0.85f, 0.3f, 1}).bold = true;
    // The cells sit at -285, -95, 95 and 285, so at 170 wide they leave gaps of 20 and end at 370
    // on either side, inside the panel's 400. Each pass adds one entry to all three lists, so an
    // index means the same cell in each; Open relies on this for index 3.
    for (int k = 0; k < 4; ++k) {
        plat::GameObject& cell = plat::ui::MakeRect(scene, &panel, "item" + std::to_string(k),
                                                    RectSpec::Centered(-285.0f + 190.0f * static_cast<float>(k), 30, 170, 200));
        // Starts at zero so that the first Open has something to grow, as Close arranges for later
        // ones.
        cell.transform().localScale = {0, 0, 0};
        popup.lstScaleIn.push_back(cell.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
        popup.lstImgItems.push_back(RoadUi::Picture(scene, &cell, "imgItem", RectSpec::Centered(0, 25, 120, 120),
                                                    SC::kGiftRowSprites[static_cast<size_t>(k)])
                                        .ref<plat::Image>());
        // The amount labels start empty and Open does not fill them, so their text has to be set
        // from outside through lstTxtItems.
        popup.lstTxtItems.push_back(RoadUi::Label(scene, &cell, "txtItem", RectSpec::Centered(0, -70, 170, 44), "", 30).ref<plat::Text>());
    }
    plat::Button& equip = RoadUi::ActionButton(scene, &panel, "btnEquip", RectSpec::Centered(0, -170, 280, 72), "EQUIP NOW", "btn_equip",
                                               RoadUi::Bind(self, [](PopupGiftPack& p) { p.EquipNow(); }), 28);
    // Both buttons start hidden, and ShowButtonsLater reveals them, so the player sees the gifts
    // before being able to leave by them.
    equip.gameObject().SetActive(false);
    popup.btnEquip = equip.ref<plat::Button>();
    plat::Button& close = RoadUi::ActionButton(scene, &panel, "btnX", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                                               RoadUi::Bind(self, [](PopupGiftPack& p) { p.CloseBtn(); }));
    close.gameObject().SetActive(false);
    popup.btnX = close.ref<plat::Button>();
    return popup;
}
