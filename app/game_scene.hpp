#pragma once
// The composition root: builds the game's scene, every object, reference and content value it
// holds, in this order: the camera and the 1280 x 720 canvas; the hubs (service hub, leaderboard,
// screen hub, game-state store and the goal tables); every screen of the screen table
// (app/screen_table.hpp), in drawing order; the loading cover; the sound banks; the match's
// playfield with its controller (match/match_scene.hpp); then the screen hub's references to the
// screens, the sound sources and the enemy templates. Call it on a fresh scene before Load.
//
// Coin and gem labels: every Text on an object named "CoinLabel" (or "GemLabel") anywhere in the
// scene becomes one of the hub's coin (gem) labels, so a screen's builder only names its label.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scene_hubs.hpp"
#include "app/screen_table.hpp"
#include "match/match_scene.hpp"
#include "platform/net/json.hpp"

// The hubs' classes are declared by app/scene_hubs.hpp.
namespace plat {
class Camera;
class GameObject;
} // namespace plat

class GameController;

namespace app {

struct GameScene {
    plat::Camera* camera = nullptr;
    plat::GameObject* canvas = nullptr;
    GameManager* hub = nullptr;
    ConfigManager* store = nullptr;
    CC_Interface* services = nullptr;
    CC_Ad* ads = nullptr;
    plat::LocalAdNetwork* adNetwork = nullptr;
    GameController* controller = nullptr;
    plat::GameObject* loadingCover = nullptr; // null in a partial scene
    MatchScene match;
    // What a state dump reports about the scene, by section name, each computed when asked.
    std::vector<std::pair<std::string, std::function<plat::Json()>>> dumpSections;
};

// The whole game.
GameScene BuildGameScene(plat::Scene& scene);

// Part of the game, for tests and benchmarks of the match: the camera, the canvas, the hubs, the
// screens named (from the screen table) and the match. The screen hub holds no references and no
// enemy templates, so it opens nothing by itself; the match reaches the screens through the
// scene.
GameScene BuildMatchOnlyScene(plat::Scene& scene, std::span<const std::string_view> screens = kMatchScreens);

// Every key of the preference store the game uses now, with its value.
plat::Json StoreSnapshot();

} // namespace app
