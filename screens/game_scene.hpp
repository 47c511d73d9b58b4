#pragma once
// Builds the whole game scene: the camera and the 1280 x 720 canvas, the game-state store and
// the goal tables, the service hub, the screen hub with every form and popup of the game (in
// drawing order), the loading cover, and the match's playfield with its controller and HUD.
// Call it on a fresh scene before Load.
//
// Coin and gem labels: every Text on an object named "CoinLabel" (or "GemLabel") anywhere in the
// scene becomes one of the hub's coin (gem) labels, so a screen's builder only names its label.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/json.hpp"

namespace plat {
class Camera;
class GameObject;
class Scene;
} // namespace plat

class CC_Interface;
class ConfigManager;
class GameController;
class FormBase;
class GameManager;

struct GameSceneOptions {};

struct GameScene {
    plat::Camera* camera = nullptr;
    plat::GameObject* canvas = nullptr;
    GameManager* hub = nullptr;
    ConfigManager* store = nullptr;
    CC_Interface* services = nullptr;
    GameController* controller = nullptr;
    plat::GameObject* loadingCover = nullptr;
    // What a state dump reports about the scene, by section name, each computed when asked.
    std::vector<std::pair<std::string, std::function<plat::Json()>>> dumpSections;
};

GameScene BuildGameScene(plat::Scene& scene, const GameSceneOptions& options = {});

// Object names of the open forms, in the order they were opened; of the open popups, in scene
// order.
std::vector<std::string> OpenForms(const plat::Scene& scene);
// The same among `forms` (for a caller that asks every frame and keeps the scene's forms).
std::vector<std::string> OpenForms(const std::vector<FormBase*>& forms);
std::vector<std::string> OpenPopups(const plat::Scene& scene);
// Every key of the preference store the game uses now, with its value.
plat::Json StoreSnapshot();
