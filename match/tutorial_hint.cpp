/*
 * Places a tutorial hint above its parent enemy, or mirrored below it when the hints would run
 * past the top of the camera's view. The side is decided from the tallest hint among the enemy's
 * children, so siblings flip together.
 */
#include "match/tutorial_hint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_renderer.hpp"

float TutorialHint::Reach() const {
    const auto* sprite = gameObject().GetComponent<plat::SpriteRenderer>();
    // The absolute value keeps a mirrored figure's negative scale from shrinking the reach.
    const float scale = std::abs(gameObject().transform().lossyScale().y);
    return above.y + (sprite ? plat::Sprites::Get(sprite->sprite).worldHeight() * scale / 2 : 0);
}

void TutorialHint::Place() {
    plat::GameObject& self = gameObject();
    auto* sprite = self.GetComponent<plat::SpriteRenderer>();
    const plat::GameObject* enemy = self.parent();
    const plat::Camera* camera = plat::Camera::main();
    bool below = false;
    if (enemy && camera) {
        float reach = Reach();
        for (const plat::GameObject* sibling : enemy->children())
            if (const auto* hint = sibling->GetComponent<TutorialHint>()) reach = std::max(reach, hint->Reach());
        const float viewTop = camera->transform().position().y + camera->orthographicSize;
        // With the view's top at 5, an enemy at 3 and a reach of 2.1 give 5.1, so the hint goes
        // below.
        below = enemy->transform().position().y + reach > viewTop;
    }
    self.transform().localPosition = below ? plat::Vec3{above.x, -above.y, above.z} : above;
    if (sprite) sprite->flipY = below;
}
