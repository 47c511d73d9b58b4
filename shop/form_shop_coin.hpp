#pragma once
// Stand-in for the coin and gem store (form id 3): it keeps the fields others set before opening
// it; its back button goes through the hub (to the shop when `idBack` is 1, else the menu).
// Closing it by any path forgets `idBack`, so a later visit from the menu goes back to the menu.
#include <vector>

#include "screens/form_base.hpp"

class PopupGift;

class FormShopCoin : public FormBase {
public:
    int idBack = 0;            // 1: opened from the not-enough popup, back leads to the shop
    int idShop = 0;            // tab: 0 coins, 1 gems
    bool isShowBgShop = false; // opened over a running round
    plat::Ref<PopupGift> popupGift; // the store's own reward popup
    std::vector<int> lst_CoinPack, lst_GemPack; // coins of packs 0..6, gems of packs 0..6
    plat::Ref<plat::GameObject> objDoubleCoin, objRemoveAds; // one-time offers, hidden once granted

    // The free videos' cool-downs and the bought offers' entries (recorded here).
    void SetTimeVideoCoin() { Record("SetTimeVideoCoin"); }
    void SetTimeVideoGem() { Record("SetTimeVideoGem"); }
    void CheckPackAndRemoveAds() { Record("CheckPackAndRemoveAds"); }

    void Open() override { FormBase::Open(); }
    void Close() override {
        idBack = 0;
        FormBase::Close();
    }

    static FormShopCoin& Build(plat::Scene& scene, plat::GameObject* parent);
};
