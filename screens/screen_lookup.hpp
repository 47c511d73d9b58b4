#pragma once
// The one way a screen, the match or a hub reaches another screen of its scene.
//
// `Screens::Find<T>(scene)` answers the screen hub's reference to the T when the scene's hub holds
// one that lives, else the first T the scene holds (a scene built for a test may have no hub),
// else null. The null rule, for every caller: a missing screen is skipped, never dereferenced;
// what the caller does besides it still happens.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

class CC_Interface;

namespace Screens {

// The hub of `scene` (the one that set `GameManager::instance`), or null.
GameManager* Hub(const plat::Scene& scene);
// The service hub, or null.
CC_Interface* Services();

// The map chosen in map selection (0 when the scene has none).
int MapIndex(const plat::Scene& scene);

namespace detail {
// The hub's field for each screen it knows; `nullptr` for the others.
constexpr std::nullptr_t HubField(const void*) { return nullptr; }
constexpr auto HubField(const FormMenu*) { return &GameManager::formMenu; }
constexpr auto HubField(const FormShop*) { return &GameManager::formShop; }
constexpr auto HubField(const FormShopCoin*) { return &GameManager::formShopCoin; }
constexpr auto HubField(const FormFreeCoin*) { return &GameManager::formFreeCoin; }
constexpr auto HubField(const FormMission*) { return &GameManager::formMission; }
constexpr auto HubField(const FormSelectMap*) { return &GameManager::formSelectMap; }
constexpr auto HubField(const FormGamePlay*) { return &GameManager::formGamePlay; }
constexpr auto HubField(const FormSelectPack*) { return &GameManager::formSelectPack; }
constexpr auto HubField(const FormPack*) { return &GameManager::formPack; }
constexpr auto HubField(const FormOpenBox*) { return &GameManager::formOpenBox; }
constexpr auto HubField(const FormSetting*) { return &GameManager::formSetting; }
constexpr auto HubField(const FormDailyReward*) { return &GameManager::formDaily; }
constexpr auto HubField(const FormLuckyWheel*) { return &GameManager::formLuckyWheel; }
constexpr auto HubField(const FormGameOver*) { return &GameManager::formGameOver; }
constexpr auto HubField(const FormPause*) { return &GameManager::formPause; }
constexpr auto HubField(const FormRate*) { return &GameManager::formRate; }
constexpr auto HubField(const FormSaveMe*) { return &GameManager::formSaveMe; }
constexpr auto HubField(const FormDownload*) { return &GameManager::formDownload; }
constexpr auto HubField(const FormCoundownReturnGame*) { return &GameManager::formCountdown; }
constexpr auto HubField(const FormTutorial*) { return &GameManager::formTutorial; }
constexpr auto HubField(const FormSelectGun*) { return &GameManager::formSelectGun; }
constexpr auto HubField(const BackupOldData*) { return &GameManager::formBackupData; }
constexpr auto HubField(const PopupGift*) { return &GameManager::popUpGift; }
constexpr auto HubField(const PopupInfor*) { return &GameManager::popUpInfor; }
constexpr auto HubField(const PopupNotEnough*) { return &GameManager::popupNotEnough; }
constexpr auto HubField(const PopupGiftPack*) { return &GameManager::popupGiftPack; }
} // namespace detail

template <class T> T* Find(const plat::Scene& scene) {
    constexpr auto field = detail::HubField(static_cast<const T*>(nullptr));
    if constexpr (field != nullptr)
        if (const GameManager* hub = Hub(scene))
            if (T* screen = (hub->*field).get()) return screen;
    return scene.find<T>();
}

} // namespace Screens

// Object names of the open forms, in the order they were opened; of the open popups, in scene
// order.
std::vector<std::string> OpenForms(const plat::Scene& scene);
// The same among `forms` (for a caller that asks every frame and keeps the scene's forms).
std::vector<std::string> OpenForms(const std::vector<FormBase*>& forms);
std::vector<std::string> OpenPopups(const plat::Scene& scene);
