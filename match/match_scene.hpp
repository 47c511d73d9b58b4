#pragma once
// Builds the match's part of the game scene: the playfield (camera fitting, map background,
// spawners, enemy layer, paint layer, the player's figure), the match controller with its
// templates and references, the in-match HUD with the six position buttons over the positions,
// the sound banks, and stand-ins for whatever the match reaches that the scene does not hold yet
// (the store, the hubs, the achievement table, the screens).
//
// Call it on a scene before Load. Objects the scene already holds (a camera, a canvas, the
// banks, the store, any screen) are used, not made again.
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
class GameController;

struct MatchScene {
    GameController* controller = nullptr;
    std::vector<EnemySpawner*> spawners; // by target position
    std::vector<plat::Button*> buttons;  // the position buttons, by target position
    FormGamePlay* hud = nullptr;
    plat::Camera* camera = nullptr;
    plat::GameObject* canvas = nullptr;
};

struct MatchSceneOptions {
    plat::Camera* camera = nullptr;     // null: a "Main Camera" is made
    plat::GameObject* canvas = nullptr; // null: a canvas is made
};

MatchScene BuildMatchScene(plat::Scene& scene, const MatchSceneOptions& options = {});
