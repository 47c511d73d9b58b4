#pragma once
// Tween shortcuts on a transform; the tween's target is the transform's object.
#include "platform/anim/tween.hpp"

namespace plat {

// World position.
Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
// Position relative to the parent.
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
// Local scale; the float form sets all three axes.
Tween DOScale(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, float to, float duration);
Tween DOScaleX(Transform& t, float to, float duration);
Tween DOScaleY(Transform& t, float to, float duration);
// Rotation about z in degrees: world, and relative to the parent.
Tween DORotate(Transform& t, float toDegrees, float duration);
Tween DOLocalRotate(Transform& t, float toDegrees, float duration);

} // namespace plat
