/*
 * Copies the equipped item ids from the store to a character preview, one slot at a time; the
 * preview is changed in place and the store is only read.
 */
#include "match/preview_dressing.hpp"

#include "core/config_manager.hpp"
#include "match/character_item.hpp"

void DressClothesFromStore(CharacterItem& preview, const ConfigManager& store) {
    preview.ChangeShirt(store.IdShirt());
    preview.ChangeTrous(store.IdTrous());
    preview.ChangeHair(store.IdHair());
    preview.ChangeShoes(store.IdShoes());
    preview.ChangeGlass(store.IdGlass());
    preview.ChangeAcc(store.IdAcc());
    preview.ChangeHat(store.IdHat());
    preview.ChangeFace(store.IdFace());
}

void DressGunFromStore(CharacterItem& preview, const ConfigManager& store) {
    preview.ChangeGun(store.IdGun(), 0);
    preview.ChangeGun(store.IdGun(), 1);
}
