/*
 * Takes one enemy from pool to field and back. OnEnable resets and dresses the figure, MoveIn
 * slides it to its position, Arrive arms it, and Update counts the standing time that leads to Aim
 * or Flee. From Aim on, the animation track carries control: the shot clip's event reaches OnShot,
 * and the end of a death clip sends the figure back to the pool. Die can cut in before any of
 * these, after which isDie blocks Arrive and OnShot. The position's spawner, found through
 * idInSpawner, is shared with the controller, so its hold is released only through LeavePosition.
 */
#include "match/enemy.hpp"

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "core/gun_rules.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/anim/tween.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "screens/screen_lookup.hpp"

namespace {

constexpr float kStandTime = 1.2f;     // timers stop, and a thief flees, after this long standing
constexpr float kShotQueueDelay = 1.2f; // shot animation after the aim began
constexpr float kJeerDelay = 1.267f;    // jeer after the shot animation began
constexpr float kWalkTime = 0.1f;
constexpr float kFastWalkAfter = 35;    // play time from which walk-ins take 0.05..0.15 s
constexpr float kFleeDistance = 3;

// ClearLooks empties these slots between lives, so a pooled figure does not carry its last head,
// shirt or gun into the next one.
const char* const kLookSlots[] = {"Shirt", "Head", "Sung_ngan", "Sung_dai"};

const std::string kShieldWalk = "dichuyen_shiel", kHammerWalk = "dichuyen_bua", kThiefWalk = "dichuyen";
const std::string kShieldAim = "ngam_ban_shiel", kHammerAim = "ngam_ban_bua";
const std::string kShieldShot = "ban_shiel", kHammerShot = "ban_bua";
const std::string kNone;

// Must list each name JeerAnimation can return: OnAnimationStart knows a jeer only by an exact
// match here, and a name left out would play without the laugh.
const char* const kJeerNames[] = {"che_gieu_1", "che_gieu_2", "che_gieu_3", "che_gieu_4", "che_gieu_1_sung_dai",
                                  "che_gieu_2_sung_dai", "che_gieu_3_sung_dai", "che_gieu_mini_gun",
                                  "che_gieu_shiel", "che_gieu_bua"};

} // namespace

void Enemy::Awake() {
    if (!skeletonAni)
        if (auto* own = gameObject().GetComponentInChildren<plat::SkeletonAnimation>(true))
            skeletonAni = own->ref<plat::SkeletonAnimation>();
    // The handlers are added here and not in OnEnable, because OnEnable runs again on each reuse
    // from the pool and would add a second set, firing every shot and death twice.
    if (plat::SkeletonAnimation* figure = skeletonAni.get()) {
        auto& state = figure->AnimationState();
        state.Event += [this](plat::TrackEntry& entry, const plat::AnimationEvent& e) { OnAnimationEvent(entry, e); };
        state.Start += [this](plat::TrackEntry& entry) { OnAnimationStart(entry); };
        state.Complete += [this](plat::TrackEntry& entry) { OnAnimationComplete(entry); };
    }
}

void Enemy::OnEnable() {
    Subscribe(GameConstaint::KeyEvent::HideEnemy, [this] { Hide(); });
    Subscribe(GameConstaint::KeyEvent::PauseGame, [this] { SetTimeScale(0); });
    Subscribe(GameConstaint::KeyEvent::ResumeGame, [this] { SetTimeScale(1); });

    timestemp = 0;
    timeLiveisThief = 0;
    timeMakeScore = 0;
    isDie = false;
    gameController = GameController::instance ? GameController::instance->ref<GameController>() : nullptr;
    const GameController* controller = Controller();
    const ConfigManager* store = controller ? controller->Store() : ConfigManager::instance;
    // A try match overrides the stored gun: with gun 4 stored and gun 11 on trial, the enemy
    // carries 11. Without a store it falls back to gun 0.
    idGun = controller && controller->isModeTry ? controller->idGunTry : (store ? store->IdGun() : 0);
    // The pause event is sent once, so an enemy enabled after it has to ask the controller whether
    // the field is frozen.
    SetTimeScale(controller && controller->enemiesFrozen() ? 0.f : 1.f);

    // A thief keeps the look of its own template. For the others the slots are emptied first,
    // since SetGunLook can leave "Sung_ngan" untouched.
    if (!isThief) {
        ClearLooks();
        SetGunLook();
        StartCoroutine(IESetGunAgain());
        SetHeadAndShirt();
    }
}

void Enemy::OnDisable() {
    isShoot = false;
    isActive = false;
    isJeer = false;
    timestemp = 0;
    timeMakeScore = 0;
    timeActive = 1.5f;
    // Covers the ways out that do not release the position themselves, such as Hide; after a death
    // or a flight it is a harmless second call.
    LeavePosition();
    if (plat::Skeleton* figure = Figure()) figure->flipX = false;
    if (!isThief) ClearLooks();
}

// Null without an animation component or while its skeleton is not valid; callers test for that
// and skip the look change.
plat::Skeleton* Enemy::Figure() const {
    plat::SkeletonAnimation* figure = skeletonAni.get();
    return figure && figure->valid() ? &figure->skeleton() : nullptr;
}

// Null for an index outside the controller's list, so an enemy without a valid position simply has
// no spawner to inform.
EnemySpawner* Enemy::Spawner() const {
    const GameController* controller = Controller();
    if (!controller || idInSpawner < 0 || idInSpawner >= static_cast<int>(controller->lstSpawner.size())) return nullptr;
    return controller->lstSpawner[static_cast<size_t>(idInSpawner)].get();
}

// May run twice in one life. The identity test keeps the later call from throwing out a successor
// that the spawner has taken in meanwhile.
void Enemy::LeavePosition() {
    if (EnemySpawner* spawner = Spawner())
        if (spawner->objEnemyOpen.get() == this) spawner->objEnemyOpen.reset();
}

void Enemy::SetTimeScale(float scale) {
    if (plat::SkeletonAnimation* figure = skeletonAni.get()) figure->timeScale = scale;
}

// --- Looks ---

void Enemy::ClearLooks() {
    if (plat::Skeleton* figure = Figure())
        for (const char* slot : kLookSlots) figure->SetAttachment(slot, "");
}

// Shows the gun in one of two slots and empties the other, so a figure never holds two. A gun of
// the table with an empty name leaves "Sung_ngan" as it was, while an id outside the table empties
// it.
void Enemy::SetGunLook() {
    plat::Skeleton* figure = Figure();
    const GameController* controller = Controller();
    if (!figure || !controller) return;
    const auto& names = controller->lstNameSlotGunEnemy;
    const bool known = idGun >= 0 && idGun < static_cast<int>(names.size());
    const std::string& name = known ? names[static_cast<size_t>(idGun)] : kNone;
    if (GunRules::IsHandSwitchGun(idGun)) {
        figure->SetAttachment("Sung_dai", name);
        figure->SetAttachment("Sung_ngan", "");
    } else {
        figure->SetAttachment("Sung_dai", "");
        if (!known) figure->SetAttachment("Sung_ngan", ""); // not a gun of the table: no gun shown
        else if (!name.empty()) figure->SetAttachment("Sung_ngan", name);
    }
}

// Guns 11 and 1 have fixed heads; the rest draw Head1 to Head5, the upper bound of Range being
// excluded.
void Enemy::SetHeadAndShirt() {
    plat::Skeleton* figure = Figure();
    if (!figure) return;
    std::string head;
    if (idGun == 11) head = "Head6";
    else if (idGun == 1) head = "Head2";
    else head = "Head" + std::to_string(plat::Random::Range(1, 6));
    figure->SetAttachment("Head", head);

    std::string shirt;
    // The map outranks the gun here, but not for the head: gun 11 on map 3 gives Head6 with
    // Shirt5.
    if (Screens::MapIndex(scene()) == 3) shirt = "Shirt5";
    else if (idGun == 1) shirt = "Shirt3";
    else if (idGun == 4) shirt = "Shirt2";
    else if (idGun == 11) shirt = "Shirt6";
    else shirt = "Shirt" + std::to_string(plat::Random::Range(1, 7));
    figure->SetAttachment("Shirt", shirt);
}

// A second pass 0.1 s after enabling overwrites whatever was put into the gun slots in between.
plat::Routine Enemy::IESetGunAgain() {
    co_await plat::Wait(0.1f);
    SetGunLook();
}

// --- Animation names ---

const std::string& Enemy::WalkAnimation(int kind) const {
    // Tested before the kind, because a thief also gets a kind from its idGun but has only this
    // one walk.
    if (isThief) return kThiefWalk;
    switch (kind) {
    case 1: return ani_Move_MiniGun;
    case 2: return ani_Move_LongGun;
    case 3: return kShieldWalk;
    case 4: return kHammerWalk;
    default: return ani_Move_Normal;
    }
}

// Needs no thief case, since Update sends only the others to Aim. Unknown kinds fall back to the
// normal clip.
const std::string& Enemy::AimAnimation(int kind) const {
    switch (kind) {
    case 1: return ani_Stare_Minigun;
    case 2: return ani_Stare_LongGun;
    case 3: return kShieldAim;
    case 4: return kHammerAim;
    default: return ani_Stare_Normal;
    }
}

const std::string& Enemy::ShootAnimation(int kind) const {
    switch (kind) {
    case 1: return ani_Shoot_Minigun;
    case 2: return ani_Shoot_LongGun;
    case 3: return kShieldShot;
    case 4: return kHammerShot;
    default: return ani_Shoot_Normal;
    }
}

// Draw 4 wins over the weapon. Otherwise a long gun with draw 2 gives "che_gieu_2_sung_dai", while
// minigun, shield and hammer ignore the draw.
std::string Enemy::JeerAnimation(int gun, int draw) {
    const std::string a = std::to_string(draw);
    if (draw == 4) return "che_gieu_4";
    switch (GunRules::Of(gun).enemyWeapon) {
    case GunRules::EnemyWeapon::LongGun: return "che_gieu_" + a + "_sung_dai";
    case GunRules::EnemyWeapon::MiniGun: return "che_gieu_mini_gun";
    case GunRules::EnemyWeapon::Shield: return "che_gieu_shiel";
    case GunRules::EnemyWeapon::Hammer: return "che_gieu_bua";
    case GunRules::EnemyWeapon::Normal: break;
    }
    return "che_gieu_" + a;
}

// Each name must contain "chet": OnAnimationComplete looks for that text, and a death clip without
// it would leave the body on the field. Gun 1 draws "paint_chet1" to "paint_chet8". Calls may
// differ, so take the name once per death.
std::string Enemy::DeathAnimation() const {
    using plat::Random;
    if (isThief) return Random::Range(0, 2) == 0 ? "chet1" : "chet";
    switch (idGun) {
    case 1: return "paint_chet" + std::to_string(Random::Range(1, 9));
    case 3: case 5: case 7: case 15: return "chet_default_" + std::to_string(Random::Range(1, 3));
    case 4: return "chet_mini_" + std::to_string(Random::Range(1, 3));
    case 6: return "chet_cross_" + std::to_string(Random::Range(1, 3));
    case 11: return "chet_de_Ice";
    case 16: return "chet_shiel";
    case 17: return "chet_bua";
    default: return "chet_de_" + std::to_string(Random::Range(1, 5));
    }
}

bool Enemy::IsJeerName(const std::string& name) {
    for (const char* jeer : kJeerNames)
        if (name == jeer) return true;
    return false;
}

// --- Walk-in, standing, aiming ---

void Enemy::MoveIn(float x, float y, float z) {
    // An enemy that is already active is only moved; its current clip goes on.
    if (!isActive) {
        idMove = GunRules::EnemyWeaponKind(idGun);
        if (plat::SkeletonAnimation* figure = skeletonAni.get())
            figure->AnimationState().SetAnimation(0, WalkAnimation(idMove), true);
    }
    const GameController* controller = Controller();
    // The late range is centred on the fixed 0.1 s, so walk-ins become uneven rather than faster
    // on average.
    const float time = controller && controller->timePlay > kFastWalkAfter ? plat::Random::Range(0.05f, 0.15f) : kWalkTime;
    plat::DOMove(transform(), {x, y, z}, time).SetEase(plat::Ease::Linear).OnComplete([this] { Arrive(); });
}

void Enemy::Arrive() {
    if (isDie) return; // shot on the way in: the position stays empty
    isActive = true;
    // Positions count from 0 but the flags from 1: position 0 sets isPos1 and position 5 sets
    // isPos6.
    if (GameController* controller = Controller())
        if (bool* flag = controller->PositionFlag(idInSpawner + 1)) *flag = true;
    if (EnemySpawner* spawner = Spawner()) spawner->OnActive = true;
}

void Enemy::Update() {
    const GameController* controller = Controller();
    if (!isActive || !controller || !controller->isIntroed) return;
    const float dt = plat::Time::deltaTime();
    timestemp += dt;
    timeMakeScore += dt;
    if (isThief) {
        // For a thief this clock and timestemp run in step, so in the frame that passes 1.2 s the
        // flight starts and the block at the end of Update stops both.
        timeLiveisThief += dt;
        if (timeLiveisThief > kStandTime) {
            Flee();
            timeLiveisThief = 0;
        }
    }
    // Has to come before the stop below. With a delay of 0.5 s the aim starts at about 0.5 s and
    // the shot clip at about 1.7 s, when these timers have long stopped; isShoot keeps the aim
    // from starting again.
    if (timestemp > controller->timeShootEnemy && !isShoot) {
        isShoot = true;
        if (!isThief) Aim();
    }
    // Only the clocks stop. The queued shot goes on, and the spawner's OnActive stays set, so the
    // position remains open to a hit.
    if (timestemp > kStandTime) {
        isActive = false;
        timestemp = 0;
    }
}

void Enemy::Aim() {
    idShoot = GunRules::EnemyWeaponKind(idGun);
    if (plat::SkeletonAnimation* figure = skeletonAni.get()) {
        auto& state = figure->AnimationState();
        state.SetAnimation(0, AimAnimation(idShoot), false);
        state.AddAnimation(0, ShootAnimation(idShoot), false, kShotQueueDelay);
    }
    SetGunLook();
}

void Enemy::Flee() {
    // Runs out on its own side: from x -5 at position 1 to -8, from x 5 at position 4 to 8.
    const float x = transform().position().x + (idInSpawner > 2 ? kFleeDistance : -kFleeDistance);
    // The position stays held until the run ends. If Die kills this tween first,
    // OnAnimationComplete does the clean-up instead.
    plat::DOMoveX(transform(), x, 0.1f).OnComplete([this] {
        LeavePosition();
        if (plat::Skeleton* figure = Figure()) figure->flipX = false;
        isActive = false;
        scene().pool().Despawn(gameObject());
    });
}

void Enemy::Die(int /*id*/) {
    // Comes before the isDie test so that a death frozen by a pause also runs on. A frozen clip
    // would never complete, and the figure would never return to the pool.
    SetTimeScale(1);
    if (isDie) return; // already dying: let that death finish
    isDie = true;
    isActive = false;
    timestemp = 0;
    isShoot = false;
    plat::TweenRunner::Of(scene()).Kill(gameObject()); // no walk-in or flight goes on
    const GameController* controller = Controller();
    if (controller && controller->idGunInGame == 11)
        if (SoundSpecial* special = SoundSpecial::Instance())
            if (ListSound* bank = ListSound::Instance()) special->PlaySound(ListSound::Entry(bank->icegun, 0, "icegun"));
    if (!isThief) SetGunLook();
    // Not looped, because its completion is what despawns the figure. Until then the spawner keeps
    // its hold, unless the caller clears it as ResetSpawners does.
    if (plat::SkeletonAnimation* figure = skeletonAni.get())
        figure->AnimationState().SetAnimation(0, DeathAnimation(), false);
}

void Enemy::Hide() {
    plat::Log::Info("Recycle enemy");
    if (plat::Skeleton* figure = Figure()) figure->flipX = false;
    scene().pool().Despawn(gameObject());
}

// --- The shot ---

void Enemy::OnAnimationEvent(plat::TrackEntry& /*entry*/, const plat::AnimationEvent& e) {
    if (e.name == "attack_1") OnShot();
}

void Enemy::OnShot() {
    // A shot event that still arrives after the kill must not end the match.
    if (isDie) return;
    GameController* controller = Controller();
    // The jeer loops until the figure is hidden; the flag keeps a second shot event from queuing
    // another.
    if (!isJeer) {
        isJeer = true;
        if (plat::SkeletonAnimation* figure = skeletonAni.get())
            figure->AnimationState().AddAnimation(0, JeerAnimation(idGun, plat::Random::Range(1, 5)), true, kJeerDelay);
    }
    SetGunLook();
    PlayShotSound();
    if (controller) controller->GameOver(1);
}

void Enemy::PlayShotSound() {
    const GameController* controller = Controller();
    ListSound* bank = ListSound::Instance();
    SoundSpecial* special = SoundSpecial::Instance();
    if (!controller || !bank || !special) return;
    // The sound follows the match gun, not this enemy's own idGun.
    const GunRules::EnemyShot shot = GunRules::Of(controller->idGunInGame).enemyShot;
    using GunRules::Clips;
    switch (shot.clips) {
    case Clips::EnemyPistol: special->PlaySound(bank->enemyPistol); break;
    case Clips::PaintBall: special->PlaySound(ListSound::Entry(bank->paintBall, plat::Random::Range(0, 2), "paintBall")); break;
    case Clips::Guns:
    case Clips::GunsBySide: special->PlaySound(ListSound::Entry(bank->lstAudioGun, shot.entry, "lstAudioGun")); break;
    // The ice clip goes to the bank's own source, and only if that source does not already hold
    // it; the echo comes later through SoundSpecial.
    case Clips::IceGun: {
        const SoundClip first = ListSound::Entry(bank->icegun, 0, "icegun");
        plat::AudioSource* source = bank->audio.get();
        if (source && source->clip != first) bank->PlaySound(first);
        StartCoroutine(IEIceEcho());
        break;
    }
    case Clips::None: break; // not a gun: no sound
    }
}

plat::Routine Enemy::IEIceEcho() {
    co_await plat::Wait(1.2f);
    // Looked up again after the wait, since either object may have gone in the meantime.
    ListSound* bank = ListSound::Instance();
    SoundSpecial* special = SoundSpecial::Instance();
    if (!bank || !special) co_return;
    const SoundClip echo = ListSound::Entry(bank->icegun, 2, "icegun");
    plat::AudioSource* source = special->theaudio.get();
    if (source && source->clip != echo) special->PlaySound(echo);
}

// --- Animation callbacks ---

void Enemy::OnAnimationStart(plat::TrackEntry& entry) {
    // The laugh is tied to the start of the jeer clip, not to its queuing, so it waits out the
    // delay after the shot.
    if (entry.trackIndex != 0 || !IsJeerName(entry.animationName)) return;
    ListSound* bank = ListSound::Instance();
    if (!bank) return;
    plat::AudioSource* source = bank->audio.get();
    const SoundClip a = ListSound::Entry(bank->hehe, 0, "hehe"), b = ListSound::Entry(bank->hehe, 1, "hehe");
    // The source is shared, so when several enemies jeer together the first laugh plays on instead
    // of being cut off.
    if (source && source->isPlaying() && (source->clip == a || source->clip == b)) return;
    bank->PlaySound(plat::Random::Range(0, 2) == 0 ? a : b);
}

void Enemy::OnAnimationComplete(plat::TrackEntry& entry) {
    // Completions arrive for walk, aim and shot clips too; without the name test the first of them
    // would despawn a living enemy. The search is for a part of the name, so "paint_chet3" matches
    // as well.
    if (entry.trackIndex != 0 || entry.animationName.find("chet") == std::string::npos) return;
    LeavePosition();
    if (plat::Skeleton* figure = Figure()) figure->flipX = false;
    scene().pool().Despawn(gameObject());
}
