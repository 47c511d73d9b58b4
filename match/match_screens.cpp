#include "match/match_screens.hpp"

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

FormGamePlay* GamePlay(const plat::Scene& scene) { return scene.find<FormGamePlay>(); }
FormPause* Pause(const plat::Scene& scene) { return scene.find<FormPause>(); }
FormGameOver* GameOver(const plat::Scene& scene) { return scene.find<FormGameOver>(); }
FormSaveMe* SaveMe(const plat::Scene& scene) { return scene.find<FormSaveMe>(); }
FormRate* Rate(const plat::Scene& scene) { return scene.find<FormRate>(); }
FormDownload* Download(const plat::Scene& scene) { return scene.find<FormDownload>(); }
FormMenu* Menu(const plat::Scene& scene) { return scene.find<FormMenu>(); }
FormShop* Shop(const plat::Scene& scene) { return scene.find<FormShop>(); }
FormSelectGun* SelectGun(const plat::Scene& scene) { return scene.find<FormSelectGun>(); }
FormTutorial* Tutorial(const plat::Scene& scene) { return scene.find<FormTutorial>(); }
FormSelectMap* SelectMap(const plat::Scene& scene) { return scene.find<FormSelectMap>(); }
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
