#pragma once
// Reveals an achievement on the game-state store's table (the scene's table when the store has
// none), as the match and the shop do when a counter reaches one of their thresholds.
class ConfigManager;

// `store` null: the scene's store.
void RevealAchievement(int id, const ConfigManager* store = nullptr);
