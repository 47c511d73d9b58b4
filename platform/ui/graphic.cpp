/*
 * Finds the RectTransform beside a graphic, looked up at each call, and works out how much of an
 * image is filled.
 */
#include "platform/ui/graphic.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

float Image::EffectiveFill() const { return type == Type::Simple ? 1.f : std::clamp(fillAmount, 0.f, 1.f); }

} // namespace plat
