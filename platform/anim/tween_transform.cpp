/*
 * Builds transform tweens from a getter, read when the tween starts, and a setter, called with
 * each blended value. Every shortcut goes through On, which picks the runner of the object's own
 * scene. The lambdas hold the transform by reference, and the object as target ties the tween's
 * life to it.
 */
#include "platform/anim/tween_transform.hpp"

#include "platform/core/scene.hpp"

namespace plat {
namespace {
// T is named by the caller because it selects the LerpValue overload and the type of the end
// value.
template <class T, class Get, class Set> Tween On(Transform& t, Get get, Set set, T to, float duration) {
    GameObject& owner = t.gameObject();
    return TweenRunner::Of(owner.scene()).To<T>(std::move(get), std::move(set), to, duration, &owner);
}

// A root object has no parent, so its world and local rotation coincide.
float ParentRotation(const Transform& t) {
    const GameObject* parent = t.gameObject().parent();
    return parent ? parent->transform().rotation() : 0.0f;
}
} // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) {
    return On<Vec3>(t, [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, to, duration);
}

Tween DOMoveX(Transform& t, float to, float duration) {
    return On<float>(
        t, [&t] { return t.position().x; },
        [&t](float x) {
            // The position is read again on each write and only x replaced, so a DOMoveY or other
            // movement running at the same time keeps its y.
            Vec3 p = t.position();
            p.x = x;
            t.SetPosition(p);
        },
        to, duration);
}

Tween DOMoveY(Transform& t, float to, float duration) {
    return On<float>(
        t, [&t] { return t.position().y; },
        [&t](float y) {
            Vec3 p = t.position();
            p.y = y;
            t.SetPosition(p);
        },
        to, duration);
}

Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
    return On<Vec3>(t, [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, to, duration);
}

Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return On<float>(t, [&t] { return t.localPosition.x; }, [&t](float x) { t.localPosition.x = x; }, to, duration);
}

Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return On<float>(t, [&t] { return t.localPosition.y; }, [&t](float y) { t.localPosition.y = y; }, to, duration);
}

Tween DOScale(Transform& t, Vec3 to, float duration) {
    return On<Vec3>(t, [&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; }, to, duration);
}

// Uniform only at the end: from (1, 2, 1) to 3, each axis travels its own distance.
Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec3(to, to, to), duration); }

Tween DOScaleX(Transform& t, float to, float duration) {
    return On<float>(t, [&t] { return t.localScale.x; }, [&t](float x) { t.localScale.x = x; }, to, duration);
}

Tween DOScaleY(Transform& t, float to, float duration) {
    return On<float>(t, [&t] { return t.localScale.y; }, [&t](float y) { t.localScale.y = y; }, to, duration);
}

Tween DORotate(Transform& t, float toDegrees, float duration) {
    // Only the local angle can be stored, so the parent's is subtracted on each write: world 90
    // under a parent at 30 stores 60, and a parent that turns meanwhile is compensated.
    return On<float>(
        t, [&t] { return t.rotation(); }, [&t](float r) { t.localRotation = r - ParentRotation(t); }, toDegrees,
        duration);
}

Tween DOLocalRotate(Transform& t, float toDegrees, float duration) {
    return On<float>(t, [&t] { return t.localRotation; }, [&t](float r) { t.localRotation = r; }, toDegrees, duration);
}

} // namespace plat
