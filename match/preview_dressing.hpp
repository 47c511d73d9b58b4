#pragma once
// Dressing a screen's character preview in what the player has equipped, as the game-state store
// holds it. The screens call these when they show the preview.
class CharacterItem;
class ConfigManager;

// Shirt, trousers, hair, shoes, glasses, accessory, hat and face, in that order.
void DressClothesFromStore(CharacterItem& preview, const ConfigManager& store);
// The equipped gun in both grips (idCall 0 and 1).
void DressGunFromStore(CharacterItem& preview, const ConfigManager& store);
