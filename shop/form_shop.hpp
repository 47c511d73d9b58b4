#pragma once
// The costume and gun shop (form id 2): ten tabs of item rows beside a dressed preview. Tapping a
// row selects the item: the preview wears it, the selection frame sits on the row, and an unowned
// item that can be bought raises its category's to-buy flag; the count of raised flags is shown.
// Closing equips every owned selection that differs from the equipped item. Purchases, full
// costumes and unlock videos are in shop_purchases.cpp; the cart is PopupBuyAll.
//
// Rules kept beyond the plain flow (each has a test):
//  - entering the full-costume tab parks the nine category selections as the remembered ones,
//    sets them to 0 and lowers every flag; leaving it brings them back and raises the flags of
//    unowned, buyable selections again. A second tap on that tab while it is shown changes
//    nothing, so the parked selections are never overwritten by zeros;
//  - a tap on the selected item does nothing, except on guns (it re-dresses the preview);
//  - costume-only parts are never flagged; the gun's flag is never raised by a tab switch;
//  - the count label is empty, never "0", when nothing is flagged;
//  - the cart, while open, takes every tap: nothing beneath it can change what it shows.
#include <memory>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/shop_content.hpp"
#include "shop/video_cooldown.hpp"

namespace plat {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace plat

class CharacterItem;
class ConfigManager;
class DataScriptable;
class ItemShop;
class PopupBuyAll;
class PopupBuyCostume;
class PriceItemShop;

class FormShop : public FormBase {
public:
    int id = 0; // the shop tab shown
    int idWatchVideoUnlockGun = 0, idWatchVideoUnlockShirt = 0, idWatchVideoUnlockTrous = 0,
        idWatchVideoUnlockShoes = 0, idWatchVideoUnlockHair = 0, idWatchVideoUnlockFace = 0,
        idWatchVideoUnlockAcc = 0, idWatchVideoUnlockGlass = 0, idWatchVideoUnlockHat = 0;
    int countItemBuy = 0;
    bool checkGun = false, checkShirt = false, checkTrous = false, checkShoes = false, checkFace = false,
         checkHair = false, checkGlass = false, checkAcc = false, checkHat = false;
    bool checkFullCostume = false;   // the full-costume tab is shown
    bool checkCostumeNotBuy = false; // never raised
    plat::Ref<plat::RectTransform> tranParent; // row the selection frame goes on at a tab switch
    std::shared_ptr<DataScriptable> dataItem;  // the hub's when unset
    std::shared_ptr<PriceItemShop> priceItemShop;
    std::vector<plat::Ref<plat::GameObject>> lst_ScrollItem; // one list per tab
    std::vector<plat::Ref<plat::Image>> lst_ImgShopItem;     // tab buttons; child 1 is the tab icon
    std::vector<std::string> status_SprShopItem = {"tab_normal", "tab_selected"};
    plat::Ref<plat::RectTransform> trans_frmSelected;
    plat::Ref<plat::Text> txt_Coin;
    plat::Ref<plat::Button> btnVideoUnlockWeapon;
    plat::Ref<CharacterItem> charItem;
    plat::Ref<PopupBuyAll> popUpCart;
    plat::Ref<PopupBuyCostume> popupBuyCostume;
    plat::Ref<plat::Text> txt_CountItem;
    int idGun = 0, idShirt = 0, idTrous = 0, idHair = 0, idFace = 0, idShoes = 0, idGlass = 0, idAcc = 0, idHat = 0,
        idFullCostume = 0;
    int idGunCurrent = 0, idShirtCurrent = 0, idTrousCurrent = 0, idHairCurrent = 0, idFaceCurrent = 0,
        idShoesCurrent = 0, idGlassCurrent = 0, idAccCurrent = 0, idHatCurrent = 0;
    bool isOnFullCostume = false;
    // Rows of each tab, by category in shop-tab order (lstItemGuns ... lstItemFullCostumes).
    std::vector<plat::Ref<ItemShop>> lstItemGuns, lstItemShirt, lstItemTrous, lstItemHair, lstItemFace, lstItemShoes,
        lstItemGlass, lstItemAcc, lstItemHat, lstItemFullCostumes;
    // The free-coins video's cool-down (badge objTimeWatchVideo, label txt_TimeCoin).
    VideoCooldown cooldown{ShopContent::keyWatchedVideoShopCostume};


    void OnOpen() override;
    void OnClose() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // --- Browsing ---
    void SelectShopItem(int idShop);
    void SelectGun(int id);
    void SelectShirt(int id);
    void SelectTrous(int id);
    void SelectShoes(int id);
    void SelectHair(int id);
    void SelectFace(int id);
    void SelectAcc(int id);
    void SelectGlass(int id);
    void SelectHat(int id);
    void SelectFullCostume(int id);
    // The select operation of a category (full costumes included).
    void Select(ItemCategory category, int id);
    void RenderItem(bool isSetValue);
    // The cart's badge: the selections the cart would take (none while it would stay empty).
    void RenderCountItemBuy();
    // An unowned costume gun (16, 17) is selected: the cart takes nothing.
    bool CartStaysEmpty() const;
    void BuyAll();
    void WatchVideoToEarnCoin(int idVideo);
    void SetTimeWatchVideo();
    void InitTimer();
    void WatchVideoToUnlockWeapon();
    void ChangeIDSelected();

    // --- Purchases and unlock videos (shop_purchases.cpp) ---
    void BuySingleItem(ItemShop* itemShop);
    void BuySingleItemFollowPopup(ItemShop* itemShop);
    void WatchVideoUnlock(ItemCategory category, int id);
    void WatchVideoUnlockGun(int idGun_) { WatchVideoUnlock(ItemCategory::Gun, idGun_); }
    void WatchVideoUnlockShirt(int id_) { WatchVideoUnlock(ItemCategory::Shirt, id_); }
    void WatchVideoUnlockTrous(int id_) { WatchVideoUnlock(ItemCategory::Trousers, id_); }
    void WatchVideoUnlockShoes(int id_) { WatchVideoUnlock(ItemCategory::Shoes, id_); }
    void WatchVideoUnlockHair(int id_) { WatchVideoUnlock(ItemCategory::Hair, id_); }
    void WatchVideoUnlockFace(int id_) { WatchVideoUnlock(ItemCategory::Face, id_); }
    void WatchVideoUnlockGlass(int id_) { WatchVideoUnlock(ItemCategory::Glass, id_); }
    void WatchVideoUnlockAcc(int id_) { WatchVideoUnlock(ItemCategory::Acc, id_); }
    void WatchVideoUnlockHat(int id_) { WatchVideoUnlock(ItemCategory::Hat, id_); }
    // The video progress of row `id` of a category (guns: CheckVideoUnlockGuns).
    void CheckVideoUnlock(ItemCategory category, int id);
    void CheckVideoUnlockGuns(int id_) { CheckVideoUnlock(ItemCategory::Gun, id_); }

    // --- The per-category members by category ---
    int& Selection(ItemCategory category);
    int& Remembered(ItemCategory category); // guns..hats
    bool& Flag(ItemCategory category);      // guns..hats
    int& VideoTarget(ItemCategory category); // guns..hats
    std::vector<plat::Ref<ItemShop>>& Rows(ItemCategory category);
    ItemShop* Row(ItemCategory category, int listPosition);
    DataScriptable* Data() const;
    PriceItemShop* Prices() const;
    bool Owned(ItemCategory category, int index) const;
    int Price(ItemCategory category, int index) const;

    static FormShop& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void DressSelections();
    void DressPart(ItemCategory category, int id);
    void DressGun(int gun, int idCall);
    // Raises the flag of an unowned, buyable selection in each of `categories`.
    void RaiseFlagsOfUnowned(std::initializer_list<ItemCategory> categories);
    void PutFrameOn(ItemShop* row, bool fullCostumeTab);
    void ScaleRowIcon(ItemShop* row, float scale);
    void ShowTab(int tab, bool shown);
    void ScaleTabIcon(int tab, float scale);
    ConfigManager* Store() const;
};

// The shop under `canvas` (hidden): back button, coin balance, ten tab buttons, one scroll list of
// rows per tab, the selection frame, the dressed preview, buy-all with the to-buy count, the
// free-coins video with its cool-down badge and the unlock-weapon video.
FormShop& BuildFormShop(plat::Scene& scene, plat::GameObject& canvas);
