/*
 * Runs the match figure from the moment it is shown: OnEnable fixes idGun, starts the idle and
 * dresses the slots, while a coroutine puts the gun in the hands 0.1 s later. SetAniDorlak then
 * turns each tap into flashes and a shot, either by switching hands or through SetAniShoot.
 * WaitDie and Die choose their animations by the same idGun, and isDie blocks a second death until
 * OnDisable. Update separately expires the position flags held by the match controller. Animations
 * share track 0, so each new one replaces the last.
 */
#include "match/dorlak_controller.hpp"

#include <algorithm>

#include "core/config_manager.hpp"
#include "match/figure_data.hpp"
#include "match/game_controller.hpp"
#include "core/gun_rules.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"

namespace {

// Exact and case-sensitive, which matters because the accepted names mix forms such as "onehand_R"
// and "Onehand_L".
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One of two animation names, each with even chance.
const char* EitherOf(const char* first, const char* second) { return plat::Random::Range(0, 2) == 0 ? first : second; }

bool IsBlazeGun(int gun) { return GunRules::Of(gun).flash == GunRules::Flash::Blaze; }
bool ClearsFlash(int gun) { return GunRules::Of(gun).flash == GunRules::Flash::Cleared; }

// One of the two names of a death, drawn only when there are two.
const char* Pick(const GunRules::Death& death) { return death.second ? EitherOf(death.first, death.second) : death.first; }

// A tap text of two different position digits 1..6.
bool IsPair(const std::string& text) {
    // "25" passes; "22" (same digit), "20" (0 is no position) and "null" (wrong length) do not.
    return text.size() == 2 && text[0] >= '1' && text[0] <= '6' && text[1] >= '1' && text[1] <= '6' && text[0] != text[1];
}

} // namespace

// The hand switch forms its names as stem + "5" or "7" + "_L" or "_R" and ignores a name not
// listed here. A new hand-switch gun therefore needs both digits in IDgunOneHandRight and in
// IDgunOneHandLeft.
DorlakController::DorlakController()
    : IDgunRight{"colt_R", "Laze_R", "uzi_R", "De_R", "shotgun5_R", "_Ez_R", "Crossbow_Player_R", "Desert_Eagle_R",
                 "Ice_Gun_R", "CupidBow_Player_R", "buuhand_R"},
      IDgunLeft{"colt_L", "Laze_L", "uzi_L", "De_L", "shotgun7_L", "_Ez_L", "Crossbow_Player_L", "Desert_Eagle_L",
                "Ice_Gun_L", "CupidBow_Player_L", "buuhand_L"},
      IDgunOneHandRight{"435_R", "437_R", "Ak5_R", "Ak7_R", "515_R", "517_R", "Gun_paint5_R", "Gun_paint7_R",
                        "Gun_sniper5_R", "Gun_sniper7_R", "mini_gun5_R", "mini_gun7_R"},
      IDgunOneHandLeft{"435_L", "437_L", "Ak7_L", "Ak5_L", "515_L", "517_L", "Gun_paint5_L", "Gun_paint7_L",
                       "Gun_sniper5_L", "Gun_sniper7_L", "mini_gun5_L", "mini_gun7_L"},
      bulletTwoHandRight{"Default_R", "Blaze_R", "Ice_R"}, bulletTwoHandLeft{"Default_L", "Blaze_L", "Ice_L"},
      bulletOneHandRight{"onehand_R", "mini_R"}, bulletOneHandLeft{"Onehand_L", "mini_L"} {}

void DorlakController::Awake() {
    if (!skeletonCharacter) {
        if (auto* figure = GetComponent<plat::SkeletonAnimation>()) skeletonCharacter = figure->ref<plat::SkeletonAnimation>();
    }
    // Has to follow the lookup above, or the trail would fall back to a figure that is still
    // unset.
    if (!ghost) ghost = skeletonCharacter;
}

void DorlakController::OnEnable() {
    GameController* controller = Controller();
    ConfigManager* config = Config();
    const bool tryMatch = controller && controller->isModeTry;
    // A try match takes the controller's trial gun instead of the equipped one; with neither a
    // controller nor a store the gun is 0.
    idGun = tryMatch ? controller->idGunTry : (config ? config->IdGun() : 0);
    SetIdleAnim(GunRules::IdleKind(idGun));
    for (auto* effect : {effHandL.get(), effHandR.get()})
        if (effect) effect->SetActive(idGun == 17);
    // Started before the store is checked, so the figure gets its gun even when it cannot be
    // dressed.
    StartCoroutine(IEChangeGun(idGun, 0.1f));
    if (!config) {
        plat::Log::Error("DorlakController: no game-state store to dress the figure from");
        return;
    }
    // In a try match the shirt slot and the cape scale keep what they had; the other parts still
    // come from the store.
    if (!tryMatch) ChangeShirt(config->IdShirt());
    ChangeTrous(config->IdTrous());
    ChangeShoes(config->IdShoes());
    ChangeHair(config->IdHair());
    ChangeFace(config->IdFace());
    ChangeGlass(config->IdGlass());
    ChangeAcc(config->IdAcc());
    ChangeHat(config->IdHat());
}

void DorlakController::OnDisable() {
    // The three gun flags stay false after the next show until IEChangeGun has finished its wait.
    isUseMiniGun = false;
    isUseNormalGun = false;
    isUseLongGun = false;
    isDie = false;
}

void DorlakController::Update() {
    GameController* controller = Controller();
    if (!controller) return;
    float* ages[] = {&timetempPos1, &timetempPos2, &timetempPos3, &timetempPos4, &timetempPos5, &timetempPos6};
    const float lives[] = {timeLifePos1, timeLifePos2, timeLifePos3, timeLifePos4, timeLifePos5, timeLifePos6};
    // Ages grow only while the match is started, so a flag set before or between runs does not
    // move towards its end.
    if (controller->isStarted) {
        for (int p = 1; p <= 6; ++p)
            if (*controller->PositionFlag(p)) *ages[p - 1] += plat::Time::deltaTime();
    }
    for (int p = 1; p <= 6; ++p) {
        bool& flag = *controller->PositionFlag(p);
        // The comparison is strict: with a life of 1.5 s and steps of 0.5 s, the flag survives at
        // 1.5 and drops at 2.0.
        if (flag && *ages[p - 1] > lives[p - 1]) {
            flag = false;
            *ages[p - 1] = 0;
        }
    }
}

// ---- dressing ----

void DorlakController::ChangeShirt(int id) {
    DressShirt(id);
    plat::Log::Info("id:", id);
    auto* figure = Figure();
    plat::Bone* cape = figure ? figure->skeleton().FindBone(bone_Aochoang) : nullptr;
    // Only the bone's scale hides the cape, so every shirt change has to write it, both to show
    // the cape and to take it away again.
    const float scale = id == 38 ? 1.f : 0.f;
    if (cape) {
        cape->scaleX = scale;
        cape->scaleY = scale;
    }
    if (scale == 0) plat::Log::Info("scale = 0");
}

void DorlakController::ChangeTrous(int id) { DressTrous(id); }
void DorlakController::ChangeShoes(int id) { DressShoes(id); }
// The second hair slot is only ever set here: after hair 36 it keeps "Hair35".
void DorlakController::ChangeHair(int id) { DressHair(id); }
void DorlakController::ChangeFace(int id) { DressFace(id); }
void DorlakController::ChangeGlass(int id) { DressGlass(id); }
void DorlakController::ChangeAcc(int id) { DressAcc(id); }

void DorlakController::ChangeHat(int id) {
    // The rig writes the hat's name to the log before it dresses the slot.
    const std::string* stem = id == 0 ? nullptr : FigureData::Stem(Data().lst_NameHat, id, "lst_NameHat");
    if (stem) plat::Log::Info("Hat" + *stem);
    // Clears before testing the stem, so index 0 or an index without a name leaves the head bare
    // instead of keeping the previous hat.
    ClearSlot(slotHat);
    if (stem) SetSlot(slotHat, "Hat" + *stem);
}

// ---- the gun ----

void DorlakController::ChangeGun(int id) { StartCoroutine(IEChangeGun(id, 0.1f)); }

plat::Routine DorlakController::IEChangeGun(int id, float t) {
    co_await plat::Wait(t);
    // Both grips are emptied before the lookup, so an id without a stem leaves empty hands while
    // the idle and the gun flags stay as they were. It also keeps the left slot empty for long
    // guns that have no left part.
    ClearOneHandGrip();
    ClearTwoHandGrip();
    const std::string* found = FigureData::Stem(Data().lst_NameGun, id, "lst_NameGun");
    if (!found) co_return;
    const std::string stem = *found;
    // The flags and the idle follow `id`, whereas shots, flashes and deaths follow idGun. After
    // ChangeGun with another id the two can differ.
    if (GunRules::IsLongGun(id)) {
        SetIdleAnim(2);
        isUseLongGun = true;
        isUseMiniGun = false;
        isUseNormalGun = false;
        SetSlot(tayR_TwoHand, stem + "R");
        if (HasOwnLeftPart(stem)) SetSlot(tayL_TwoHand, LeftPartOf(stem)); // the other long guns have no left part
    } else if (GunRules::IsMiniGun(id)) {
        SetIdleAnim(3);
        isUseLongGun = false;
        isUseMiniGun = true;
        isUseNormalGun = false;
        SetSlot(tayR_TwoHand, stem + "R");
        SetSlot(tayL_TwoHand, LeftPartOf(stem));
    } else {
        SetIdleAnim(1);
        isUseNormalGun = true;
        isUseLongGun = false;
        isUseMiniGun = false;
        HoldOneHand(stem);
    }
}

void DorlakController::SetIdleAnim(int id) {
    auto* figure = Figure();
    if (!figure) return;
    std::string name;
    if (id == 2) {
        name = "Idleonehand";
    } else if (id == 3) {
        name = "Idleonehand_mini_gun";
    } else {
        GameController* controller = Controller();
        // Tests the controller's idGunInGame, not idGun; without a controller the plain "Idle"
        // plays.
        name = controller && controller->idGunInGame == 17 ? "Idle3" : "Idle";
    }
    // Loops on track 0 and so cuts off a shot or death still playing there.
    figure->AnimationState().SetAnimation(0, name, true);
}

// ---- shots ----

void DorlakController::SetAniDorlak(std::string str) {
    if (GameController* controller = Controller()) {
        // Two separate tests rather than a choice: with positions 2 and 5 both set, both sides
        // flash.
        if (controller->isPos1 || controller->isPos2 || controller->isPos3) SideFlash(true);
        if (controller->isPos4 || controller->isPos5 || controller->isPos6) SideFlash(false);
        if (GunRules::IsHandSwitchGun(idGun)) {
            // idClick counts from 0 and positions from 1, so idClick 4 means position 5.
            switchHand(controller->idClick + 1);
            // Must follow SideFlash. Each one-hand flash set here clears the two-hand flash on its
            // side; in the reverse order SideFlash could clear the one-hand flashes instead.
            SwichBulletOneHand();
            return;
        }
    } else if (GunRules::IsHandSwitchGun(idGun)) {
        return; // the tapped position lives in the controller
    }
    SetAniShoot(std::move(str));
}

void DorlakController::SideFlash(bool right) {
    // Guns of this kind lose the flashes on both sides, whichever side was asked for.
    if (ClearsFlash(idGun)) {
        DisableTwoBullet();
    } else if (right) {
        EnableTwoBulletRight(IsBlazeGun(idGun) ? "Blaze_R" : "Default_R");
    } else {
        EnableTwoBulletLeft(IsBlazeGun(idGun) ? "Blaze_L" : "Default_L");
    }
}

void DorlakController::SetAniShoot(std::string strPos) {
    if (strPos == "10" || strPos == "20" || strPos == "30") {
        SideFlash(true);
    } else if (strPos == "40" || strPos == "50" || strPos == "60") {
        SideFlash(false);
    } else if (IsPair(strPos)) {
        EnDisBulletTwo();
        // Pair animations are requested with the lower digit first, so a tap text of "52" plays
        // "25" plus the gun's suffix.
        if (strPos[0] > strPos[1]) std::swap(strPos[0], strPos[1]);
    }
    // A text that is neither a single tap nor a pair reaches this point unchanged and sets no
    // flash.
    PlayOnce(strPos + GunRules::Of(idGun).shotSuffix);
}

void DorlakController::switchHand(int posClick2) {
    const char* stem = GunRules::Of(idGun).handSwitchStem;
    // A gun without a hand-switch stem plays nothing and keeps its hand slots.
    if (!stem) return;
    PlayOnce(std::string(GunRules::IsMiniGun(idGun) ? "C" : "A") + std::to_string(posClick2) + "0");
    // Positions 1 to 3 take the "7" parts and 4 to 6 the "5" parts: a stem "Gun_paint" would give
    // "Gun_paint7_L" and "Gun_paint7_R" at position 2.
    const std::string side = std::string(stem) + (posClick2 <= 3 ? "7" : "5");
    enableGunLeft1(side + "_L");
    enableGunRight1(side + "_R");
}

void DorlakController::SwichBulletOneHand() {
    if (GunRules::IsMiniGun(idGun)) {
        EnableOneBulletLeft("Onehand_L");
        EnableOneBulletRight("onehand_R");
    } else {
        EnableOneBulletLeft("mini_L");
        EnableOneBulletRight("mini_R");
    }
}

void DorlakController::EnableOneBulletLeft(std::string idL) {
    // The list decides only whether the two-hand flash goes away; the one-hand slot is written for
    // any name.
    if (Contains(bulletOneHandLeft, idL)) ClearSlot("Twohand_L");
    SetSlot("Onehand_L", idL);
}

void DorlakController::EnableOneBulletRight(std::string idR) {
    if (Contains(bulletOneHandRight, idR)) ClearSlot("Twohand_R");
    SetSlot("Onehand_R", idR);
}

void DorlakController::EnableTwoBulletLeft(std::string idL) {
    // The one-hand flash is cleared even for a gun that shows no two-hand flash; in that case the
    // two-hand slot keeps its content.
    if (Contains(bulletTwoHandLeft, idL)) ClearSlot("Onehand_L");
    if (GunRules::ShowsTwoHandFlash(idGun)) SetSlot("Twohand_L", idL);
}

void DorlakController::EnableTwoBulletRight(std::string idR) {
    if (Contains(bulletTwoHandRight, idR)) ClearSlot("Onehand_R");
    if (GunRules::ShowsTwoHandFlash(idGun)) SetSlot("Twohand_R", idR);
}

void DorlakController::DisableTwoBullet() {
    // The one-hand flash slots are not touched.
    ClearSlot("Twohand_L");
    ClearSlot("Twohand_R");
}

void DorlakController::EnDisBulletTwo() {
    // Same choice as SideFlash, but for both sides at once, as a pair of taps needs.
    if (ClearsFlash(idGun)) {
        DisableTwoBullet();
    } else if (IsBlazeGun(idGun)) {
        EnableTwoBulletLeft("Blaze_L");
        EnableTwoBulletRight("Blaze_R");
    } else {
        EnableTwoBulletLeft("Default_L");
        EnableTwoBulletRight("Default_R");
    }
}

void DorlakController::enableGunLeft1(std::string IdL) {
    if (!Contains(IDgunOneHandLeft, IdL)) return;
    // The slot names differ only in the case of the first letter: "tay3_trai" belongs to the
    // one-hand grip, "Tay3_trai" to the two-hand grip. They are literals, so changing tayL_OneHand
    // or tayL_TwoHand has no effect here.
    ClearSlot("tay3_trai");
    SetSlot("Tay3_trai", IdL);
}

void DorlakController::enableGunRight1(std::string IdR) {
    if (!Contains(IDgunOneHandRight, IdR)) return;
    ClearSlot("tay3");
    SetSlot("Tay3", IdR);
}

void DorlakController::enableGunLeft(std::string idL) {
    // The reverse of enableGunLeft1: the gun moves to the one-hand slot. An unlisted name leaves
    // both slots alone.
    if (!Contains(IDgunLeft, idL)) return;
    ClearSlot("Tay3_trai");
    SetSlot("tay3_trai", idL);
}

void DorlakController::enableGunRight(std::string idR) {
    if (!Contains(IDgunRight, idR)) return;
    SetSlot("tay3", idR);
    ClearSlot("Tay3");
}

// ---- the end of a match ----

void DorlakController::WaitDie() {
    SetGhost(false);
    if (GunRules::IsLongGun(idGun)) {
        // The one-shot that follows replaces this idle on the same track.
        SetIdleAnim(2);
        PlayOnce(EitherOf("Waitdieonehand1", "Waitdieonehand2"));
    } else if (GunRules::IsMiniGun(idGun)) {
        SetIdleAnim(3);
        PlayOnce("Waitdieonehand_mini_gun");
    } else {
        // These guns have no wait animation of their own in this step and simply keep idling.
        SetIdleAnim(1);
    }
}

void DorlakController::Die() {
    // A repeated call would otherwise restart the death and, where a gun has two, might draw the
    // other one.
    if (isDie) return;
    SetGhost(false);
    SetIdleAnim(GunRules::IdleKind(idGun));
    PlayOnce(Pick(GunRules::Of(idGun).playerDeath));
    isDie = true;
}

void DorlakController::waitdietwohand() { StartCoroutine(IEWaitDieTwoHand()); }

plat::Routine DorlakController::IEWaitDieTwoHand() {
    co_await plat::Wait(0.1f);
    PlayOnce(EitherOf("Waitdietwohand1", "Waitdietwohand2"));
}

plat::Routine DorlakController::IEDieWhenWait() {
    co_await plat::Wait(1.167f);
    // Goes through Die, so nothing happens if the death was already played during the wait.
    Die();
}

// ---- helpers ----

plat::SkeletonAnimation* DorlakController::Figure() {
    // Does no lookup of its own, so the reference must have been assigned or filled by Awake
    // before anything is dressed or played.
    auto* figure = skeletonCharacter.get();
    if (!figure) plat::Log::Error("DorlakController: no figure");
    return figure;
}

const FigureData& DorlakController::Data() {
    if (!dataFigure) dataFigure = FigureData::Shared();
    return *dataFigure;
}

ConfigManager* DorlakController::Config() const {
    // An assigned reference wins over the global instance. The result can still be null, so
    // callers test it.
    return configManager ? configManager.get() : ConfigManager::instance;
}

GameController* DorlakController::Controller() const {
    return gameController ? gameController.get() : GameController::instance;
}

void DorlakController::SetSlot(const std::string& slot, const std::string& attachment) {
    // The shared dressing steps of the base write through here too; without a figure each write is
    // dropped and logged.
    if (auto* figure = Figure()) figure->skeleton().SetAttachment(slot, attachment);
}

void DorlakController::PlayOnce(const std::string& animation) {
    if (auto* figure = Figure()) figure->AnimationState().SetAnimation(0, animation, false);
}

void DorlakController::SetGhost(bool on) {
    if (auto* trail = ghost.get()) trail->afterimage = on;
}
