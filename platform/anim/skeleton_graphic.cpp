/*
 * Looks up the RectTransform on the figure's own object at each call.
 */
#include "platform/anim/skeleton_graphic.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

RectTransform* SkeletonGraphic::rectTransform() const { return GetComponent<RectTransform>(); }

} // namespace plat
