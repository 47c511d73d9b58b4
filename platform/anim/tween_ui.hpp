#pragma once
// Tween shortcuts on UI elements and sprites; the tween's target is the element's object.
#include "platform/anim/tween.hpp"

namespace plat {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// Anchored position of a UI rectangle.
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween DOAnchorPosX(RectTransform& rect, float to, float duration);
Tween DOAnchorPosY(RectTransform& rect, float to, float duration);
// Colour alpha of an image or text (any graphic), or of a world sprite; a group's alpha.
Tween DOFade(Graphic& graphic, float to, float duration);
Tween DOFade(SpriteRenderer& sprite, float to, float duration);
Tween DOFade(CanvasGroup& group, float to, float duration);
// The whole colour, alpha included.
Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOColor(SpriteRenderer& sprite, Color to, float duration);
// Fill amount of a filled image.
Tween DOFillAmount(Image& image, float to, float duration);

} // namespace plat
