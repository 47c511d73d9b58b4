/*
 * Opens the purchase popup together with its item icon and starts a timer that closes it again
 * after kBuySuccessSeconds. Open and Close keep the icon in step with the popup.
 */
#include "shop/popup_buy_success.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/popup_layout.hpp"
#include "screens/road_ui.hpp"
#include "shop/shop_content.hpp"

void PopupBuySuccess::Open() {
    if (plat::GameObject* shown = obj_BuyItem.get()) shown->SetActive(true);
    PopupBase::Open();
    // Started last, so the wait counts from a popup that is already open.
    StartCoroutine(CloseLater());
}

void PopupBuySuccess::Close() {
    if (plat::GameObject* shown = obj_BuyItem.get()) shown->SetActive(false);
    PopupBase::Close();
}

// The wait runs as a coroutine, so Open returns without waiting for it.
plat::Routine PopupBuySuccess::CloseLater() {
    co_await plat::Wait(ShopContent::kBuySuccessSeconds);
    Close();
}

PopupBuySuccess& PopupBuySuccess::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, "PopupBuySuccess", {520, 320}, "OK");
    PopupBuySuccess& popup = frame.root->AddComponent<PopupBuySuccess>();
    PopupLayout::Bind(popup, frame);
    plat::Image& item = RoadUi::Picture(scene, frame.panel, "obj_BuyItem", RectSpec::Centered(0, 70, 110, 110), "icon_star",
                                        {1, 0.85f, 0.3f, 1});
    // Starts hidden because Open is what turns it on.
    item.gameObject().SetActive(false);
    popup.obj_BuyItem = item.gameObject().ref();
    RoadUi::Label(scene, frame.panel, "txtInfor", RectSpec::Centered(0, -20, 480, 60), ShopContent::kBuySuccess, 34).bold = true;
    return popup;
}
