#pragma once
// The screen hub: knows every form and shared popup, runs the start-up sequence behind the
// loading cover, opens forms by form id after a delay, carries the menu's navigation buttons and
// the back buttons, asks for interstitials and relabels every coin and gem label when the store
// announces a balance change on the scene's bus.
//
// Forms are switched by closing the current one and opening the next after the closing form's
// `timeMoveOut`, so only one full-screen form fades at a time. What each form is (full-screen,
// overlay, popup) and where its BACK leads come from the screen table: most backs lead to the
// menu; the coin store's returns to the screen it came from (the costume shop or the box screen
// when the not-enough popup sent the player, else the menu). The overlays (login reward, settings, lucky
// wheel, pack form and picker, tutorial) open over a screen without closing it; the backs of the
// login reward and the picker return to the screen beneath (the menu, the result screen, or where
// the player went on to beneath them), and open the menu only when no screen is open by
// the end of their fade-out. The delayed opening always runs on the hub, so it survives the
// closing form's deactivation.
//
// Form ids: 1 menu, 2 shop, 3 coin store, 4 free coins, 5 missions, 6 map selection, 7 pack
// picker, 8 box opening, 10 login reward, 11 gun selection, 12 pack form (9 and others: nothing).
//
// Start-up, in seconds after the hub's first frame: 0 music volume from "key_Music" (default 0.4),
// effect sources muted to 0, pool pre-filled; 1 the double-coins interval is drawn; 3 OpenGame
// (item tables loaded, menu scheduled); 3.5 the menu opens; 4 the loading cover hides, effect
// volumes from "key_Sound" (default 1), first pre-filled instance returned; the other five follow
// 0.03 s apart; 6 s after the last return and one more 0.03 s step the launch is counted.
#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/template.hpp"

namespace plat {
class AudioSource;
class GameObject;
class Text;
} // namespace plat

class BackupOldData;
class DataScriptable;
class FormBase;
class FormCoundownReturnGame;
class FormDailyReward;
class FormDownload;
class FormFreeCoin;
class FormGameOver;
class FormGamePlay;
class FormLuckyWheel;
class FormMenu;
class FormMission;
class FormOpenBox;
class FormPack;
class FormPause;
class FormRate;
class FormSaveMe;
class FormSelectGun;
class FormSelectMap;
class FormSelectPack;
class FormSetting;
class FormShop;
class FormShopCoin;
class FormTutorial;
class PopupGift;
class PopupGiftPack;
class PopupInfor;
class PopupNotEnough;
class PriceItemShop;

class GameManager : public plat::Behaviour {
public:
    static inline GameManager* instance = nullptr;

    // Launch timings (seconds).
    static constexpr float kOpenGameAfter = 3.0f;      // loading routine's first wait
    static constexpr float kMenuAfterOpenGame = 0.5f;  // OpenGame schedules the menu this much later
    static constexpr float kCoverAfterOpenGame = 1.0f; // then the cover hides
    static constexpr float kPoolReturnStep = 0.03f;    // between pool returns
    static constexpr float kSessionAfterPool = 6.0f;   // then the launch is counted
    static constexpr float kDoubleCoinsDrawAfter = 1.0f;
    static constexpr int kPrefilledPerTemplate = 2;
    static constexpr int kPrefilledTemplates = 3;
    static constexpr const char* kPacksAllBought =
        "You've already got all packs. Please wait the next update to get more";

    // --- Scene references ---
    plat::Ref<FormMenu> formMenu;
    plat::Ref<FormShop> formShop;
    plat::Ref<FormShopCoin> formShopCoin;
    plat::Ref<FormFreeCoin> formFreeCoin;
    plat::Ref<FormMission> formMission;
    plat::Ref<FormSelectMap> formSelectMap;
    plat::Ref<FormGamePlay> formGamePlay;
    plat::Ref<FormSelectPack> formSelectPack;
    plat::Ref<FormPack> formPack;
    plat::Ref<FormOpenBox> formOpenBox;
    plat::Ref<FormSetting> formSetting;
    plat::Ref<FormDailyReward> formDaily;
    plat::Ref<FormLuckyWheel> formLuckyWheel;
    plat::Ref<FormGameOver> formGameOver;
    plat::Ref<FormPause> formPause;
    plat::Ref<FormRate> formRate;
    plat::Ref<FormSaveMe> formSaveMe;
    plat::Ref<FormDownload> formDownload;
    plat::Ref<FormCoundownReturnGame> formCountdown;
    plat::Ref<FormTutorial> formTutorial;
    plat::Ref<plat::GameObject> hudLoadingTry; // the loading cover, shown by the scene at start-up
    plat::Ref<FormSelectGun> formSelectGun;
    plat::Ref<BackupOldData> formBackupData;   // not used by the hub
    plat::Ref<plat::AudioSource> audioMusic, audioSound, audioSoundSpecial;
    plat::Ref<PopupGift> popUpGift;
    plat::Ref<PopupInfor> popUpInfor;
    plat::Ref<PopupNotEnough> popupNotEnough;
    plat::Ref<PopupGiftPack> popupGiftPack;
    std::vector<plat::Ref<plat::Text>> CoinText; // every coin-balance label of every screen
    std::vector<plat::Ref<plat::Text>> lstGemText;
    std::shared_ptr<DataScriptable> dataItem;  // owned-item flags, shared with the shop screens
    std::shared_ptr<PriceItemShop> priceItem;  // item prices, shared with the shop screens
    plat::Ref<plat::GameObject> bg;            // the menu background, hidden during a match
    std::vector<plat::Template> lstObjEnemy;   // enemy templates of the pool; the first three are pre-filled
    std::vector<plat::Ref<plat::GameObject>> lstOjb; // the pre-filled instances (never emptied)
    bool isOpenedDaily = false; // the login reward opened by itself in this run
    bool isOpenGame = false;    // no effect
    int adsRequested = 0;       // interstitials asked of the service hub in this run (for tests)

    GameManager();
    void Awake() override;
    void Start() override;

    // --- Operations of other screens ---
    // Schedules the menu 0.5 s later, then loads gun prices and owned-item flags.
    void OpenGame();
    // Opens the form of `idOpen` after `t` seconds; the wait runs on the hub.
    plat::RoutineHandle IEDelayStart(float t, int idOpen);
    // The form-id table at once (what IEDelayStart does when its time is up).
    void OpenFormById(int idOpen);
    // An interstitial from the service hub, unless "RemoveAdsForever" is stored as 1.
    void ShowAds();
    void SetCoinAllText();
    void SetGemAllText();

    // --- Button actions (each plays the click sound) ---
    void OpenShop();
    void OpenShopCoin();
    void OpenFreeCoin();
    void OpenMission();
    void OpenBox();
    void OnClickPlay();
    void OpenDaily();
    void OpenSetting();
    void OpenLuckyWheel();
    void OpenSelectPack();
    void BackButton(int id);
    void ClosePack();
    void BackMenuFromInGame();
    void BackConstumeFromInGame();


private:
    void CloseMenuThenOpen(int idOpen);
    void CloseThenOpen(FormBase* closing, int idOpen);
    void CloseThenReturnBeneath(FormBase* closing);
    void CloseThenReturnTo(FormBase* closing, FormBase* next);
    // Where the BACK of a form that returns to the screen it came from leads.
    FormBase* CameFrom(FormBase& closing);
    plat::Routine DelayOpen(float t, plat::Ref<FormBase> next);
    // An overlay by the screen table (or a full-screen form in its variant over the screen beneath).
    bool IsOverlay(const FormBase& form) const;
    // Some full-screen form is open (by the screen table).
    bool OnSomeScreen() const;
    plat::Routine ReturnBeneath(float t);
    void PrefillPool();
    plat::Routine DelayStart(float t, int idOpen);
    plat::Routine LoadingRoutine();
    plat::Routine DoubleCoinsIntervalRoutine();
};
