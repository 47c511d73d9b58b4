#pragma once
// The game-state part of the game's scene, which every scene of the game holds: the service hub
// with the advertising, the screen hub, the game-state store (its grant routes given the screens'
// handlers) and the goal tables. Part of the composition root (app/game_scene.hpp).
namespace plat {
class LocalAdNetwork;
class Scene;
} // namespace plat

class CC_Ad;
class CC_Interface;
class ConfigManager;
class GameManager;

namespace app {

struct SceneHubs {
    CC_Interface* services = nullptr;
    CC_Ad* ads = nullptr;
    plat::LocalAdNetwork* adNetwork = nullptr;
    GameManager* hub = nullptr;
    ConfigManager* store = nullptr;
};

// The hubs alone (a test of the game-state objects across relaunches).
SceneHubs BuildHubs(plat::Scene& scene);

} // namespace app
