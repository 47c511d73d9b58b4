#pragma once
// The screens and hubs the match reaches: through the screen hub's references, or found in the
// match's scene when the hub holds none (a match scene built on its own).
namespace plat {
class Scene;
}

class AchievementData;
class CC_Interface;
class FormDownload;
class FormGameOver;
class FormGamePlay;
class FormMenu;
class FormPause;
class FormRate;
class FormSaveMe;
class FormSelectGun;
class FormSelectMap;
class FormShop;
class FormTutorial;
class GameManager;
class PopupBuyCostume;

namespace MatchScreens {

FormGamePlay* GamePlay(const plat::Scene& scene);
FormPause* Pause(const plat::Scene& scene);
FormGameOver* GameOver(const plat::Scene& scene);
FormSaveMe* SaveMe(const plat::Scene& scene);
FormRate* Rate(const plat::Scene& scene);
FormDownload* Download(const plat::Scene& scene);
FormMenu* Menu(const plat::Scene& scene);
FormShop* Shop(const plat::Scene& scene);
FormSelectGun* SelectGun(const plat::Scene& scene);
FormTutorial* Tutorial(const plat::Scene& scene);
FormSelectMap* SelectMap(const plat::Scene& scene);
PopupBuyCostume* BuyCostume(const plat::Scene& scene);
GameManager* Hub();
CC_Interface* Services();

// The tutorial step (25, finished, when the scene has no tutorial overlay).
int TutorialStep(const plat::Scene& scene);
// The map chosen in map selection (0 when the scene has none).
int MapIndex(const plat::Scene& scene);

} // namespace MatchScreens
