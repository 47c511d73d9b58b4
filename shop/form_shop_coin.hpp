#pragma once
// The coin and gem store (form id 3): two tabs with seven coin packs and seven gem packs, the
// double-coins and ad-removal offers, entries of the three bundle packs and two free videos
// (300 coins and 1 gem) each followed by a cool-down. Every offer button grants its offer at once
// through the service hub's grant routing by offer id (the game has no payment step); the grants
// add the amounts, fill and open this screen's reward popup and hide one-time offers. While the
// catalogue announces a sale the pack amounts show the sale bonus with the old amount beside them.
//
// It opens from the menu and from the "not enough" popup (`idBack` 1: back leads to the screen
// the popup was shown over, the costume shop or the box screen); over a running round
// (`isShowBgShop`) it shows its own background and close button, as an overlay.
//
// Rules it keeps beyond the plain flow (each has a test):
//  - Closing it by any path forgets `idBack` and `idShop`, and lets a revive offer beneath it
//    count down again; a later visit from the menu goes back to the menu.
//  - The free-video buttons ask for no video while their cool-down badge shows; the cool-down
//    label reads "0:MM:SS" (hours fixed at 0, minutes modulo 60). A stored end that does not
//    parse or lies in the past means no cool-down and is cleared.
//  - The store blocks what lies beneath it.
#include <array>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "shop/video_cooldown.hpp"

namespace plat {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace plat

class PopupGift;

class FormShopCoin : public FormBase {
public:
    int idShop = 0;            // tab to open: 0 coins, 1 gems; back to 0 on close
    int idBack = 0;            // 1: opened from the not-enough popup, back leads where it was shown
    bool isShowBgShop = false; // opened over a running round
    std::array<std::string, 2> stt_BtnShops; // tab picture: [0] not selected, [1] selected
    std::vector<int> lst_CoinPack;           // coins of coin packs 0..6 (offers 0..6)
    std::vector<int> lst_GemPack;            // gems of gem packs 0..6 (offers 8..14)
    plat::Ref<plat::GameObject> bgInShop, btnCloseShop, btnBack;
    plat::Ref<plat::GameObject> objRemoveAds, objDoubleCoin;
    plat::Ref<plat::GameObject> objPack1, objPack2, objPack3; // bundle packs 0..2
    std::vector<plat::Ref<plat::Image>> imgBtnShops;          // tab buttons; child 0 scales
    std::vector<plat::Ref<plat::GameObject>> lst_ScrollShop;  // the tab pages
    plat::Ref<PopupGift> popupGift; // the store's own reward popup, filled and opened by the grants
    plat::Ref<plat::Text> txt_Coin, txt_Gem;
    std::vector<plat::Ref<plat::Text>> lst_TextCoinPack, lst_TextCoinOld;
    std::vector<plat::Ref<plat::GameObject>> lst_OldPrice;
    std::vector<plat::Ref<plat::Text>> lst_TextGemPack, lst_TextGemOld;
    std::vector<plat::Ref<plat::GameObject>> lstOldPriceGem;
    // The free videos' cool-downs: badge, label, seconds left and the label's minutes and seconds
    // (the game's countdowntime_Video, minutes1, seconds1 and the gem video's counterparts).
    VideoCooldown coinCooldown;
    VideoCooldown gemCooldown;

    FormShopCoin();

    void OnOpen() override;
    void OnClose() override;
    bool OverTheScreenBeneath() const override { return isShowBgShop; } // over a round
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Button actions.
    void SelectShop(int id);
    void OnClickBuyCoin(int id);       // offers 0..6
    void OnClickBuyGem(int id);        // offers 8..14
    void OnClickBuyDoubleCoin(int id); // offer 7
    void OnClickBuyRemoveAds();        // offer 18
    void OpenPack(int id);             // bundle pack 0..2 over the store
    void WatchVideoToEarnCoin(int id); // video reward `id` (the button passes 0)
    void WatchVideoToEarnGem();        // video reward 1
    // In-round close button: back to the round beneath.
    void CloseInRound();

    // Called by the video grants after rewards 0 and 1 while the store is open.
    void SetTimeVideoCoin();
    void SetTimeVideoGem();
    // Shows ad removal while it is not granted; hides the entries of bought packs.
    void CheckPackAndRemoveAds();
    // Writes the pack amounts, with the sale bonus and the old amount while a sale is on.
    void RenderItem();
    // Reloads both cool-downs from their stored ends.
    void InitTimer();

    static FormShopCoin& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void Grant(int offerId);
};
