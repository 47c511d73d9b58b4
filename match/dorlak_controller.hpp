#pragma once
// The player's stick figure in a match. It dresses itself from the equipped items whenever it
// is shown, holds the match gun in its hand slots, plays the idle, shot, wait-die and death
// animations that fit the gun (core/gun_rules.hpp), and ages the match controller's six
// position flags.
//
// Positions here are position numbers 1..6 (target position + 1): 1..3 the left half of the
// playfield, 4..6 the right half. The match controller shows and hides the rig's object, dresses
// it at the intro and at a revive, and calls SetAniDorlak for every tap, WaitDie after the third
// miss and Die after the ending shot.
#include <memory>
#include <string>
#include <vector>

#include "match/costume_dressing.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

class ConfigManager;
class FigureData;
class GameController;

namespace plat {
class GameObject;
}

class DorlakController : public plat::Behaviour, public CostumeDressing {
public:
    // The player figure of the figure catalogue.
    static inline const std::string kFigureName = "player";

    // The slot names of the costume parts and the gun come from CostumeDressing.

    // The cape bone, shown (scale 1) only with shirt 38.
    std::string bone_Aochoang = "Aochoang";

    // The animated figure; taken from this object when unset.
    plat::Ref<plat::SkeletonAnimation> skeletonCharacter;
    // Stems per item index; the shared asset when unset.
    std::shared_ptr<const FigureData> dataFigure;
    // The figure whose afterimage trail the rig switches off (the controller switches it on);
    // the rig's own figure when unset.
    plat::Ref<plat::SkeletonComponent> ghost;
    // The game-state store and the match controller; their scene instances when unset.
    plat::Ref<ConfigManager> configManager;
    plat::Ref<GameController> gameController;

    // Class of the gun last put in the hands.
    bool isUseMiniGun = false;
    bool isUseNormalGun = false;
    bool isUseLongGun = false;
    // The death has been played since the rig was last shown.
    bool isDie = false;

    // How long each position flag stays set, and its age (seconds).
    float timeLifePos1 = 1.5f, timeLifePos2 = 1.5f, timeLifePos3 = 1.5f;
    float timeLifePos4 = 1.5f, timeLifePos5 = 1.5f, timeLifePos6 = 1.5f;
    float timetempPos1 = 0, timetempPos2 = 0, timetempPos3 = 0;
    float timetempPos4 = 0, timetempPos5 = 0, timetempPos6 = 0;

    // Hand effects, shown only with gun 17; the cape object (kept for the scene, not read).
    plat::Ref<plat::GameObject> effHandL;
    plat::Ref<plat::GameObject> effHandR;
    plat::Ref<plat::GameObject> ObjAoChoang;

    // Gun id of this match, taken each time the rig is shown.
    int idGun = 0;

    // Attachment names the hand and flash operations accept (membership tests only).
    std::vector<std::string> IDgunRight;
    std::vector<std::string> IDgunLeft;
    std::vector<std::string> IDgunOneHandRight;
    std::vector<std::string> IDgunOneHandLeft;
    std::vector<std::string> bulletTwoHandRight;
    std::vector<std::string> bulletTwoHandLeft;
    std::vector<std::string> bulletOneHandRight;
    std::vector<std::string> bulletOneHandLeft;

    DorlakController();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Puts gun `id` in the hands 0.1 s from now; idGun is left as it is.
    void ChangeGun(int id);
    void ChangeShirt(int id);
    void ChangeTrous(int id);
    void ChangeShoes(int id);
    void ChangeHair(int id);
    void ChangeFace(int id);
    void ChangeGlass(int id);
    void ChangeAcc(int id);
    void ChangeHat(int id);

    // Idle kind 2 "Idleonehand", 3 "Idleonehand_mini_gun", anything else 1 ("Idle", or "Idle3"
    // when the match gun is 17).
    void SetIdleAnim(int id);

    // The shot for the controller's tap text: "X0" for one tap at position X, "XY" for a pair,
    // "null" for the hand-switch guns (which take the position from the controller's idClick).
    void SetAniDorlak(std::string str);
    // The steps of a shot (public, called by SetAniDorlak).
    void SetAniShoot(std::string strPos);
    void switchHand(int posClick2);
    void SwichBulletOneHand();
    void EnableOneBulletLeft(std::string idL);
    void EnableOneBulletRight(std::string idR);
    void EnableTwoBulletLeft(std::string idL);
    void EnableTwoBulletRight(std::string idR);
    void DisableTwoBullet();
    void EnDisBulletTwo();
    void enableGunLeft1(std::string IdL);
    void enableGunRight1(std::string IdR);

    // The pose after the third miss: the figure waits for the shot that ends the match.
    void WaitDie();
    // The death; ignored until the rig has been hidden and shown again.
    void Die();

    // Kept for the scene; no match step calls them.
    void enableGunLeft(std::string idL);
    void enableGunRight(std::string idR);
    void waitdietwohand();
    plat::Routine IEDieWhenWait();

    plat::Routine IEChangeGun(int id, float t);

private:
    plat::SkeletonAnimation* Figure();
    const FigureData& Data() override;
    ConfigManager* Config() const;
    GameController* Controller() const;
    void SetSlot(const std::string& slot, const std::string& attachment) override;
    void PlayOnce(const std::string& animation);
    void SetGhost(bool on);
    // Shows the right (true) or left (false) flash of the match gun by the side-flash rule.
    void SideFlash(bool right);
    plat::Routine IEWaitDieTwoHand();
};
