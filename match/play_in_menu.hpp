#pragma once
// The menu's background shot: while the main menu is open, a touch on the background (not over
// any UI element, on the collider tagged "HitSpace") puts a hit mark where the ray meets it, and
// the menu preview takes its shot pose with the shot sound. At most one shot every 0.65 s: a
// touch held down shoots again each time the cool-down has passed.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/template.hpp"
#include "platform/ui/physics2d.hpp"

namespace plat {
class Camera;
}

class CharacterItem;
class GameManager;

class PlayInMenu : public plat::Behaviour {
public:
    static constexpr float kCoolDown = 0.65f;
    static constexpr float kMarkGrow = 0.4f, kMarkGrowSeconds = 0.2f;
    static constexpr float kMarkSettle = 0.3f, kMarkSettleSeconds = 0.01f;
    static inline const std::string kHitTag = "HitSpace";

    plat::Ref<CharacterItem> charItem; // the menu preview (its shot pose comes from the menu's own)
    int layerMask = -1;                // layers the background ray tests
    plat::Vec2 posTouch, posCheck;     // not used
    plat::RaycastHit2D hit;            // the last ray's result
    plat::Ref<GameManager> gameManager; // null: GameManager::instance
    plat::Ref<plat::Camera> cam;
    plat::Template effMiss;            // the hit mark
    plat::Ref<plat::GameObject> objContainer; // not used
    bool isCanClicked = true;
    float timeRun = 0;

    void Update() override;

private:
    bool MenuOpen() const;
    void Shoot();
};

// The hit mark's own end: back to the pool `lifetime` seconds after it is taken.
class MenuHitMark : public plat::Behaviour {
public:
    float lifetime = 1;

    void OnEnable() override;

private:
    plat::Routine ReturnLater();
};
