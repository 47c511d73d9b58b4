#pragma once
// A menu boss of the menu's idle shooting gallery: an enemy figure that the main menu walks across
// the screen (FormMenu::OpenBoss and TurnOffBoss move it); a tap on it runs OnHandlerKillBoss.
//
// Each time it is shown it draws `rd` in [0, 10). The gold boss (`isBoss1`, only the menu's first
// boss) runs "boos_run_2" with its gold marker (its first child) shown for a draw of 6, else
// "boos_run_1". The other kind (`isBoss2`) keeps playing "run_1" then "run_2" while it stands far
// inside the screen (anchored x below -130). The warning icon shows while a boss walks in past
// x -200 and hides on the way back.
//
// Rewards of a kill, by the draw: 0..3 one coin; 4, 5, 7..9 nothing; 6 one coin, except on the
// gold boss once the tutorial is past step 23, which offers the menu-boss video (reward id 5):
// the first time through the watch-video popup, later directly. The coin is a plain add to the
// balance (no earned-coins counter moves). The tutorial's boss (the one under "imgShadow")
// moves the tutorial on instead of sending the next boss.
#include <string>

#include "core/video_rewards.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/template.hpp"

namespace plat {
class AudioSource;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
} // namespace plat

class GameManager;
class PopupWatchVideo;

class EnemyInMenu : public plat::Behaviour {
public:
    // Where the walk starts and where a killed boss is put back.
    static constexpr float kWarnX = -200, kSwitchX = -130;
    static constexpr float kHomeX = 229, kHomeY = 0;
    static constexpr int kDraws = 10, kGoldDraw = 6, kCoinDrawsBelow = 4, kVideoAfterStep = 23;
    static constexpr int kVideoMenuBoss = VideoRewards::kMenuBoss;
    static constexpr int kShotClip = 7; // lstAudioGun entry of the kill and the menu shot
    static constexpr float kBurstScale = 0.5f;
    static inline const std::string kBurstAnimation = "effec_coin_1";
    static inline const std::string kTutorialParent = "imgShadow";

    int coinAdd = 0; // scene value, not used
    plat::Ref<plat::RectTransform> rect;
    plat::Ref<GameManager> gameManager; // null: GameManager::instance
    plat::Template effCoin;             // the coin burst shown where the boss dies
    plat::Ref<plat::Text> txtCoin;      // the last burst's text
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<plat::GameObject> effIcon; // warning icon while the boss is far inside the screen
    plat::Ref<PopupWatchVideo> popupWatchVideo;
    plat::Ref<plat::RectTransform> parentPos; // parent of the coin burst
    plat::Ref<plat::AudioSource> audioSource; // the boss's own shot, on "attack_1"
    bool isBoss1 = false, isBoss2 = false;
    bool isChangeAnim = false; // "run_1" plays before "run_2"
    bool isMoveBack = false;   // set by the menu when it sends the boss back out
    int rd = 0;                // the draw of this showing

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The tap on the boss.
    void OnHandlerKillBoss();

    // A coin burst from the pool under `parentPos` at anchored (x, 0), scale 0.5, playing
    // "effec_coin_1" once; `txtCoin` becomes the text of its first child, which is returned
    // (null when there is no burst template or it has no text). The kill and the menu-boss
    // video's reward show their coins through it.
    plat::Text* ShowCoinBurst(float x);

private:
    void PayCoin();
    void OfferVideo();
    void PutBack();
    void SetCoinText(const std::string& text);
    void PlayShotSound();
    void PlayAtSoundVolume(plat::AudioSource* source);
    plat::GameObject* GoldMarker();
    GameManager* Hub() const;
    bool handlersAdded_ = false;
};
