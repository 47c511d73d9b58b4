#pragma once
// One enemy stick figure of the playfield, taken from the pool by a spawner, sent walking in to
// its target position, shootable once it stands there. After the controller's aiming delay it
// aims, 1.2 s after the aim began its shot animation starts, and the shot's "attack_1" event ends
// the match. A thief never shoots: it stands 1.2 s and runs back out.
//
// Listens to "hideEnemy" (back to the pool), "pauseGame" and "resumeGame" (animation frozen and
// running). An enemy taken from the pool while the match is paused starts frozen.
//
// A dying enemy (`isDie`) has let go of its position: it never re-arms it, never aims or shoots,
// and whenever it leaves the field it clears its spawner's hold only if it is still the one held.
#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/participant.hpp"
#include "platform/core/routine.hpp"

namespace plat {
class SkeletonAnimation;
class Skeleton;
struct TrackEntry;
struct AnimationEvent;
} // namespace plat

class FigureData;
class GameController;
class EnemySpawner;

class Enemy : public plat::Participant {
public:
    // Animation names of the weapon kinds 0 (normal), 1 (minigun), 2 (long gun) (template values).
    std::string ani_Move_Normal, ani_Move_MiniGun, ani_Move_LongGun;
    std::string ani_Stare_Normal, ani_Stare_Minigun, ani_Stare_LongGun;
    std::string ani_Shoot_Normal, ani_Shoot_Minigun, ani_Shoot_LongGun;
    std::string anim_Shoot_Crowbow, ani_CheGieu; // not used
    bool isThief = false;

    bool isDie = false;     // dying: set by Die until the enemy is taken from the pool again
    bool isActive = false;  // arrived, and its timers run
    int idInSpawner = 0;    // its target position
    int idMove = 0;         // weapon kind of its last walk
    int idShoot = 0;        // weapon kind of its last aim
    int idDie = 0, idJeer = 0; // not used
    float timestemp = 0;       // time since arrival, while active
    float timeLiveisThief = 0; // a thief's time since arrival
    float timeMakeScore = 0;   // reaction time, read by the tap scoring
    float timeActive = 0;      // 1.5 when back in the pool; not read
    plat::Ref<plat::SkeletonAnimation> skeletonAni;
    const FigureData* dataSpin = nullptr; // not used
    plat::Ref<GameController> gameController;
    int idGun = 0;          // gun it carries: the match gun when it was taken from the pool
    bool isShoot = false;   // it has started aiming (once per life)
    bool isJeer = false;    // its jeer is queued (once per life)

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void MoveIn(float x, float y, float z);
    void Die(int id);

    // The names this enemy plays for a weapon kind (walk, aim, shot) and its jeer and death.
    const std::string& WalkAnimation(int kind) const;
    const std::string& AimAnimation(int kind) const;
    const std::string& ShootAnimation(int kind) const;
    static std::string JeerAnimation(int gun, int draw);
    // Draws what the table needs from the engine's random source.
    std::string DeathAnimation() const;
    static bool IsJeerName(const std::string& name);

private:
    GameController* Controller() const { return gameController.get(); }
    EnemySpawner* Spawner() const;
    plat::Skeleton* Figure() const;
    void SetGunLook();
    void SetHeadAndShirt();
    void ClearLooks();
    void Aim();
    void Flee();
    void Arrive();
    void LeavePosition();
    void Hide();
    void SetTimeScale(float scale);
    void OnShot();
    void PlayShotSound();
    void OnAnimationStart(plat::TrackEntry& entry);
    void OnAnimationComplete(plat::TrackEntry& entry);
    void OnAnimationEvent(plat::TrackEntry& entry, const plat::AnimationEvent& e);
    plat::Routine IESetGunAgain();
    plat::Routine IEIceEcho();
};
