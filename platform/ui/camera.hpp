#pragma once
// An orthographic camera centred on its object's position. Screen points have their origin at the
// bottom-left, y up, in pixels of the whole screen.
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class Camera : public Behaviour {
public:
    float orthographicSize = 5; // half the view height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // Screen width over height, unless an aspect was set: then that one (the view keeps
    // filling the screen, stretched).
    float aspect() const;
    // A positive, finite aspect; anything else is ignored.
    void SetAspect(float aspect);
    // Back to the screen's aspect.
    void ResetAspect() { aspectOverride_ = 0; }
    // Half the view width in world units.
    float halfWidth() const { return orthographicSize * aspect(); }

    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The z of the result is the camera's own z.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    // The first active camera tagged "MainCamera" in the current scene, else its first active camera,
    // else its first camera; null when there is none.
    static Camera* main();

    void Awake() override;
    void OnDestroy() override;

private:
    float aspectOverride_ = 0; // 0: the screen's
};

} // namespace plat
