#pragma once
// The match controller: runs one match from the intro to the result screen.
//
// It places enemies by sending "SpawnEnemy" (event text "0".."5") on the scene's bus after
// writing the target spawner's delay, takes the player's taps on the six target positions,
// keeps the match clock that paces the spawns and shortens the enemies' aiming delay, ends the
// match when an enemy's shot lands (or makes sure it ends after the third miss), and then opens
// the result screen or, after a try-a-gun match, returns to the shop or the gun screen.
//
// Its other notifications: "pauseGame", "resumeGame" (0.5 s after resuming), "hideEnemy" (the
// end clean-up and a revive) and "outgame" (quitting from pause; nobody listens).
//
// Rules this controller keeps beyond the plain flow (each has a test):
//  - a match number, raised by every reset, tells delayed spawns and the end routine which
//    match they belong to: a spawn started before a reset places nothing, and an end routine
//    never touches a match started after it;
//  - the end routine's main part (result screen, interstitial) runs at most once per match;
//    a revive gives a new allowance; a second run only does the clean-up still due;
//  - after the third miss the match always ends: 3 s after the second follow-up enemy was sent
//    without a landed shot, it ends as a landed shot would;
//  - a reset and a revive clear the pause; a resume notification that falls due after the match
//    was paused again is not sent;
//  - a try-a-gun match pays nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/list_sound.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/participant.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/template.hpp"

namespace plat {
class AudioSource;
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
} // namespace plat

class ConfigManager;
class DorlakController;
class EnemySpawner;
class RandomByWeight;

class GameController : public plat::Participant {
public:
    // Matches started with shop gun `gun` (0..15) as the store counts them; none for other ids.
    static std::optional<int> GunUses(const ConfigManager& store, int gun);
    // The achievements of the gun counters: guns 0 and 1 reveal achievement `gun` at 10 uses; gun
    // g from 2 reveals 2g - 2 at 5 uses and 2g - 1 at 10.
    static constexpr int kGunUsesFirst = 5, kGunUsesSecond = 10;
    // Matches played that reveal an achievement.
    struct MatchAchievement {
        int matches, achievement;
    };
    static constexpr std::array<MatchAchievement, 2> kMatchAchievements{{{20, 30}, {50, 31}}};
    enum class GameMode { Endless = 0, Story = 1 };

    static inline GameController* instance = nullptr;

    // --- Pacing (see the spawn pacing in game_controller_pacing.cpp) ---
    float timeSpawn = 1.5f;      // current interval of the pacing clock
    float timeToDie = 1;         // base wait of a group spawn
    float timeRun = 0;           // time since the last pacing tick
    float timeSpawnEnemy = 0;    // extra wait of a group spawn
    float timetemp = 0;          // zeroed at the intro and at a reset; nothing reads it
    bool Spawn = false;          // not used
    // Attachment of the enemies' gun, by gun id 0..17 (scene value).
    std::vector<std::string> lstNameSlotGunEnemy;

    // --- Match state ---
    bool isStarted = false;  // scoring play runs: set by the intro kill, cleared by any end
    bool isPause = false;
    bool isMissed = false;   // the third miss happened; cleared 1.5 s later
    bool isModeTry = false;  // a try-a-gun match
    int idHudTry = 0;        // where a try-a-gun match returns: 0 the shop, 1 the gun screen
    int idGunTry = 0;        // gun of the try-a-gun match
    bool isIntroed = false;  // the intro enemy has been shot
    int idGunInGame = 0;     // gun of this match, set at the intro
    bool isGameOver = false; // an enemy's shot ended the match
    int idClick = 0;         // last tapped target position
    float timePlay = 0;      // seconds of scoring play
    float timeStartIntro = 0.5f; // wait before the intro shows (scene value)
    int score = 0;
    int countMiss = 0;
    int killed = 0;
    int coinEarned = 0;      // paid out by the result screen
    GameMode gameMode = GameMode::Endless;
    plat::Ref<RandomByWeight> rdScripts;

    // --- Scene references ---
    plat::Ref<plat::GameObject> obj_Started; // shown when scoring play starts
    plat::Ref<plat::GameObject> obj_Intro;   // its first child shows during the intro
    plat::Template effExport;                // made at the world origin at the intro and a revive
    plat::Ref<plat::SkeletonAnimation> skeletonChar; // the player's figure
    plat::Ref<DorlakController> dorlakController;    // the rig on skeletonChar, taken at start
    std::vector<int> listrdInt;                      // positions of the last group spawn
    std::vector<plat::Ref<plat::GameObject>> lstPos; // the spawner objects by target position
    std::vector<plat::Ref<plat::GameObject>> lstEnemy; // not used
    std::vector<plat::Ref<EnemySpawner>> lstSpawner;   // the spawners by target position
    std::vector<plat::Template> lsttxtScore;           // point pop-ups +1, +2, +3, +4
    plat::Template objPaint;                           // paint splash of gun 1
    plat::Template objGetCoins;                        // coin message
    plat::Template objMiss;                            // miss mark
    plat::Ref<plat::GameObject> objPosSpawnTextCoin;   // where coin messages appear
    plat::Ref<plat::GameObject> objContainerEnemy;     // parent of every enemy on the field
    plat::Ref<plat::GameObject> objcharText;           // parent of pop-ups, coin messages, miss marks
    plat::Ref<plat::GameObject> objParentPaint;        // parent of paint splashes
    plat::Ref<ListSound> listSound;
    plat::Ref<ConfigManager> configManager;            // null: ConfigManager::instance
    plat::Ref<plat::AudioSource> audioGunLeft, audioGunRight;
    plat::Ref<plat::GameObject> frameBlack;            // tutorial dimmer of step 6
    plat::Ref<plat::Text> txtDebug1, txt_Debug2, txtDebug3;
    plat::Ref<plat::Text> txt_Score;
    std::vector<plat::Ref<plat::Image>> lst_ImgHealth; // three miss marks of the HUD
    std::vector<plat::Ref<plat::Button>> lst_BtnPos;   // tap buttons by target position

    // Position flags by position number (target position + 1); set by arriving enemies and
    // group spawns, aged and cleared by the rig.
    bool isPos1 = false, isPos2 = false, isPos3 = false, isPos4 = false, isPos5 = false, isPos6 = false;

    int scoreCurrent = 0;    // next hundred that pays the score bonus
    std::vector<int> lst;    // copy of listrdInt
    float volumecurrent = 0; // music volume before the match
    bool isCheckFollowVer2 = true; // chooses the kill follow-up rule
    int maxTimeDebug = 15;         // next 15-second mark of the aiming ramp
    float timeShootEnemy = 0.5f;   // how long an arrived enemy waits before it aims
    float timeCheckMissed = 0;     // time since the third miss
    int idrdTut = 0;               // target position of the last first-spawn pick
    std::vector<float> lstNotActive; // scratch list of Respawn

    // Shot pairing state.
    int pos1 = 0;            // position number of the pending first tap, 0 = none
    int pos2 = 0;            // only ever set to 0
    int indexPos = 0;        // 0 single, 1 pair; not read
    std::vector<bool> click = std::vector<bool>(8, false); // by position number
    std::string Posi;        // the pair's text
    bool both = false;       // a pair is pending

    GameController();

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Operations other parts of the game call ---
    void StartIntro();
    void ResetGame();
    void PauseGame(bool isCheck); // true pauses, false resumes
    void OutGame();               // quit from a paused match to the menu
    void OnClickBtnTarget(int id);
    void GameOver(int id);        // 1 a landed enemy shot, 0 the third miss
    void ShowPopUpGameOver(float t);
    void RebornChar();
    void CheckShowRate();
    void CheckShowDownload();
    void ShowSaveMe();
    void PlaySoundGun(int id);    // id non-zero: the right half
    int getScore() const { return score; }

    // --- Match flow ---
    void StartGame();
    void ChangeMiss(int id);
    void setAni(int posClick);

    // --- Spawn pacing ---
    void RandomFirstSpawn();
    void changeTime(float t);
    void SpawnEnemyFollowVer2(int p);
    void RandomNumberEnemy();
    void RandomNumberEnemy1();
    void RandomEnemyFastest();
    void SpawnByKill(float t);
    void SpawnEnemy(int n);
    void CheckSpawn(int i);
    void Respawn();

    // The flag of position number 1..6 (null for any other number).
    bool* PositionFlag(int positionNumber);
    // The tap button of a target position, or null.
    plat::GameObject* PositionButton(int position) const;
    // The spawner of a target position, or null (logged) outside 0..5.
    EnemySpawner* SpawnerAt(int position) const;
    // Raised by every reset: what delayed spawns and the end routine compare against.
    int matchNumber() const { return matchNumber_; }
    // Matches whose end routine has run its main part (result screen or try-a-gun return).
    int matchesFinished() const { return matchesFinished_; }
    // Pause as the enemies see it: "pauseGame" was sent and "resumeGame" not yet.
    bool enemiesFrozen() const { return enemiesFrozen_; }
    ConfigManager* Store() const;

private:
    void IntroTap(int id);
    void Miss(int id);
    void Hit(int id);
    void HundredBonus();
    void ShowCoinMessage(const std::string& text);
    void SpawnEffect(const plat::Template& t, plat::GameObject* at, plat::GameObject* parent, bool unitScale);
    void AfterMissStep();
    void MatchClockStep();
    void CountGunUse();
    // Every spawner empty and waiting; with `killStanding` (a reset) the enemy a spawner holds dies.
    void ResetSpawners(bool killStanding);
    // The steps of the end routine: what every end restores, the two finishes, the clean-up.
    void RestoreAfterMatch();
    void FinishOrdinaryMatch();
    void FinishTryMatch();
    void CleanUpAfterEnd(int match);
    void WhitenMissMarks();
    void ClearPositionFlags();
    void RevealAchievement(int id);
    ListSound* Bank() const; // `listSound`, or the scene's bank
    void PlayOnBank(SoundClip ListSound::*clip);
    void PlayClick();      // the first gun clip, every button's click
    void PlaySpecial(SoundClip ListSound::*clip);

    // The rig's side of the match, kept together in game_controller_rig.cpp.
    void RigTakeGun(int gun);
    void RigDressForMatch();
    void RigDressAfterRevive();
    void RigShot(const std::string& text);
    void RigWaitDie();
    void RigDie();
    void RigClearDeath();
    void RigAfterimage(bool on);
    void RigResetFlagAge(int positionNumber);
    void ShowPlayer(bool shown);

    plat::Routine IEIntro(int match);
    plat::Routine OpenFormGameOver(float t);
    plat::Routine IEResume(int pauseNumber);
    plat::Routine IEDieAfterShot(int match);
    plat::Routine IEReborn();
    plat::Routine IEDressAfterReborn();
    plat::Routine IEShowSaveMe();
    plat::Routine IESetAni();
    plat::Routine IEOpenTutorial();
    plat::Routine IETryReturn(int hud, int gun);
    plat::Routine IEHideAfterEnd(int match);
    plat::Routine IEEndAfterMissed(int match);
    plat::Routine IEShowAds(); // dormant: nothing starts it

    int matchNumber_ = 0;
    int pauseNumber_ = 0;        // raised by every pause; a resume sends only if unchanged
    bool endDone_ = false;       // the end routine's main part ran for this match (or life)
    bool enemiesFrozen_ = false;
    int matchesFinished_ = 0;
    plat::RoutineHandle missedEndCheck_;
};
