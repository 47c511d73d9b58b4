#pragma once
// The buy popup (a form, one instance for both shop screens): it shows one row's item with its
// price and offers the purchase, or, for rows that are not sold, the ways to win them (packs,
// boxes, special missions). The caller sets `itemShop`, shows the buy button of its screen
// (`btnBuyInShop` or `btnBuyInSelectGun`) and opens it; Close hides every optional button again.
// The row stays set after Close: the try-a-gun match reads it when it hands the player back.
//
// It also starts a try-a-gun match once the try video completes (OnClickTry); the try button
// itself is never shown.
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class FormSelectGun;
class FormShop;
class ItemShop;

class PopupBuyCostume : public FormBase {
public:
    plat::Ref<ItemShop> itemShop; // the row shown (set before Open)
    plat::Ref<plat::Image> imgItem;
    plat::Ref<plat::Image> imgCostGem, imgCostCoin;
    plat::Ref<plat::Text> txtCost;
    plat::Ref<FormShop> formShop;
    plat::Ref<FormSelectGun> formSelectGun;
    plat::Ref<plat::Button> btnBuyInShop, btnBuyInSelectGun;
    plat::Ref<plat::Button> btnPack, btnCancel, btOpenBox, btnOpenMission, btnTry, btnX;
    plat::Ref<plat::Text> txtInfor;
    plat::Ref<plat::GameObject> objLoadingTry; // cover while a try-a-gun match starts


    void OnOpen() override;
    void OnClose() override;
    // A screen's buy operation: the row, that screen's buy button shown, then Open.
    void ShowRow(ItemShop* row, plat::Button* buyButton);

    void OnClickBuy();
    void OnClickBuyInSelectGun();
    void OnClickClose();
    void OnClickOpenPack();
    void OnClickOpenBox();
    void OnClickOpenMission();
    // Asks for the try video (reward id 7).
    void WatchVideoToTry();
    // The grant of the try video: starts the try-a-gun match with the row's gun.
    void OnClickTry();

    static PopupBuyCostume& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    // Closes the shop screens that are open; returns the time the closing one takes.
    float CloseShopScreens();
    plat::Routine TryRoutine();
};
