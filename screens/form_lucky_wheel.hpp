#pragma once
// The lucky wheel, opened over the menu: a free spin, a video spin (reward id 3, some per cycle,
// then a cool-down) or a spin paid in coins turns the prize wheel, which pays its sector (coins,
// gems, a costume piece or a gun not yet owned) and shows the prize. Every spin counts toward
// today's spins and the lifetime spins (the 5th, 10th and 50th reveal achievements 36, 37, 38).
//
// The close button does nothing from a spin's start until its prize popup is gone and the round
// controller is ready for the next round. Openings alternate the wheel's two music tracks; the
// menu beneath is quieted (no boss walks in) and comes back on closing.
#include <memory>
#include <string>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class DataScriptable;
class MiniGame_Controller;
class PopupBuyAll;
class PrizeWheel;
class RandomByWeight;

class FormLuckyWheel : public FormBase {
public:
    std::shared_ptr<DataScriptable> dataOpened; // null: the hub's item tables
    plat::Ref<RandomByWeight> rdScripts;
    bool isPlaying = false; // the wheel turns or its prize popup shows
    plat::Ref<MiniGame_Controller> miniController;
    plat::Ref<PrizeWheel> prizeWheel;
    plat::Ref<PopupBuyAll> popupBuyAll; // null: the scene's; its icon tables serve the prize popup
    float volumeCurrent = 0;
    bool isGiftItem = false; // this spin won an item
    int idGiftItem = 0;      // its item index or gun id
    int idTypeGiftItem = 0;  // the costume kind (0 shoes, 1 shirt, 2 trousers, 3 hair)
    int coinAdd = 0;         // coins paid instead of an item
    int countChangeMusic = 0;
    int homeSiblingIndex = -1; // where the build put the form

    FormLuckyWheel() { escapeKeyBack = true; }

    void OnOpen() override;
    void OnClose() override;
    // The close button.
    void CloseLuckyWheel();
    // The video button: a rewarded video of reward id 3 from the service hub.
    void WatchVideoToSpin();
    void IsPlaying(bool isPlay) { isPlaying = isPlay; }
    bool IsPlaying() const { return isPlaying; }
    // Pays prize slot `id` and counts the spin.
    void Reward(int id);
    // An unowned drawable item of costume kind `kind`, or 0 when every one is owned.
    int CheckRandomGift1(int kind);
    // An unowned gun 1..14, or 0.
    int CheckRdGun();
    // The icon of the item the last spin won on slot `slot` (3 a costume piece, 7 a gun).
    std::string WonItemIcon(int slot) const;
    // Whether the close button would close the form now.
    bool CanClose() const;

    static FormLuckyWheel& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    DataScriptable* Items() const;
    PopupBuyAll* BuyAll() const;
    void QuietMenu();
};
