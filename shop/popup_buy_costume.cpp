/*
 * Presents one shop row and sends the player on to buying it, to another way of winning it, or to
 * a trial match. ShowRow stores the row and opens the popup, and OnOpen then picks texts, icons
 * and buttons from the row's flags. The buy buttons hand the row to the screen that sells it. The
 * pack, box and mission buttons close the shop screens first and let the hub open the next form
 * once they have moved out. Delayed work runs on the hub because this popup closes in the
 * meantime.
 */
#include "screens/screen_lookup.hpp"
#include "shop/popup_buy_costume.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_select_map.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_shop.hpp"
#include "shop/shop_content.hpp"

namespace {
constexpr int kFormMission = 5, kFormSelectPack = 7, kFormOpenBox = 8;
constexpr int kSpecialMissionsTab = 3;
constexpr int kGunItemKind = 0;

// An empty handle is skipped, so callers need not check that a button or icon exists.
template <class T> void Show(const plat::Ref<T>& ref, bool shown) {
    if (T* t = ref.get()) t->gameObject().SetActive(shown);
}
template <class T> bool Shown(const plat::Ref<T>& ref) { return ref && ref->gameObject().activeSelf(); }

// Runs on the hub: the missions screen opens once the shop screens have faded out, then shows
// its special missions (its opening selects the achievements, so the tab comes after it).
plat::Routine OpenSpecialMissions(float wait, plat::Ref<GameManager> hub) {
    co_await plat::Wait(wait);
    // The hub is looked up again after the wait, since it may have gone while the routine slept.
    GameManager* h = hub.get();
    if (!h) co_return;
    h->OpenFormById(kFormMission);
    if (FormMission* missions = Screens::Find<FormMission>(h->scene())) missions->SelectTab(kSpecialMissionsTab);
}
} // namespace


// The cases are applied in layers, and a later one overrides an earlier one. A row with both
// isNotBuy and isOpenInMission first gets the pack button, then has it replaced by the mission
// button, and its text changes likewise. Without a row, only the question and the cancel button
// are set up.
void PopupBuyCostume::OnOpen() {
    ItemShop* row = itemShop.get();
    if (row) {
        if (plat::Image* icon = imgItem.get())
            if (const plat::Image* rowIcon = row->Icon()) icon->sprite = rowIcon->sprite;
        // The price is copied from the row's own label, not worked out again, so popup and row
        // show the same text.
        if (plat::Text* cost = txtCost.get()) cost->text = row->txt_Price ? row->txt_Price->text : "";
    }
    FormBase::OnOpen();
    Show(btnCancel, true);
    Show(btnTry, false);
    const bool gunRow = row && row->idItem == kGunItemKind;
    // Gun rows get the corner close button even when they are for sale; other rows get it only in
    // the branches below.
    if (gunRow) {
        Show(btnX, true);
        Show(btnCancel, true);
    }
    if (plat::Text* info = txtInfor.get()) info->text = ShopContent::kAskBuy;
    if (!row) return;
    if (!row->isNotBuy) {
        Show(imgCostGem, row->isBuybyGem);
        Show(imgCostCoin, !row->isBuybyGem);
    } else {
        if (plat::Text* info = txtInfor.get()) info->text = ShopContent::kBuyPackOrBox;
        Show(btnCancel, false);
        Show(btnBuyInShop, false);
        Show(btnPack, true);
        Show(btnOpenMission, false);
        Show(btOpenBox, true);
        Show(btnX, true);
        Show(imgCostCoin, false);
        if (plat::Text* cost = txtCost.get()) cost->text = "";
    }
    if (row->isOpenInMission) {
        if (plat::Text* info = txtInfor.get()) info->text = ShopContent::kOpenMissionOrBox;
        Show(btnPack, false);
        Show(btnOpenMission, true);
        // The isNotBuy branch may have hidden the cancel button. With the try button hidden above,
        // this brings it back for mission rows.
        if (!Shown(btnTry)) Show(btnCancel, true);
        Show(btOpenBox, !gunRow);
        Show(btnX, true);
        Show(imgCostCoin, false);
        if (plat::Text* cost = txtCost.get()) cost->text = "";
    }
}

// The buy button is shown before Open so that OnOpen has the last word: for a row that is not sold
// it hides btnBuyInShop again. A null row clears the stored one.
void PopupBuyCostume::ShowRow(ItemShop* row, plat::Button* buyButton) {
    itemShop = row ? row->ref<ItemShop>() : plat::Ref<ItemShop>();
    if (buyButton) buyButton->gameObject().SetActive(true);
    Open();
}

// btnCancel and btnTry are not in the list because OnOpen sets both at every opening. The coin
// icon is turned back on because the branches for unsold rows hide it.
void PopupBuyCostume::OnClose() {
    for (const auto* button : {&btnBuyInShop, &btnBuyInSelectGun, &btnPack, &btnOpenMission, &btOpenBox, &btnX})
        Show(*button, false);
    Show(imgCostCoin, true);
    FormBase::OnClose();
}

// No price is checked and nothing is paid here; the shop does the purchase with the row it is
// given. OnClickBuyInSelectGun does the same through the gun screen.
void PopupBuyCostume::OnClickBuy() {
    RoadUi::PlayClick();
    if (FormShop* shop = formShop.get()) shop->BuySingleItemFollowPopup(itemShop.get());
}

void PopupBuyCostume::OnClickBuyInSelectGun() {
    RoadUi::PlayClick();
    if (FormSelectGun* guns = formSelectGun.get()) guns->BuyGunOnPopup(itemShop.get());
}

void PopupBuyCostume::OnClickClose() {
    RoadUi::PlayClick();
    Close();
}

// Gives 0 when neither screen is open, so the next form need not wait. If both are open, the gun
// screen's time is the one returned.
float PopupBuyCostume::CloseShopScreens() {
    float wait = 0;
    if (FormShop* shop = formShop.get(); shop && shop->isOpened) {
        shop->Close();
        wait = shop->timeMoveOut;
    }
    if (FormSelectGun* guns = formSelectGun.get(); guns && guns->isOpened) {
        guns->Close();
        wait = guns->timeMoveOut;
    }
    return wait;
}

// The shop screens are closed first because that yields the wait the hub needs before it opens the
// pack form. The popup itself closes at once, without waiting.
void PopupBuyCostume::OnClickOpenPack() {
    RoadUi::PlayClick();
    const float wait = CloseShopScreens();
    if (GameManager* hub = Screens::Hub(scene())) hub->IEDelayStart(wait, kFormSelectPack);
    Close();
}

void PopupBuyCostume::OnClickOpenBox() {
    RoadUi::PlayClick();
    const float wait = CloseShopScreens();
    if (GameManager* hub = Screens::Hub(scene())) hub->IEDelayStart(wait, kFormOpenBox);
    Close();
}

// Uses its own routine instead of IEDelayStart because a tab has to be selected after the form has
// opened.
void PopupBuyCostume::OnClickOpenMission() {
    RoadUi::PlayClick();
    GameManager* hub = Screens::Hub(scene());
    const float wait = CloseShopScreens();
    if (hub) hub->StartCoroutine(OpenSpecialMissions(wait, hub->ref<GameManager>()));
    Close();
}

// Only asks for the video; the trial starts in OnClickTry. Without the service object nothing
// happens.
void PopupBuyCostume::WatchVideoToTry() {
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(ShopContent::kVideoTryGun);
}

void PopupBuyCostume::OnClickTry() {
    if (GameManager* hub = Screens::Hub(scene())) hub->StartCoroutine(TryRoutine());
}

plat::Routine PopupBuyCostume::TryRoutine() {
    // Runs on the hub: this popup and the shop screens close during it.
    plat::Ref<PopupBuyCostume> self = ref<PopupBuyCostume>();
    co_await plat::Wait(ShopContent::kTryFirstWait);
    // From here on the popup is reached through the handle, not through this, because it may have
    // been destroyed during the wait. Leaving here changes no match setting.
    PopupBuyCostume* popup = self.get();
    GameController* controller = GameController::instance;
    if (!popup || !controller) co_return;
    if (plat::GameObject* cover = popup->objLoadingTry.get()) cover->SetActive(true);
    // idHudTry records which screen the trial came from: 0 for the shop, 1 for the gun screen.
    if (FormShop* shop = popup->formShop.get(); shop && shop->isOpened) {
        shop->Close();
        controller->idHudTry = 0;
    }
    if (FormSelectGun* guns = popup->formSelectGun.get(); guns && guns->isOpened) {
        controller->idHudTry = 1;
        guns->Close();
    }
    const int gun = popup->itemShop ? popup->itemShop->id : 0;
    // The trial mode and gun are set before Play, so that the match starts with them in place.
    // Without a row the gun is 0.
    controller->isModeTry = true;
    controller->idGunTry = gun;
    // Each gun has its own key: for gun 3 the key text is followed by "3", and the value 1 is
    // stored.
    plat::PlayerPrefs::SetInt(ShopContent::keyTryWeapon + std::to_string(gun), 1);
    if (FormSelectMap* map = Screens::Find<FormSelectMap>(popup->scene())) {
        map->SelectMap(RoadContent::kRandomMap);
        map->Play();
    }
    co_await plat::Wait(ShopContent::kTryCoverWait);
    // Looked up again after the second wait, for the same reason as after the first.
    if (PopupBuyCostume* later = self.get()) {
        if (plat::GameObject* cover = later->objLoadingTry.get()) cover->SetActive(false);
        later->Close();
    }
}

PopupBuyCostume& PopupBuyCostume::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "PopupBuyCostume", ScreenContent::kPopupDimmer);
    PopupBuyCostume& popup = root.AddComponent<PopupBuyCostume>();
    plat::Ref<PopupBuyCostume> self = popup.ref<PopupBuyCostume>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 680, 440), "panel_popup", ScreenContent::kPopupPanel)
            .gameObject();
    popup.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("PopupBuyCostume")).ref<plat::SlideInOut>());

    popup.imgItem = RoadUi::Picture(scene, &panel, "imgItem", RectSpec::Centered(0, 110, 130, 130), "").ref<plat::Image>();
    popup.txtInfor = RoadUi::Label(scene, &panel, "txtInfor", RectSpec::Centered(0, 0, 620, 80), ShopContent::kAskBuy, 30)
                         .ref<plat::Text>();
    // The coin and gem icons share one spot, so only one may show. Gem starts hidden, and OnOpen
    // chooses for each row that is for sale.
    popup.imgCostCoin = RoadUi::Picture(scene, &panel, "imgCostCoin", RectSpec::Centered(-70, -62, 40, 40), "icon_coin").ref<plat::Image>();
    popup.imgCostGem = RoadUi::Picture(scene, &panel, "imgCostGem", RectSpec::Centered(-70, -62, 40, 40), "icon_gem").ref<plat::Image>();
    popup.imgCostGem->gameObject().SetActive(false);
    popup.txtCost = RoadUi::Label(scene, &panel, "txtCost", RectSpec::Centered(30, -62, 160, 44), "", 32).ref<plat::Text>();

    // Four slots along the bottom: buy, pack or missions, box, cancel; the close button in the corner.
    auto slot = [](int k) { return RectSpec{{-234.0f + 156.0f * static_cast<float>(k), 24}, {146, 64}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; };
    auto button = [&](const std::string& name, int k, const std::string& label, auto action) {
        plat::Button& b = RoadUi::ActionButton(scene, &panel, name, slot(k), label, "btn_" + name, RoadUi::Bind(self, action), 22);
        b.gameObject().SetActive(false);
        return b.ref<plat::Button>();
    };
    // Slots 0 to 3 are centred at -234, -78, 78 and 234, with gaps of 10 between the 146-wide
    // buttons. Buttons given the same slot cover each other, so only one of them may show: the two
    // buy buttons, packs and missions, or boxes and try.
    popup.btnBuyInShop = button("btnBuyInShop", 0, "BUY", [](PopupBuyCostume& p) { p.OnClickBuy(); });
    popup.btnBuyInSelectGun = button("btnBuyInSelectGun", 0, "BUY", [](PopupBuyCostume& p) { p.OnClickBuyInSelectGun(); });
    popup.btnPack = button("btnPack", 1, "PACKS", [](PopupBuyCostume& p) { p.OnClickOpenPack(); });
    popup.btnOpenMission = button("btnOpenMission", 1, "MISSIONS", [](PopupBuyCostume& p) { p.OnClickOpenMission(); });
    popup.btOpenBox = button("btOpenBox", 2, "BOXES", [](PopupBuyCostume& p) { p.OnClickOpenBox(); });
    popup.btnCancel = button("btnCancel", 3, "CANCEL", [](PopupBuyCostume& p) { p.OnClickClose(); });
    popup.btnTry = button("btnTry", 2, "TRY", [](PopupBuyCostume& p) { p.WatchVideoToTry(); });
    plat::Button& close = RoadUi::ActionButton(scene, &panel, "btnX", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X",
                                               "btn_close", RoadUi::Bind(self, [](PopupBuyCostume& p) { p.OnClickClose(); }));
    close.gameObject().SetActive(false);
    popup.btnX = close.ref<plat::Button>();

    // The cover sits beside the popup so that it can show while the popup is hidden.
    plat::Image& cover = plat::ui::MakeImage(scene, parent, "objLoadingTry", RectSpec::Stretch(), "", plat::Color{0, 0, 0, 0.8f});
    cover.gameObject().SetActive(false);
    popup.objLoadingTry = cover.gameObject().ref();
    return popup;
}
