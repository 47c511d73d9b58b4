/*
 * Dresses a figure drawn in the UI slot by slot, puts a gun in its hands after a short wait, and
 * plays idles and shots on animation track 0. The naming rules sit in the CostumeDressing base,
 * which calls back into Data for stems and SetSlot for writes. Item indexes passed in are not
 * stored: shots and resets read the equipped gun from ConfigManager, so they can differ from the
 * gun last shown. Since all animations share one track, the latest call decides what is seen.
 */
#include "match/character_item.hpp"

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "match/dorlak_controller.hpp"
#include "match/figure_data.hpp"
#include "core/gun_rules.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_catalogue.hpp"

namespace {

} // namespace

void CharacterItem::Awake() {
    if (!skeletonCharacter) {
        if (auto* own = GetComponent<plat::SkeletonGraphic>()) skeletonCharacter = own->ref<plat::SkeletonGraphic>();
    }
}

// ---- dressing ----

void CharacterItem::ChangeShirt(int id) {
    DressShirt(id);
    // Replaces whatever idle is playing, even a two-hand one, which is why a costume's gun has to
    // follow its shirt.
    PlayLoop(id == 38 ? "Idle3" : "Idle");
}

void CharacterItem::ChangeTrous(int id) { DressTrous(id); }
void CharacterItem::ChangeShoes(int id) { DressShoes(id); }

// Unlike the rig, a hair other than 36 also takes "Hair35" off the second hair slot.
void CharacterItem::ChangeHair(int id) {
    // Must come before DressHair: for hair 36 that call puts "Hair35" in this slot, and clearing
    // it afterwards would wipe it.
    ClearSlot(slotHair_2);
    DressHair(id);
}

void CharacterItem::ChangeFace(int id) { DressFace(id); }
void CharacterItem::ChangeGlass(int id) { DressGlass(id); }
void CharacterItem::ChangeAcc(int id) { DressAcc(id); }
void CharacterItem::ChangeHat(int id) { DressHat(id); }

void CharacterItem::ChangeFullCostume(int id) {
    // An index without a costume leaves the figure as it is. A clothing part the costume lacks is
    // dressed as 0, which empties its slot or, for glasses, shows "GlassDefault"; face, accessory
    // and hat are not touched.
    const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(id);
    if (!costume) return;
    if (costume->specialCostume) {
        ChangeHair(costume->hair.value_or(0));
        ChangeGlass(costume->glasses.value_or(0));
    } else {
        ChangeGlass(costume->glasses.value_or(0));
        ChangeHair(costume->hair.value_or(0));
    }
    ChangeShirt(costume->shirt.value_or(0));
    ChangeTrous(costume->trousers.value_or(0));
    ChangeShoes(costume->shoes.value_or(0));
    if (!costume->previewKeepsGun) ChangeGun(costume->gun.value_or(0), 0);
}

// ---- the gun ----

void CharacterItem::ChangeGun(int id, int idCall) {
    const float t = idCall == 0 ? 0.f : idCall == 2 ? 0.1f : 0.05f;
    // An earlier wait is not cancelled, so of two overlapping calls the one whose wait ends last
    // decides the gun.
    StartCoroutine(IEChangeGun(id, t));
}

plat::Routine CharacterItem::IEChangeGun(int id, float t) {
    co_await plat::Wait(t);
    // Comes before the lookup, so an id without a stem still gets its idle, with both grips
    // emptied.
    SetAnimation(GunRules::IdleKind(id));
    const std::string* found = FigureData::Stem(Data().lst_NameGun, id, "lst_NameGun");
    if (!found) {
        ClearOneHandGrip();
        ClearTwoHandGrip();
        co_return;
    }
    const std::string stem = *found;
    // Each grip clears only the other grip's slots.
    if (GunRules::IsHandSwitchGun(id)) {
        // Clearing the other grip is enough, since both two-hand slots are overwritten next.
        ClearOneHandGrip();
        SetSlot(tayR_TwoHand, stem + "R");
        // Unlike the rig, every long gun shows a left part: its own one, or its "L" part.
        SetSlot(tayL_TwoHand, GunRules::IsMiniGun(id) || HasOwnLeftPart(stem) ? LeftPartOf(stem) : stem + "L");
    } else {
        ClearTwoHandGrip();
        HoldOneHand(stem);
    }
}

// ---- animations ----

void CharacterItem::SetAnimation(int id) {
    auto* figure = Figure();
    if (!figure) return;
    if (id == 3) {
        PlayLoop("Idleonehand_mini_gun");
    } else if (id == 2) {
        if (figure->AnimationState().CurrentAnimationName(0) != "Idleonehand") PlayLoop("Idleonehand");
    } else {
        const FormShop* shop = Shop();
        // Groups as shop open ? either id is 38 : equipped shirt is 38. With the shop open,
        // idShirt 5 and idShirtCurrent 38 still give "Idle3".
        const bool shirt38 = shop && shop->isOpened ? shop->idShirt == 38 || shop->idShirtCurrent == 38 : EquippedShirt() == 38;
        PlayLoop(shirt38 ? "Idle3" : "Idle");
    }
}

void CharacterItem::SetAniDorlak() {
    if (GunRules::IsHandSwitchGun(EquippedGun())) switchHand(5);
    else PlayOnce("50");
}

void CharacterItem::switchHand(int posClick2) {
    // Position 5 gives "C50" with the minigun equipped and "A50" with any other gun.
    PlayOnce(std::string(GunRules::IsMiniGun(EquippedGun()) ? "C" : "A") + std::to_string(posClick2) + "0");
}

void CharacterItem::ResetAni() { StartCoroutine(ResetAniDorlak()); }
void CharacterItem::ResetAniNew() { StartCoroutine(ResetAniMan()); }

plat::Routine CharacterItem::ResetAniDorlak() {
    co_await plat::Wait(0.8f);
    if (FormMenu* menu = Menu(); menu && menu->isHaveGoldKillEnemy) {
        if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->dropCoinThief);
        // Cleared even when there is no sound player, so one payment cannot sound again at the
        // next reset.
        menu->isHaveGoldKillEnemy = false;
    }
    SetAnimation(GunRules::IdleKind(EquippedGun()));
}

plat::Routine CharacterItem::ResetAniMan() {
    co_await plat::Wait(0.5f);
    // The gun is read after the wait, so a change of equipment in the meantime is respected.
    SetAnimation(GunRules::IdleKind(EquippedGun()));
}

// ---- helpers ----

plat::SkeletonGraphic* CharacterItem::Figure() {
    // Repeats the lookup of Awake, so dressing also works when it is called before Awake has run.
    if (!skeletonCharacter) {
        if (auto* own = GetComponent<plat::SkeletonGraphic>()) skeletonCharacter = own->ref<plat::SkeletonGraphic>();
    }
    auto* figure = skeletonCharacter.get();
    if (!figure) plat::Log::Error("CharacterItem ", name(), ": no figure");
    return figure;
}

const FigureData& CharacterItem::Data() {
    if (!dataFigure) dataFigure = FigureData::Shared();
    return *dataFigure;
}

FormShop* CharacterItem::Shop() const { return Screens::Find<FormShop>(scene()); }

FormMenu* CharacterItem::Menu() const { return Screens::Find<FormMenu>(scene()); }

int CharacterItem::EquippedGun() { return ConfigManager::instance ? ConfigManager::instance->id_Gun : 0; }
int CharacterItem::EquippedShirt() { return ConfigManager::instance ? ConfigManager::instance->id_Shirt : 0; }

void CharacterItem::SetSlot(const std::string& slot, const std::string& attachment) {
    if (auto* figure = Figure()) figure->skeleton().SetAttachment(slot, attachment);
}

void CharacterItem::PlayOnce(const std::string& animation) {
    // Nothing is queued behind the animation; ResetAni or ResetAniNew brings the idle back.
    if (auto* figure = Figure()) figure->AnimationState().SetAnimation(0, animation, false);
}

void CharacterItem::PlayLoop(const std::string& animation) {
    if (auto* figure = Figure()) figure->AnimationState().SetAnimation(0, animation, true);
}
