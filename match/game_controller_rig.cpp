// The match controller's calls to the player's figure rig, kept together.
#include "core/config_manager.hpp"
#include "match/dorlak_controller.hpp"
#include "match/game_controller.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/log.hpp"

namespace {

// The full costume a try-a-gun match with a special costume's gun dresses.
struct Costume {
    int glass, shirt, trousers, shoes;
};
constexpr Costume kGun16Costume{30, 37, 32, 35};
constexpr Costume kGun17Costume{31, 38, 33, 36};

} // namespace

void GameController::ShowPlayer(bool shown) {
    if (plat::SkeletonAnimation* figure = skeletonChar.get()) figure->gameObject().SetActive(shown);
}

void GameController::RigTakeGun(int gun) {
    if (DorlakController* rig = dorlakController.get()) rig->ChangeGun(gun);
}

void GameController::RigDressForMatch() {
    DorlakController* rig = dorlakController.get();
    if (!rig) return;
    if (isModeTry && (idGunTry == 16 || idGunTry == 17)) {
        plat::Log::Info("vao day k");
        const Costume& c = idGunTry == 16 ? kGun16Costume : kGun17Costume;
        rig->ChangeAcc(0);
        rig->ChangeHat(0);
        rig->ChangeFace(0);
        rig->ChangeHair(0);
        rig->ChangeGlass(c.glass);
        rig->ChangeShirt(c.shirt);
        rig->ChangeTrous(c.trousers);
        rig->ChangeShoes(c.shoes);
        return;
    }
    if (isModeTry) return;
    if (const ConfigManager* store = Store()) {
        rig->ChangeHair(store->IdHair());
        rig->ChangeGlass(store->IdGlass());
        rig->ChangeHat(store->IdHat());
        rig->ChangeFace(store->IdFace());
    }
}

void GameController::RigDressAfterRevive() {
    DorlakController* rig = dorlakController.get();
    const ConfigManager* store = Store();
    if (!rig || !store) return;
    rig->ChangeHair(store->IdHair());
    rig->ChangeGlass(store->IdGlass());
}

void GameController::RigShot(const std::string& text) {
    if (DorlakController* rig = dorlakController.get()) rig->SetAniDorlak(text);
}

void GameController::RigWaitDie() {
    if (DorlakController* rig = dorlakController.get()) rig->WaitDie();
}

void GameController::RigDie() {
    if (DorlakController* rig = dorlakController.get()) rig->Die();
}

void GameController::RigClearDeath() {
    if (DorlakController* rig = dorlakController.get()) rig->isDie = false;
}

void GameController::RigAfterimage(bool on) {
    DorlakController* rig = dorlakController.get();
    plat::SkeletonComponent* ghost = rig && rig->ghost ? rig->ghost.get() : skeletonChar.get();
    if (ghost) ghost->afterimage = on;
}

void GameController::RigResetFlagAge(int positionNumber) {
    DorlakController* rig = dorlakController.get();
    if (!rig) return;
    float* ages[] = {&rig->timetempPos1, &rig->timetempPos2, &rig->timetempPos3,
                     &rig->timetempPos4, &rig->timetempPos5, &rig->timetempPos6};
    if (positionNumber >= 1 && positionNumber <= 6) *ages[positionNumber - 1] = 0;
}
