#pragma once
// Gun selection (form id 11), between the menu and map selection: the player picks a gun from
// the list (unowned ones too), buys one with coins or unlocks it by videos, and Play opens map
// selection. Closing equips the selected gun only when it is owned; a purchase equips at once.
// It carries the unlock notices of both shop screens (ShowNotifyProcess for guns,
// ShowNotifyProcessItemCostume for costume parts) and a free-coins video with its own cool-down.
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"
#include "shop/shop_content.hpp"
#include "shop/video_cooldown.hpp"

namespace plat {
class Button;
class RectTransform;
} // namespace plat

class CharacterItem;
class ItemShop;
class PopupBuyCostume;
class PopupBuySuccess;
class PopupShowNotify;

class FormSelectGun : public FormBase {
public:
    plat::Ref<CharacterItem> charItem;
    std::vector<plat::Ref<ItemShop>> lstItemShop; // row i is gun i
    plat::Ref<plat::RectTransform> trans_frmSelected;
    plat::Ref<PopupBuySuccess> popupBuySuccess;
    plat::Ref<PopupBuyCostume> popUpBuyCostume; // the costume shop's buy popup
    plat::Ref<PopupShowNotify> popUpShowNotify;
    plat::Ref<plat::Button> btnUnlock;
    int idSelect = 0;
    int idWatchVideoUnlockGun = 0;
    // The free-coins video's cool-down (badge obj_timeWatchVideo_coin, label txt_TimeCoin).
    VideoCooldown cooldown{ShopContent::keyWatchedVideoInSelectGun};


    void OnOpen() override;
    void OnClose() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void RenderItem();
    void SelectGun(int id);
    void BuyItemSingle(ItemShop* item);
    void BuyGunOnPopup(ItemShop* item);
    void WatchVideoUnlockGun(int idGun);
    void CheckVideoUnlockGuns(int id);
    // The notice after a gun unlock video: half the goal, one more video, or the gun is owned.
    void ShowNotifyProcess(int id);
    // The notice after a costume part's unlock video (`IDItem` is the costume part kind).
    void ShowNotifyProcessItemCostume(int id, int IDItem);
    void OnClickPlay();
    void WatchVideoToEarnCoin(int idVideo);
    void SetTimeWatchVideo();
    void InitTimer();
    void WatchVideoToUnlockWeapon();

    ItemShop* Row(int gun) const;

    static FormSelectGun& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void PutFrameOn(int gun);
    void ScaleIcon(int gun, float scale);
    void DressGun(int gun, int idCall);
    void OpenNotice(const std::string& title);
    plat::Routine RedressGunLater();
};

// Gun selection under `canvas` (hidden): back button, coin balance, the scroll list of gun rows,
// the selection frame, the dressed preview, Play, the free-coins video with its cool-down badge
// and the unlock-weapon video.
FormSelectGun& BuildFormSelectGun(plat::Scene& scene, plat::GameObject& canvas);
