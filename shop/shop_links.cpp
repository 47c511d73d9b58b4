/*
 * Finds the shop screens and popups in the scene by type and stores handles to them in each
 * other's fields, so that a purchase can pass from screen to popup and back. Each target is tested
 * before it is written to, so a scene that holds just some of them still gets the links among
 * those. The box objects come last, because they need the gift popup both as a link and as a new
 * parent for their counter.
 */
#include "shop/shop_links.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/open_box_control.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_gift_box.hpp"
#include "shop/popup_show_notify.hpp"

namespace {
// A type the scene does not hold gives an empty handle, so the links can be assigned unchecked and
// tested where they are used.
template <class T> plat::Ref<T> Handle(const plat::Scene& scene) {
    T* found = scene.find<T>();
    return found ? found->template ref<T>() : plat::Ref<T>();
}
} // namespace

void LinkShopScreens(plat::Scene& scene) {
    const plat::Ref<FormShop> shop = Handle<FormShop>(scene);
    const plat::Ref<FormSelectGun> guns = Handle<FormSelectGun>(scene);
    const plat::Ref<PopupBuyCostume> buy = Handle<PopupBuyCostume>(scene);
    const plat::Ref<PopupBuyAll> cart = Handle<PopupBuyAll>(scene);
    const plat::Ref<PopupBuySuccess> success = Handle<PopupBuySuccess>(scene);
    if (FormShop* s = shop.get()) {
        s->popupBuyCostume = buy;
        s->popUpCart = cart;
    }
    if (FormSelectGun* g = guns.get()) {
        g->popUpBuyCostume = buy;
        g->popupBuySuccess = success;
        g->popUpShowNotify = Handle<PopupShowNotify>(scene);
    }
    if (PopupBuyCostume* b = buy.get()) {
        b->formShop = shop;
        b->formSelectGun = guns;
    }
    if (PopupBuyAll* c = cart.get()) {
        c->formShop = shop;
        c->popupBuySuccess = success;
    }
    const plat::Ref<PopupGiftBox> gifts = Handle<PopupGiftBox>(scene);
    if (FormOpenBox* boxes = scene.find<FormOpenBox>())
        for (const auto& box : boxes->lstObjBoxs)
            if (OpenBoxControl* b = box.get()) {
                b->popupGiftBox = gifts;
                // The tenfold counter counts the popup's rows: it is drawn in the popup's layer, in
                // front of its dimmer (and of the opened box beneath), and hides with it.
                if (plat::Text* count = b->txt_Count.get(); count && gifts)
                    count->gameObject().SetParent(&gifts->gameObject());
            }
}
