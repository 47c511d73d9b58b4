// The match controller's calls to the player's figure rig, kept together.
#include "core/config_manager.hpp"
#include "match/dorlak_controller.hpp"
#include "match/game_controller.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/log.hpp"
#include "shop/item_catalogue.hpp"

void GameController::ShowPlayer(bool shown) {
    if (plat::SkeletonAnimation* figure = skeletonChar.get()) figure->gameObject().SetActive(shown);
}

void GameController::RigTakeGun(int gun) {
    if (DorlakController* rig = dorlakController.get()) rig->ChangeGun(gun);
}

// Three cases: a tried gun with a full costume puts that costume on, any other try-a-gun match
// leaves the figure's look alone, and an ordinary match wears the items saved in the store.
void GameController::RigDressForMatch() {
    DorlakController* rig = dorlakController.get();
    if (!rig) return;
    // A try-a-gun match with a gun that comes with a full costume dresses that costume.
    if (const ItemCatalogue::FullCostume* costume = isModeTry ? ItemCatalogue::FullCostumeOfGun(idGunTry) : nullptr) {
        plat::Log::Info("vao day k");
        // Accessory, hat and face are not taken from the costume, so they are set to 0 first to
        // keep earlier choices from mixing with it.
        rig->ChangeAcc(0);
        rig->ChangeHat(0);
        rig->ChangeFace(0);
        // A piece the costume does not name falls back to item 0 rather than keeping what the
        // figure wore.
        rig->ChangeHair(costume->hair.value_or(0));
        rig->ChangeGlass(costume->glasses.value_or(0));
        rig->ChangeShirt(costume->shirt.value_or(0));
        rig->ChangeTrous(costume->trousers.value_or(0));
        rig->ChangeShoes(costume->shoes.value_or(0));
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

// Puts back only hair and glasses from the store, and does nothing unless both the rig and the
// store exist.
void GameController::RigDressAfterRevive() {
    DorlakController* rig = dorlakController.get();
    const ConfigManager* store = Store();
    if (!rig || !store) return;
    rig->ChangeHair(store->IdHair());
    rig->ChangeGlass(store->IdGlass());
}

// The text comes from the tap pairing: "30" is a single shot at position number 3, "31" a pair of
// 3 then 1, and "null" is passed for hand-switch guns.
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
    // The rig's own ghost component is preferred; without a rig or a ghost the player's skeleton
    // takes the effect.
    plat::SkeletonComponent* ghost = rig && rig->ghost ? rig->ghost.get() : skeletonChar.get();
    if (ghost) ghost->afterimage = on;
}

void GameController::RigResetFlagAge(int positionNumber) {
    DorlakController* rig = dorlakController.get();
    if (!rig) return;
    // The table holds pointers so that the rig's own counter is changed. Position numbers start at
    // 1, hence the shift by one, and other numbers are ignored.
    float* ages[] = {&rig->timetempPos1, &rig->timetempPos2, &rig->timetempPos3,
                     &rig->timetempPos4, &rig->timetempPos5, &rig->timetempPos6};
    if (positionNumber >= 1 && positionNumber <= 6) *ages[positionNumber - 1] = 0;
}
