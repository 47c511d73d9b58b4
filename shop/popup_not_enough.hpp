#pragma once
// "Not enough coins / gems": leads to the coin and gem store or to the free-coins screen. Every
// caller sets `id` (0 coins, 1 gems) and, when it opens over a running round, `isShowShopInGame`,
// then opens it; Close resets both. Closing it over the revive offer lets the offer's count-down
// run again, unless the player left for the store or the free coins.
#include "platform/core/handle.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class PopupNotEnough : public PopupBase {
public:
    int id = 0;                    // 0 coins, 1 gems
    plat::Ref<plat::Text> txtTitle;
    plat::Ref<plat::Image> imgCoin, imgGem; // hidden on Close; nothing shows them
    bool isShowShopInGame = false; // the store then opens with its own background
    plat::Ref<plat::Button> btnFree, btnCancel;
    bool isNext = false;           // being left for the store or the free-coins screen

    void Open() override;
    void Close() override;
    void OnClickClose() { Close(); }
    // To the coin and gem store on the tab of `id`; its back leads to the costume shop.
    void GoToShop();
    // To the free-coins screen.
    void GotoFree();

    // The shortage sound, then the popup of `scene` for currency `currency`; `overRound`: the
    // store that it leads to opens with its own background.
    static void Show(const plat::Scene& scene, int currency, bool overRound = false);

    static PopupNotEnough& Build(plat::Scene& scene, plat::GameObject* parent);
};
