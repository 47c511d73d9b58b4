#pragma once
// The main menu (form id 1): the screen the game starts on and returns to. It shows the dressed
// character preview, the animated title, the coin and gem balances, badges on the buttons of the
// missions, login reward, boxes and packs, a sale badge, the more-games icon and the
// special-missions entry. Its navigation buttons are the screen hub's actions.
//
// What an opening does next depends on the stored tutorial step: during the first steps (0..2)
// it opens the tutorial overlay 0.5 s later; once the tutorial is finished (25) it sends a menu
// boss walking across every 8 s and opens the login reward once per run; a stored 21 counts as 25
// in memory for that opening only, without bosses or the login reward.
//
// The title's completion handler is added once, however often the menu opens.
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class AudioSource;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace plat

class CharacterItem;
class ConfigManager;

class FormMenu : public FormBase {
public:
    std::vector<plat::Ref<plat::RectTransform>> objBoss;      // 0 and 1 walk at random, 2 only at step 21
    std::vector<plat::Ref<plat::RectTransform>> lstBtnInMenu; // buttons for the icon pulse
    plat::Ref<CharacterItem> charItem;
    plat::Ref<ConfigManager> configManger; // null: ConfigManager::instance
    int idBossShow = 0;                    // the boss now walking; 0 when none
    plat::Ref<plat::Image> img_Sale;
    plat::Ref<plat::Text> txt_Sale;
    plat::Ref<plat::AudioSource> audioEnemy; // the menu bosses' sound source
    plat::Ref<plat::SkeletonGraphic> skeletonLogo;
    plat::Ref<plat::GameObject> effLogo;
    plat::Ref<plat::GameObject> frameBlack;        // the tutorial's dark mask
    plat::Ref<plat::GameObject> frameBlockRaycast; // the tutorial's input blocker
    plat::Ref<plat::Image> imgMoregame;
    plat::Ref<plat::GameObject> objSpecialMission;
    plat::Ref<plat::Image> imgSpecial;
    plat::Ref<plat::GameObject> notifyDaily, notifyMission, notifyLuckyBox, notifyPack;
    plat::Vec2 posEnemyWhenDie;       // where the last paying menu boss died
    bool isHaveGoldKillEnemy = false; // a menu boss paid coins

    // The menu's balance labels, on objects "CoinLabel" and "GemLabel" (the hub's CoinText and
    // lstGemText list them).
    plat::Ref<plat::Text> txtCoin, txtGem;

    FormMenu();

    void OnOpen() override;
    void OnClose() override;
    void OnApplicationFocus(bool focused) override;

    // One boss walk-in 2 s from now.
    void SpawnEnemy();
    // Cancels every pending boss walk-in.
    void DisableEnemy();
    // The boss now walking, if any: its tweens killed, its icon effect hidden, the boss hidden at
    // `at`, facing forward again; no boss is walking afterwards.
    void PutAwayBoss(plat::Vec2 at);
    // Recomputes the badges (shows the mission and box badges, never hides them).
    void CheckNotify();
    // Hides the special-missions entry once the four special costumes are owned.
    void CheckShowSpecialMission();
    // Sale badge: hidden for 0; otherwise "Sale\n<percentage>%".
    void CheckSale(int id);
    // A boss walks in (invoked by name); one boss at a time.
    void OpenBoss();
    // Pulses a random menu button (nothing invokes it).
    void RandomScaleIcon();

    // Buttons.
    // Opens the more-games link; without one (no catalogue yet) the message popup says so.
    void OnclickMoregame();
    static inline const std::string kNoMoreGames = "No other games to show yet";
    void ShowSpecialMission();

    // Kept for the match's scene builder: BuildFormMenu under `parent`.
    static FormMenu& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    ConfigManager* Store() const;
    void DressPreview();
    void OnLogoComplete();
    void TurnOffBoss();
    plat::RectTransform* Boss(size_t index) const;
    plat::Routine RedressGunLater();
    plat::Routine OpenTutorialLater();

    bool logoHandlerAdded_ = false;
};

// The menu under `canvas` (hidden): balances, settings, title, preview, the two button columns
// with their badges, the special-missions entry, PLAY, the bosses and the tutorial's masks; and
// the menu-boss popup (BuildPopupWatchVideo) as the canvas's next child.
// (form_menu_builder.cpp)
FormMenu& BuildFormMenu(plat::Scene& scene, plat::GameObject& canvas);
