/*
 * Finds the screens and hubs the match talks to. Most accessors pass their own hub field to one
 * template, which prefers the hub's reference and otherwise searches the given scene; BuyCostume
 * searches the scene directly, and Hub and Services hand out statics. Nothing is cached, so a call
 * reflects the state at that moment, and the pointer may be null. TutorialStep and MapIndex absorb
 * that null by returning a number instead.
 */
#include "match/match_screens.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/popup_buy_costume.hpp"

namespace MatchScreens {

namespace {

// The hub's reference when it holds one, else the form found in the scene.
template <class T> T* Find(const plat::Scene& scene, plat::Ref<T> GameManager::*field) {
    // The hub counts only when it lives in the scene being asked about; without the comparison, a
    // hub from another scene would hand out that other scene's forms.
    if (const GameManager* hub = GameManager::instance; hub && &hub->scene() == &scene)
        if (T* form = (hub->*field).get()) return form;
    // Reached when there is no hub, when the hub belongs to another scene, or when its reference
    // for this form is empty.
    return scene.find<T>();
}

} // namespace

FormGamePlay* GamePlay(const plat::Scene& scene) { return Find(scene, &GameManager::formGamePlay); }
FormPause* Pause(const plat::Scene& scene) { return Find(scene, &GameManager::formPause); }
FormGameOver* GameOver(const plat::Scene& scene) { return Find(scene, &GameManager::formGameOver); }
FormSaveMe* SaveMe(const plat::Scene& scene) { return Find(scene, &GameManager::formSaveMe); }
FormRate* Rate(const plat::Scene& scene) { return Find(scene, &GameManager::formRate); }
FormDownload* Download(const plat::Scene& scene) { return Find(scene, &GameManager::formDownload); }
FormMenu* Menu(const plat::Scene& scene) { return Find(scene, &GameManager::formMenu); }
FormShop* Shop(const plat::Scene& scene) { return Find(scene, &GameManager::formShop); }
FormSelectGun* SelectGun(const plat::Scene& scene) { return Find(scene, &GameManager::formSelectGun); }
FormTutorial* Tutorial(const plat::Scene& scene) { return Find(scene, &GameManager::formTutorial); }
FormSelectMap* SelectMap(const plat::Scene& scene) { return Find(scene, &GameManager::formSelectMap); }
PopupBuyCostume* BuyCostume(const plat::Scene& scene) { return scene.find<PopupBuyCostume>(); }
GameManager* Hub() { return GameManager::instance; }
CC_Interface* Services() { return CC_Interface::Current; }

int TutorialStep(const plat::Scene& scene) {
    const FormTutorial* tutorial = Tutorial(scene);
    return tutorial ? tutorial->idTut : 25;
}

int MapIndex(const plat::Scene& scene) {
    const FormSelectMap* map = SelectMap(scene);
    return map ? map->idMap : 0;
}

} // namespace MatchScreens
