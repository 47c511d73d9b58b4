#pragma once
// The player's figure drawn inside a screen (menu, game over, shop, gun selection), dressed
// through its Change... operations with the same naming rules and item stems as the match rig.
// Where it differs from the rig: a gun dressing clears only the hand slots of the other grip,
// every long gun gets a left two-hand part, the kind-1 idle follows the shop's shirt selection
// while the shop is open, and its shots play without flashes or attachment swaps.
#include <memory>
#include <string>

#include "match/costume_dressing.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

class FigureData;
class FormMenu;
class FormShop;

class CharacterItem : public plat::Behaviour, public CostumeDressing {
public:
    // The previews' figure of the figure catalogue: the player figure whose cape shows with the
    // "Idle3" idle (the previews never scale the cape bone).
    static inline const std::string kFigureName = "player_ui";

    // The slot names of the costume parts and the gun come from CostumeDressing, as the rig's.
    std::string bone_AoChoang = "Aochoang"; // kept for the scene; the preview never scales it

    // The UI figure; taken from this object when unset.
    plat::Ref<plat::SkeletonGraphic> skeletonCharacter;
    // Stems per item index; the shared asset when unset.
    std::shared_ptr<const FigureData> dataFigure;

    void Awake() override;

    // Puts gun `id` in the hands after 0 s (idCall 0), 0.1 s (idCall 2) or 0.05 s (any other).
    void ChangeGun(int id, int idCall);
    void ChangeShirt(int id);
    void ChangeTrous(int id);
    void ChangeShoes(int id);
    void ChangeHair(int id);
    void ChangeFace(int id);
    void ChangeGlass(int id);
    void ChangeAcc(int id);
    void ChangeHat(int id);
    // Full costume 0..6: glasses, hair, shirt, trousers, shoes, then the gun with no delay.
    void ChangeFullCostume(int id);

    // The idle of idle kind `id`: 2 "Idleonehand" (not restarted while it plays), 3
    // "Idleonehand_mini_gun", anything else "Idle" or "Idle3" by the shirt (see the .cpp).
    void SetAnimation(int id);
    // The menu figure's shot pose.
    void SetAniDorlak();
    void switchHand(int posClick2);
    // Back to the equipped gun's idle 0.8 s from now (first the coin sound when a menu boss
    // paid), or 0.5 s from now.
    void ResetAni();
    void ResetAniNew();

    plat::Routine IEChangeGun(int id, float t);
    plat::Routine ResetAniDorlak();
    plat::Routine ResetAniMan();

private:
    plat::SkeletonGraphic* Figure();
    const FigureData& Data() override;
    FormShop* Shop() const;
    FormMenu* Menu() const;
    static int EquippedGun();
    static int EquippedShirt();
    void SetSlot(const std::string& slot, const std::string& attachment) override;
    void PlayOnce(const std::string& animation);
    void PlayLoop(const std::string& animation);
};
