/*
 * Tells the player that coins or gems ran short and leads them to a place to get more. Show puts
 * the currency on the scene's popup and opens it; the player then leaves through GoToShop or
 * GotoFree, or simply closes it. Both of those ways out raise isNext before calling Close, because
 * Close reads that flag to decide whether a waiting revive offer resumes. Close then clears the
 * popup's state, so anything the next screen needs has to be copied out of it first.
 */
#include "shop/popup_not_enough.hpp"

#include "platform/anim/slide_in_out.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_save_me.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_layout.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/shop_content.hpp"
#include "shop/shop_sounds.hpp"

namespace {
// Form numbers as GameManager takes them in IEDelayStart and OpenFormById; they have to agree with
// its numbering.
constexpr int kFormShopCoin = 3, kFormFreeCoin = 4;

void SetShown(plat::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Yields null for an unset reference, which SetShown ignores, so Open and Close still work when a
// widget is not wired up.
template <class T> plat::GameObject* ObjectOf(const plat::Ref<T>& ref) { return ref ? &ref->gameObject() : nullptr; }

// The shop's buy popup, closed when the player leaves for more currency.
void CloseBuyPopup(const plat::Scene& scene) {
    if (PopupBuyCostume* popup = Screens::Find<PopupBuyCostume>(scene); popup && popup->isOpened) popup->Close();
}
} // namespace

// The sound comes first, so a shortage is heard even in a scene that has no such popup. The fields
// are set before Open because Open picks the title from id.
void PopupNotEnough::Show(const plat::Scene& scene, int currency, bool overRound) {
    ShopSounds::PlayNotEnough();
    PopupNotEnough* popup = Screens::Find<PopupNotEnough>(scene);
    if (!popup) return;
    popup->id = currency;
    if (overRound) popup->isShowShopInGame = true;
    popup->Open();
}

void PopupNotEnough::Open() {
    PopupBase::Open();
    // Any other id leaves the title untouched, which after a Close means empty.
    if (plat::Text* title = txtTitle.get()) {
        if (id == 1) title->text = ShopContent::kNotEnoughGems;
        else if (id == 0) title->text = ShopContent::kNotEnoughCoins;
    }
    // When the free-coins screen is already open, a button leading there has no use, so Cancel
    // takes its place. Close swaps them back for the next opening.
    if (const FormFreeCoin* freeCoin = Screens::Find<FormFreeCoin>(scene()); freeCoin && freeCoin->isOpened) {
        SetShown(ObjectOf(btnCancel), true);
        SetShown(ObjectOf(btnFree), false);
    }
}

void PopupNotEnough::Close() {
    isShowShopInGame = false;
    id = 0;
    SetShown(ObjectOf(imgGem), false);
    SetShown(ObjectOf(imgCoin), false);
    SetShown(ObjectOf(btnCancel), false);
    SetShown(ObjectOf(btnFree), true);
    if (plat::Text* title = txtTitle.get()) title->text = "";
    RoadUi::PlayClick();
    // The revive count-down resumes only when the player stays. isNext must still hold its value
    // here, so it is cleared on the next line and not with the other fields above.
    if (FormSaveMe* revive = Screens::Find<FormSaveMe>(scene()); revive && revive->isOpened && !isNext) revive->isPauseRun = false;
    isNext = false;
    PopupBase::Close();
}

void PopupNotEnough::GoToShop() {
    RoadUi::PlayClick();
    isNext = true;
    CloseBuyPopup(scene());
    // Stays 0 when the costume shop is not open; otherwise the store waits for the shop's move-out
    // time, so the two do not overlap on screen.
    float wait = 0;
    if (FormShop* shop = Screens::Find<FormShop>(scene()); shop && shop->isOpened) {
        shop->Close();
        wait = shop->timeMoveOut;
    }
    // The tab and background choice are handed over before Close resets them. With gems short, id
    // 1 goes into idShop; copied after Close it would be 0, the coins.
    if (FormShopCoin* store = Screens::Find<FormShopCoin>(scene())) {
        store->idBack = 1; // its back button returns to the costume shop
        store->idShop = id;
        if (isShowShopInGame) store->isShowBgShop = true;
    }
    if (GameManager* hub = Screens::Hub(scene())) hub->IEDelayStart(wait, kFormShopCoin);
    Close();
}

void PopupNotEnough::GotoFree() {
    RoadUi::PlayClick();
    isNext = true;
    CloseBuyPopup(scene());
    // Set before the form is opened, so the flag is already in place when the free-coins screen
    // starts.
    if (FormFreeCoin* freeCoin = Screens::Find<FormFreeCoin>(scene())) freeCoin->isShowInGame = true;
    if (GameManager* hub = Screens::Hub(scene())) hub->OpenFormById(kFormFreeCoin);
    Close();
}

PopupNotEnough& PopupNotEnough::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, "PopupNotEnough", {640, 380}, "GET MORE");
    PopupNotEnough& popup = frame.root->AddComponent<PopupNotEnough>();
    popup.geAmin = frame.panel->GetComponent<plat::SlideInOut>()->ref<plat::SlideInOut>();
    popup.btnOk = frame.ok->ref<plat::Button>();
    plat::Ref<PopupNotEnough> self = popup.ref<PopupNotEnough>();
    frame.ok->onClick.AddListener(RoadUi::Bind(self, [](PopupNotEnough& p) { p.GoToShop(); }));
    // Moves the OK button left of centre to make room for the second slot, which sits as far to
    // the right at x 130.
    frame.ok->GetComponent<plat::RectTransform>()->anchoredPosition = {-130, 30};

    popup.txtTitle = RoadUi::Label(scene, frame.panel, "txtTitle", RectSpec::Centered(0, 70, 580, 130), "", 32).ref<plat::Text>();
    popup.imgCoin = RoadUi::Picture(scene, frame.panel, "imgCoin", RectSpec::Centered(0, -30, 60, 60), "icon_coin").ref<plat::Image>();
    popup.imgGem = RoadUi::Picture(scene, frame.panel, "imgGem", RectSpec::Centered(0, -30, 60, 60), "icon_gem").ref<plat::Image>();
    // Free and Cancel share this slot, so only one of them may be active at a time.
    const RectSpec secondSlot{{130, 30}, {220, 72}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    popup.btnFree = RoadUi::ActionButton(scene, frame.panel, "btnFree", secondSlot, "FREE COINS", "btn_video",
                                         RoadUi::Bind(self, [](PopupNotEnough& p) { p.GotoFree(); }), 24)
                        .ref<plat::Button>();
    popup.btnCancel = RoadUi::ActionButton(scene, frame.panel, "btnCancel", secondSlot, "CANCEL", "btn_cancel",
                                           RoadUi::Bind(self, [](PopupNotEnough& p) { p.OnClickClose(); }), 24)
                          .ref<plat::Button>();
    RoadUi::ActionButton(scene, frame.panel, "btnX", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(self, [](PopupNotEnough& p) { p.OnClickClose(); }));
    // Starts in the same look that Close leaves behind: pictures and Cancel hidden, Free showing.
    for (plat::GameObject* hidden : {&popup.imgCoin->gameObject(), &popup.imgGem->gameObject(), &popup.btnCancel->gameObject()})
        hidden->SetActive(false);
    return popup;
}
