/*
 * Builds tweens on the public fields of UI components and sprites, all through On, which registers
 * them with the runner of the component's scene. Each getter and setter pair touches one field or
 * one part of it, so tweens on different parts can run together. The component is held by
 * reference and its object is the target.
 */
#include "platform/anim/tween_ui.hpp"

#include "platform/core/scene.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"

namespace plat {
namespace {
// The target is the object and not the component, so a kill on the object also ends tweens of its
// other components.
template <class T, class Get, class Set> Tween On(Behaviour& c, Get get, Set set, T to, float duration) {
    GameObject& owner = c.gameObject();
    return TweenRunner::Of(owner.scene()).To<T>(std::move(get), std::move(set), to, duration, &owner);
}
} // namespace

Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration) {
    return On<Vec2>(rect, [&rect] { return rect.anchoredPosition; }, [&rect](Vec2 v) { rect.anchoredPosition = v; },
                    to, duration);
}

// Writes x alone, so a DOAnchorPosY can run beside it without either undoing the other.
Tween DOAnchorPosX(RectTransform& rect, float to, float duration) {
    return On<float>(rect, [&rect] { return rect.anchoredPosition.x; },
                     [&rect](float x) { rect.anchoredPosition.x = x; }, to, duration);
}

Tween DOAnchorPosY(RectTransform& rect, float to, float duration) {
    return On<float>(rect, [&rect] { return rect.anchoredPosition.y; },
                     [&rect](float y) { rect.anchoredPosition.y = y; }, to, duration);
}

Tween DOFade(Graphic& graphic, float to, float duration) {
    return On<float>(graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; },
                     to, duration);
}

Tween DOFade(SpriteRenderer& sprite, float to, float duration) {
    return On<float>(sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; }, to,
                     duration);
}

// The group's alpha is a separate field from its graphics' colours, so both can fade at once.
Tween DOFade(CanvasGroup& group, float to, float duration) {
    return On<float>(group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, duration);
}

// Writes alpha too, so a DOFade running on the same graphic competes with it, and the tween
// created later has the last word each frame.
Tween DOColor(Graphic& graphic, Color to, float duration) {
    return On<Color>(graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, to,
                     duration);
}

Tween DOColor(SpriteRenderer& sprite, Color to, float duration) {
    return On<Color>(sprite, [&sprite] { return sprite.color; }, [&sprite](Color c) { sprite.color = c; }, to,
                     duration);
}

// The end value is passed on as given, with no clamping here.
Tween DOFillAmount(Image& image, float to, float duration) {
    return On<float>(image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, to,
                     duration);
}

} // namespace plat
