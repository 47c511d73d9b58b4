// The match controller's flow: intro, beginning of play, the match clock, the end and its
// routine, pause, quit, reset, revive and the prompts. Taps are in game_controller_taps.cpp,
// spawn pacing in game_controller_pacing.cpp, the player's rig in game_controller_rig.cpp.
#include "match/game_controller.hpp"

#include <array>
#include <utility>

#include "core/achievement.hpp"
#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"
#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "match/dorlak_controller.hpp"
#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "core/gun_rules.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/anim/tween_audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/popup_buy_costume.hpp"

namespace {

constexpr float kEndWait = 5.5f;       // from the ending shot to the result screen
constexpr float kResumeDelay = 0.5f;   // from the resume button to "resumeGame"

using CM = ConfigManager;
using Counter = std::pair<int (CM::*)() const, void (CM::*)(int)>;
// Matches started with each shop gun, gun ids 0..15 (16 and 17 have no counter).
const std::array<Counter, 16> kGunUse = {{
    {&CM::TimesUseDesertEagles, &CM::SetTimesUseDesertEagles}, {&CM::TimesUsePaintball, &CM::SetTimesUsePaintball},
    {&CM::TimesUseBuBeam, &CM::SetTimesUseBuBeam},             {&CM::TimesUseM4A1, &CM::SetTimesUseM4A1},
    {&CM::TimesUseMinigun, &CM::SetTimesUseMinigun},           {&CM::TimesUseAk47, &CM::SetTimesUseAk47},
    {&CM::TimesUseCrossbow, &CM::SetTimesUseCrossbow},         {&CM::TimesUseSniperRifle, &CM::SetTimesUseSniperRifle},
    {&CM::TimesUseSilverlight, &CM::SetTimesUseSilverlight},   {&CM::TimesUseLaser, &CM::SetTimesUseLaser},
    {&CM::TimesUseColt, &CM::SetTimesUseColt},                 {&CM::TimesUseIceGun, &CM::SetTimesUseIceGun},
    {&CM::TimesUseDualShotgun, &CM::SetTimesUseDualShotgun},   {&CM::TimesUseUzi, &CM::SetTimesUseUzi},
    {&CM::TimesUseEnergyBlast, &CM::SetTimesUseEnergyBlast},   {&CM::TimesUseM60, &CM::SetTimesUseM60},
}};

} // namespace

GameController::GameController() = default;

void GameController::Awake() { BindStatic(instance); }

// A rig that is already assigned is kept; otherwise it is looked up beside the player's skeleton.
void GameController::Start() {
    if (dorlakController) return;
    if (plat::SkeletonAnimation* figure = skeletonChar.get())
        if (auto* rig = figure->GetComponent<DorlakController>()) dorlakController = rig->ref<DorlakController>();
}

// The assigned store goes first, then the global one. Both may be missing, so callers have to test
// the result.
ConfigManager* GameController::Store() const {
    if (ConfigManager* store = configManager.get()) return store;
    return ConfigManager::instance;
}

// Numbers start at 1, unlike spawner positions, so callers add 1 to a position. Other numbers give
// null.
bool* GameController::PositionFlag(int positionNumber) {
    switch (positionNumber) {
    case 1: return &isPos1;
    case 2: return &isPos2;
    case 3: return &isPos3;
    case 4: return &isPos4;
    case 5: return &isPos5;
    case 6: return &isPos6;
    default: return nullptr;
    }
}

// Takes positions from 0. Null has two meanings: an index outside the list, which is logged, or an
// empty entry, which is not.
EnemySpawner* GameController::SpawnerAt(int position) const {
    if (position < 0 || position >= static_cast<int>(lstSpawner.size())) {
        plat::Log::Error("GameController: no spawner at position ", position);
        return nullptr;
    }
    return lstSpawner[static_cast<size_t>(position)].get();
}

// The leading :: picks the free function; without it the name would resolve to this one-argument
// member.
void GameController::RevealAchievement(int id) { ::RevealAchievement(id, Store()); }

ListSound* GameController::Bank() const { return listSound ? listSound.get() : ListSound::Instance(); }

// Takes a pointer to the field, not the clip, so callers can name a clip without first checking
// that a bank exists.
void GameController::PlayOnBank(SoundClip ListSound::*clip) {
    if (ListSound* bank = Bank()) bank->PlaySound(bank->*clip);
}

void GameController::PlayClick() {
    if (ListSound* bank = Bank()) bank->PlayClick();
}

// The clip comes from the bank but plays through SoundSpecial, so nothing sounds unless both are
// there.
void GameController::PlaySpecial(SoundClip ListSound::*clip) {
    SoundSpecial* special = SoundSpecial::Instance();
    ListSound* bank = Bank();
    if (special && bank) special->PlaySound(bank->*clip);
}

// --- Intro and the beginning of play ---

void GameController::StartIntro() {
    ListMusic* music = ListMusic::Instance();
    const ListSound* bank = Bank();
    plat::AudioSource* musicSource = music ? music->audio.get() : nullptr;
    // Must be read before the fade below. RestoreAfterMatch puts this value back: music at 0.8
    // fades to 0 for the match and returns to 0.8.
    volumecurrent = musicSource ? musicSource->volume() : 0;
    const plat::AudioSource* effects = bank ? bank->audio.get() : nullptr;
    const float soundVolume = effects ? effects->volume() : 1;
    // The gun sources follow the volume of the effects source, or play at full volume when there
    // is none.
    if (auto* left = audioGunLeft.get()) left->SetVolume(soundVolume);
    if (auto* right = audioGunRight.get()) right->SetVolume(soundVolume);
    if (musicSource) plat::DOFade(*musicSource, 0, 0.2f);
    for (auto* text : {txtDebug1.get(), txt_Debug2.get(), txtDebug3.get()})
        if (text) text->text.clear();
    StartCoroutine(IEIntro(matchNumber_));
}

// Carries the number of the match it was started for and compares it after each wait. ResetGame
// raises the number, so leaving during the intro keeps the rest from showing the player or
// spawning enemies.
plat::Routine GameController::IEIntro(int match) {
    co_await plat::Wait(timeStartIntro);
    if (match != matchNumber_) co_return;
    if (FormGamePlay* hud = Screens::Find<FormGamePlay>(scene())) hud->Open();
    if (effExport) plat::Instantiate(scene(), effExport, {0, 0, 0});
    PlayOnBank(&ListSound::effect);
    co_await plat::Wait(0.3f);
    if (match != matchNumber_) co_return;
    if (plat::GameObject* intro = obj_Intro.get())
        if (plat::GameObject* hint = intro->Child(0)) hint->SetActive(true);
    // The figure dresses itself and takes the match's gun when it is shown; one still standing
    // from the last match (played again before it was hidden) is shown afresh.
    ShowPlayer(false);
    ShowPlayer(true);
    RandomFirstSpawn();
    timetemp = 0;
    co_await plat::Wait(0.1f);
    if (match != matchNumber_) co_return;
    const ConfigManager* store = Store();
    // Fixes the gun for the whole match: the use counter and the enemies' shot sounds read
    // idGunInGame, not the store. An id that is not a gun is logged but kept, so readers must
    // check its range.
    idGunInGame = isModeTry ? idGunTry : (store ? store->IdGun() : 0);
    if (!GunRules::IsGunId(idGunInGame))
        plat::Log::Error("GameController: gun id ", idGunInGame, " is not a gun; the match runs without one");
    RigTakeGun(idGunInGame);
    RigDressForMatch();
}

void GameController::StartGame() {
    isStarted = true;
    scoreCurrent = score;
    RandomFirstSpawn();
    if (auto* started = obj_Started.get()) started->SetActive(true);
    RigAfterimage(true);
    if (plat::GameObject* intro = obj_Intro.get())
        if (plat::GameObject* hint = intro->Child(0)) hint->SetActive(false);
    // A try match stops here, so it adds nothing to the matches played or the gun counters and
    // reveals no achievement.
    if (isModeTry) return;

    ConfigManager* store = Store();
    if (!store) return;
    // Saturating, so a count at the top of int stays there instead of overflowing. It is stored
    // before the loop, which therefore compares the new total: with 9 stored, this is match 10.
    store->SetMatchPlayed(plat::SaturatingAdd(store->MatchPlayed(), 1));
    CountGunUse();
    // Tests for equality, so a mark is revealed by the very match that reaches it and not again by
    // later ones.
    for (const MatchAchievement& mark : kMatchAchievements)
        if (store->MatchPlayed() == mark.matches) RevealAchievement(mark.achievement);
    if (store->IdShirt() == 33) RevealAchievement(32);
}

// An empty result means the gun has no counter, which is different from a count of 0: gun 16 gives
// nullopt, an unused gun 0 gives 0.
std::optional<int> GameController::GunUses(const ConfigManager& store, int gun) {
    if (gun < 0 || gun >= static_cast<int>(kGunUse.size())) return std::nullopt;
    return (store.*kGunUse[static_cast<size_t>(gun)].first)();
}

void GameController::CountGunUse() {
    ConfigManager* store = Store();
    const int gun = idGunInGame;
    if (!store || gun < 0 || gun >= static_cast<int>(kGunUse.size())) return; // 16, 17 and non-guns: none
    // The pair holds pointers to the getter and setter of this gun's counter, so the order of the
    // table must match the gun ids.
    const auto [get, set] = kGunUse[static_cast<size_t>(gun)];
    const int uses = plat::SaturatingAdd((store->*get)(), 1);
    (store->*set)(uses);
    // Guns 0 and 1 have one achievement each, with the gun's own id, and only at the second
    // threshold.
    if (gun <= 1) {
        if (uses == kGunUsesSecond) RevealAchievement(gun);
        return;
    }
    // From gun 2 on each gun has two ids in a row, following on from 0 and 1: gun 2 has 2 and 3,
    // gun 3 has 4 and 5, gun 15 has 28 and 29.
    if (uses == kGunUsesFirst) RevealAchievement(2 * gun - 2);
    if (uses == kGunUsesSecond) RevealAchievement(2 * gun - 1);
}

// --- The match clock ---

void GameController::Update() {
    // Runs first, so that a change it makes to isMissed counts in the same frame.
    MatchClockStep();
    if (isMissed) AfterMissStep();
}

// --- The end ---

void GameController::GameOver(int id) {
    // Several enemies can fire at nearly the same time. Only the first shot may count the death
    // and start the end routines.
    if (isGameOver) return;
    isStarted = false;
    // Id 1 is the player being shot. Id 0 puts the rig into its waiting state and leaves
    // isGameOver false, so a later call with id 1 still goes through.
    if (id == 1) {
        isGameOver = true;
        if (!isModeTry)
            if (ConfigManager* store = Store()) store->SetCountDeath(plat::SaturatingAdd(store->CountDeath(), 1));
        StartCoroutine(IEDieAfterShot(matchNumber_));
        StartCoroutine(OpenFormGameOver(kEndWait));
    } else if (id == 0) {
        RigWaitDie();
        // Outside this tutorial step, id 0 does not start the result routine here.
        if (TutorialSteps::Current(scene()) == TutorialSteps::kThirdMissEnds) StartCoroutine(OpenFormGameOver(kEndWait));
    }
}

plat::Routine GameController::IEDieAfterShot(int match) {
    co_await plat::Wait(0.02f);
    // A reset within the short wait must not drop the next match's player dead.
    if (match == matchNumber_) RigDie();
}

void GameController::ShowPopUpGameOver(float t) { StartCoroutine(OpenFormGameOver(t)); }

// More than one of these may be waiting for the same match. The first to wake does the finishing,
// guarded by endDone_; the others only repeat the clean-up, which does no harm twice.
plat::Routine GameController::OpenFormGameOver(float t) {
    int match = matchNumber_;
    co_await plat::Wait(t);
    if (match != matchNumber_) co_return; // a later match has begun: it is not ours to touch

    if (!endDone_) {
        endDone_ = true;
        RestoreAfterMatch();
        // Read before finishing, because ResetGame inside FinishTryMatch clears isModeTry.
        if (isModeTry) {
            FinishTryMatch();
            match = matchNumber_; // our own reset: the clean-up below is still this match's
        } else {
            FinishOrdinaryMatch();
        }
        ++matchesFinished_;
    }
    CleanUpAfterEnd(match);
}

// Undoes the music fade of StartIntro, which is why volumecurrent must not be written during a
// match.
void GameController::RestoreAfterMatch() {
    if (ListMusic* music = ListMusic::Instance())
        if (plat::AudioSource* source = music->audio.get()) source->SetVolume(volumecurrent);
    if (FormSelectMap* map = Screens::Find<FormSelectMap>(scene()))
        if (plat::GameObject* bg = map->bgMap.get()) bg->SetActive(true);
}

void GameController::FinishOrdinaryMatch() {
    FormGameOver* result = Screens::Find<FormGameOver>(scene());
    // A result screen that is already open has been counted and had its ad, so nothing is
    // repeated.
    if (result && result->isOpened) return;
    // The end forced by the tutorial is not counted as a game over.
    if (result && TutorialSteps::Current(scene()) != TutorialSteps::kThirdMissEnds) result->CountGameOver();
    if (GameManager* hub = Screens::Hub(scene())) hub->ShowAds();
    if (result) result->Open();
}

void GameController::FinishTryMatch() {
    // Copied up front: the reset and the screens opened below come before their last use, in a
    // routine that runs later still.
    const int hud = idHudTry, gun = idGunTry;
    coinEarned = 0; // a try-a-gun match pays nothing
    // Covers the screen before the reset and the change of screens. IEHideAfterEnd takes the cover
    // away 1 s after the clean-up.
    if (PopupBuyCostume* popup = Screens::Find<PopupBuyCostume>(scene()))
        if (plat::GameObject* cover = popup->objLoadingTry.get()) cover->SetActive(true);
    ResetGame();
    GameManager* hub = Screens::Hub(scene());
    if (hub) hub->ShowAds();
    plat::GameObject* menuBackground = hub ? hub->bg.get() : nullptr;
    // Value 1 returns to the gun screen; any other value returns to the shop.
    if (hud == 1) {
        if (FormSelectGun* guns = Screens::Find<FormSelectGun>(scene())) guns->Open();
        if (menuBackground) menuBackground->SetActive(true);
    } else {
        if (menuBackground) menuBackground->SetActive(true);
        if (FormShop* shop = Screens::Find<FormShop>(scene())) shop->Open();
    }
    StartCoroutine(IETryReturn(hud, gun));
}

void GameController::CleanUpAfterEnd(int match) {
    if (FormGamePlay* hud = Screens::Find<FormGamePlay>(scene()))
        if (hud->isOpened) hud->Close();
    // Enemies listening to the event go back to the pool by themselves; the sweep below takes
    // whatever is still active in the container.
    Send(GameConstaint::KeyEvent::HideEnemy);
    if (plat::GameObject* container = objContainerEnemy.get()) {
        // Iterates over a copy, since despawning could change the container's own list during the
        // loop.
        const std::vector<plat::GameObject*> children = container->children();
        for (plat::GameObject* child : children)
            if (child->activeSelf()) scene().pool().Despawn(*child);
    }
    StartCoroutine(IEHideAfterEnd(match));
}

plat::Routine GameController::IEHideAfterEnd(int match) {
    co_await plat::Wait(1);
    // If another match has begun within this second, the player on screen belongs to it and must
    // stay.
    if (match != matchNumber_) co_return;
    if (PopupBuyCostume* popup = Screens::Find<PopupBuyCostume>(scene()))
        if (plat::GameObject* cover = popup->objLoadingTry.get())
            if (cover->activeSelf()) cover->SetActive(false);
    ShowPlayer(false);
}

// Waits 0.24 s, well inside the time the cover stays up, so the tried gun is already selected when
// the screen becomes visible. The item is null when there is no popup.
plat::Routine GameController::IETryReturn(int hud, int gun) {
    co_await plat::Wait(0.24f);
    PopupBuyCostume* popup = Screens::Find<PopupBuyCostume>(scene());
    ItemShop* item = popup ? popup->itemShop.get() : nullptr;
    if (hud == 1) {
        if (FormSelectGun* guns = Screens::Find<FormSelectGun>(scene())) {
            guns->SelectGun(gun);
            guns->BuyItemSingle(item);
        }
    } else if (FormShop* shop = Screens::Find<FormShop>(scene())) {
        shop->SelectGun(gun);
        shop->BuySingleItem(item);
    }
}

// --- Pause and quit ---

void GameController::PauseGame(bool isCheck) {
    // Pausing and resuming are both refused before the intro is over, after a miss and after the
    // end.
    if (isGameOver || !isIntroed || isMissed) return;
    isPause = isCheck;
    PlayClick();
    if (isCheck) {
        // Numbers the pauses so that IEResume can tell whether the one it was started for is still
        // the latest.
        ++pauseNumber_;
        if (!isStarted) return; // play is not running (after the third miss): nothing to freeze
        // The event reaches the enemies already listening; the flag covers those that are enabled
        // during the pause.
        Send(GameConstaint::KeyEvent::PauseGame);
        enemiesFrozen_ = true;
        if (FormPause* pause = Screens::Find<FormPause>(scene())) pause->Open();
    } else {
        // The pause screen closes at once, while the enemies stay frozen for the resume delay.
        StartCoroutine(IEResume(pauseNumber_));
        if (FormPause* pause = Screens::Find<FormPause>(scene())) pause->Close();
    }
}

plat::Routine GameController::IEResume(int pauseNumber) {
    co_await plat::Wait(kResumeDelay);
    // Both tests are needed. Pause, resume, pause and resume within 0.5 s leaves isPause false
    // when the first routine wakes; only the number, 1 against 2, shows that it is out of date and
    // would thaw the enemies too early.
    if (pauseNumber != pauseNumber_ || isPause) co_return; // paused again meanwhile
    Send(GameConstaint::KeyEvent::ResumeGame);
    enemiesFrozen_ = false;
}

void GameController::OutGame() {
    // Leaving a match pays nothing. ResetGame does not clear this value, so it has to be done
    // here.
    coinEarned = 0;
    PlayClick();
    GameManager* hub = Screens::Hub(scene());
    if (hub && hub->bg) hub->bg->SetActive(true);
    ShowPlayer(false);
    isPause = false;
    Send(GameConstaint::KeyEvent::OutGame);
    // Also raises the match number, so an intro or end routine still waiting for this match gives
    // up when it wakes.
    ResetGame();
    if (FormGamePlay* hud = Screens::Find<FormGamePlay>(scene())) {
        if (plat::GameObject* start = hud->obj_Start.get()) start->SetActive(false);
        hud->Close();
    }
    if (FormMenu* menu = Screens::Find<FormMenu>(scene())) menu->Open();
    if (FormPause* pause = Screens::Find<FormPause>(scene())) pause->Close();
    if (hub) hub->ShowAds();
}

// --- Reset and revive ---

void GameController::ResetGame() {
    // Returns the controller to its state before an intro. Flags, score, clocks and positions are
    // cleared; coinEarned and the saved music volume are left to the callers.
    isIntroed = false;
    isStarted = false;
    isMissed = false;
    isGameOver = false;
    isModeTry = false;
    isPause = false;
    enemiesFrozen_ = false;
    std::fill(click.begin(), click.end(), false);
    killed = 0;
    score = 0;
    timePlay = 0;
    timetemp = 0;
    maxTimeDebug = 15;
    // The aiming delay goes back to its starting value; enemies read it every frame while they
    // stand.
    timeShootEnemy = 0.5f;
    if (FormSaveMe* saveMe = Screens::Find<FormSaveMe>(scene())) saveMe->gemReborn = 0.5f;
    if (auto* label = txt_Score.get()) label->text = "0";
    countMiss = 0;
    WhitenMissMarks();
    ClearPositionFlags();
    RigClearDeath();
    // Enemies still on the field get their death clip, and Die also restarts figures that a pause
    // had frozen.
    ResetSpawners(true);
    // From here on, routines holding the old number stop at their next check. Clearing endDone_
    // without this step would let an old end routine finish the match a second time.
    ++matchNumber_;
    endDone_ = false;
    if (missedEndCheck_) StopCoroutine(missedEndCheck_);
    missedEndCheck_ = {};
}

// Continues the same match: the number, the score and the play time are kept. Only endDone_ is
// reopened, so that the next death can bring up the result again.
void GameController::RebornChar() {
    Send(GameConstaint::KeyEvent::HideEnemy);
    if (effExport) plat::Instantiate(scene(), effExport, {0, 0, 0});
    isPause = false;
    enemiesFrozen_ = false;
    endDone_ = false;
    if (missedEndCheck_) StopCoroutine(missedEndCheck_);
    missedEndCheck_ = {};
    StartCoroutine(IEReborn());
}

plat::Routine GameController::IEReborn() {
    co_await plat::Wait(0.3f);
    PlayOnBank(&ListSound::effect);
    ShowPlayer(true);
    // The flags change only after the wait, together with the player's return, so play does not
    // run without a figure.
    isStarted = true;
    isGameOver = false;
    isMissed = false;
    RigAfterimage(true);
    // Nothing needs to die here, as RebornChar has already sent the enemies back to the pool.
    ResetSpawners(false);
    WhitenMissMarks();
    ClearPositionFlags();
    countMiss = 0;
    // The figure is shown first and dressed shortly after, as in the intro.
    co_await plat::Wait(0.15f);
    RigDressAfterRevive();
}

void GameController::ResetSpawners(bool killStanding) {
    for (const auto& ref : lstSpawner) {
        EnemySpawner* spawner = ref.get();
        if (!spawner) continue;
        spawner->isSpawned = false;
        spawner->isSpawn = false;
        spawner->OnActive = false;
        if (Enemy* enemy = spawner->objEnemyOpen.get(); killStanding && enemy)
            if (enemy->gameObject().activeInHierarchy()) enemy->Die(0);
        // Frees the position at once, while the death clip still plays. When that enemy leaves
        // later it finds it is no longer the one held and does not disturb its successor.
        spawner->objEnemyOpen.reset();
        spawner->objectsNumber = 0;
        spawner->TimeSpawn = 3;
    }
}

void GameController::WhitenMissMarks() {
    for (const auto& ref : lst_ImgHealth)
        if (plat::Image* mark = ref.get()) mark->color = plat::Color{1, 1, 1, 1};
}

void GameController::ClearPositionFlags() {
    // Dereferenced without a test, which holds only as long as PositionFlag has a case for each
    // number from 1 to 6.
    for (int p = 1; p <= 6; ++p) *PositionFlag(p) = false;
}

// --- Revive offer and prompts ---

void GameController::ShowSaveMe() { StartCoroutine(IEShowSaveMe()); }

plat::Routine GameController::IEShowSaveMe() {
    co_await plat::Wait(6);
    // The player is hidden before the offer opens.
    ShowPlayer(false);
    if (FormSaveMe* saveMe = Screens::Find<FormSaveMe>(scene())) saveMe->Open();
}

void GameController::CheckShowRate() {
    const ConfigManager* store = Store();
    const int played = store ? store->MatchPlayed() : 0;
    // Due after matches 4, 8, 12 and so on, until a rating is stored. The lower limit keeps out 0,
    // which is also divisible by 4.
    if (played > 2 && played % 4 == 0 && plat::PlayerPrefs::GetInt(GameConstaint::KeyDataGame::key_Rated, 0) == 0)
        if (FormRate* rate = Screens::Find<FormRate>(scene())) rate->Open();
}

void GameController::CheckShowDownload() {
    const ConfigManager* store = Store();
    const int played = store ? store->MatchPlayed() : 0;
    // Due after matches 3, 6, 9 and so on; 0 needs its own test because 0 % 3 is 0 too.
    if (played == 0 || played % 3 != 0) return;
    const CC_Interface* services = Screens::Services();
    // Without the service, or with it switched off, the stored answer goes back to 0, so the
    // prompt can appear again once it is switched on.
    if (!services || services->PushEnable != 1) {
        plat::PlayerPrefs::SetInt(StoredKeys::Push, 0);
        return;
    }
    if (plat::PlayerPrefs::GetInt(StoredKeys::Push, 0) == 0)
        if (FormDownload* download = Screens::Find<FormDownload>(scene())) download->Open();
}

plat::Routine GameController::IEShowAds() {
    co_await plat::Wait(0.5f);
    plat::Log::Info("ShowAds");
    // The hub is looked up after the wait, so one that has gone by then is simply skipped.
    if (GameManager* hub = Screens::Hub(scene())) hub->ShowAds();
}
