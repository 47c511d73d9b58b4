/*
 * Holds a slider's value and mirrors it in the anchors of the fill and handle rectangles. Changes
 * from code and from the pointer all end in Set, which limits and stores the value, updates the
 * visuals and only then notifies, so a listener sees the finished state. Pointer input is first
 * turned into a fraction of the slider's canvas rectangle along its direction.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

void Slider::Awake() { UpdateVisuals(); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp and, being unequal even to itself, count as a change on
    // every call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by an empty range. A reversed range works: from 10 to 0, a value of 5 gives
    // 0.5.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f)); }

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Canvas* canvas = rt->canvas();
    const Vec2 point = canvas ? canvas->ScreenToCanvas(screen) : screen;
    const Rect r = rt->CanvasRect();
    float n = 0;
    switch (direction) {
    case Direction::LeftToRight: n = r.width > 0 ? (point.x - r.x) / r.width : 0; break;
    case Direction::RightToLeft: n = r.width > 0 ? (r.xMax() - point.x) / r.width : 0; break;
    case Direction::BottomToTop: n = r.height > 0 ? (point.y - r.y) / r.height : 0; break;
    case Direction::TopToBottom: n = r.height > 0 ? (r.yMax() - point.y) / r.height : 0; break;
    }
    SetNormalizedValue(n);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    // The fill grows from the end where the value is lowest: at n 0.25 it spans 0 to 0.25, or 0.75
    // to 1 when reversed.
    if (fillRect) {
        set(fillRect->anchorMin, reversed ? 1 - n : 0);
        set(fillRect->anchorMax, reversed ? 1 : n);
    }
    if (handleRect) {
        const float at = reversed ? 1 - n : n;
        set(handleRect->anchorMin, at);
        set(handleRect->anchorMax, at);
    }
}

} // namespace plat
