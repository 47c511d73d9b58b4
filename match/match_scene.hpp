#pragma once
// Builds the match's part of the game scene: the playfield (camera fitting, map background,
// spawners, enemy layer, paint layer, the player's figure), the match controller with its
// templates and references, and the in-match HUD's position buttons over the positions, the
// tutorial dimmer and the text layer. Everything else the match reaches (the camera, the canvas,
// the hubs, the sound banks and the screens, the HUD among them) is made by the scene's
// composition root and handed in. Call it on a scene before Load.
#include <vector>

#include "platform/core/handle.hpp"

namespace plat {
class Button;
class Camera;
class GameObject;
class Scene;
} // namespace plat

class EnemySpawner;
class FormGamePlay;
class FormSelectMap;
class GameController;
class GameManager;
class ConfigManager;
class ListSound;

struct MatchScene {
    GameController* controller = nullptr;
    std::vector<EnemySpawner*> spawners; // by target position
    std::vector<plat::Button*> buttons;  // the position buttons, by target position
    FormGamePlay* hud = nullptr;
    plat::Camera* camera = nullptr;
    plat::GameObject* canvas = nullptr;
};

// What the match is built on. The hub, the store and map selection may be missing (a scene
// built for a test): the match then reaches them through their statics or does without.
struct MatchSceneInputs {
    plat::Camera& camera;
    plat::GameObject& canvas;
    FormGamePlay& hud;
    ListSound& sounds;
    GameManager* hub = nullptr;      // gets the menu background when it holds none
    ConfigManager* store = nullptr;
    FormSelectMap* map = nullptr;    // gets the map background when it holds none
};

MatchScene BuildMatchScene(plat::Scene& scene, const MatchSceneInputs& inputs);

// The three sound banks (effects, music, special sounds), each with its source; the effects
// bank is returned.
ListSound& BuildSoundBanks(plat::Scene& scene);
