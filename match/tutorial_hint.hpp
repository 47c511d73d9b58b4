#pragma once
// One of the tutorial's hints over an enemy (a world sprite, a child of the enemy): the enemy's
// hints stand `above` its middle, or, where the highest of them would reach past the top of the
// camera's view (an enemy on the top row), all as far below it and upside down, so that every
// part of them stays on screen. Placed when shown and every frame while shown.
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

class TutorialHint : public plat::Behaviour {
public:
    plat::Vec3 above; // the local position over the enemy

    void OnEnable() override { Place(); }
    void Update() override { Place(); }
    void Place();

private:
    // How far above the enemy's middle the hint's top reaches.
    float Reach() const;
};
