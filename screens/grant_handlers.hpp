#pragma once
// The screens' part of the video and offer grants: each screen's handlers for the video reward
// ids and offer ids it serves, registered in the store's grant routes when the scene is built.
// They reach the screens through the hub at the time of the grant, skipping a screen that is
// missing.
class ConfigManager;
class GameManager;

void RegisterGrantHandlers(ConfigManager& store, GameManager& hub);
