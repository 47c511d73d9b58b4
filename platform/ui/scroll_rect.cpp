/*
 * Moves a scroll view's content by drag, spring and inertia, comparing bounds in canvas
 * coordinates but moving the content in anchored units. The drag handlers place the content
 * relative to the recorded start of the drag. LateStep moves it while no drag runs, estimates the
 * speed of a running drag and reports changes. Both take their correction at the edges from
 * CalculateOffset, which rests on ContentBounds, ViewBounds and ParentScale.
 */
#include "platform/ui/scroll_rect.hpp"

#include <cmath>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float SafeDiv(float a, float b) { return b == 0 ? 0.f : a / b; }

// Critically damped spring toward a target (the engine's smooth-damp), updating the speed.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would pass the target lands on it, and the speed drops to 0 because output then
    // equals target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0.f;
    }
    return output;
}

// How far an elastic content follows a pull past the edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.f : 1.f;
    // The result nears viewSize but never reaches it: with a view of 100, a pull of 100 gives
    // about 35.5. The sign of the pull is kept.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * sign;
}

} // namespace

void ScrollRect::Awake() { UiSystem::Add(UiOf(scene()).scrollRects, this); }

// A drag cut off by disabling does not resume: OnDrag ignores events until the next OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->scrollRects, this);
}

RectTransform* ScrollRect::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

Vec2 ScrollRect::ParentScale() const {
    if (!content) return {1, 1};
    if (auto* parent = content->parentRect()) {
        const Vec2 s = parent->CanvasScale();
        // A scale of 0 counts as 1, because OnDrag and SetNormalizedOnAxis divide by this value.
        return {s.x == 0 ? 1.f : s.x, s.y == 0 ? 1.f : s.y};
    }
    return {1, 1};
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->CanvasRect() : Rect{};
}

// Needs a content; the callers check for it first.
Rect ScrollRect::ContentBounds() const {
    Rect b = content->CanvasRect();
    const Rect v = ViewBounds();
    // A content smaller than the view counts as view-sized, grown about its pivot.
    if (b.width < v.width) {
        // With a view 300 wide, a content 100 wide and pivot.x 0.5, the left edge moves 100 to the
        // left and the width becomes 300, so both sides grow by 100. With pivot.x 0 only the right
        // side grows.
        b.x -= (v.width - b.width) * content->pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        b.y -= (v.height - b.height) * content->pivot.y;
        b.height = v.height;
    }
    return b;
}

// The delta lets a caller test a move before making it; a zero delta measures the present
// position. The result is added to the moved position to close the gap.
Vec2 ScrollRect::CalculateOffset(Vec2 localDelta) const {
    Vec2 offset;
    if (!content || movementType == MovementType::Unrestricted) return offset;
    const Vec2 scale = ParentScale();
    const Rect b = ContentBounds();
    const Rect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float delta = On(localDelta, axis) * On(scale, axis);
        const float lo = On(b.min(), axis) + delta;
        const float hi = On(b.max(), axis) + delta;
        // For a view from 0 to 100 and a content from 10 to 210, minOffset is -10, which moves the
        // content back to the edge. ContentBounds is at least as large as the view, so both edges
        // cannot show a gap at once.
        const float minOffset = On(v.min(), axis) - lo; // below 0: a gap at the low edge
        const float maxOffset = On(v.max(), axis) - hi; // above 0: a gap at the high edge
        float canvasOffset = 0;
        if (minOffset < -0.001f)
            canvasOffset = minOffset;
        else if (maxOffset > 0.001f)
            canvasOffset = maxOffset;
        On(offset, axis) = SafeDiv(canvasOffset, On(scale, axis));
    }
    return offset;
}

// An axis that may not scroll keeps its present position, whatever the caller passes.
void ScrollRect::SetContentPosition(Vec2 position) {
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
    content->SyncTransform();
}

// Without a canvas the screen point is used unchanged.
Vec2 ScrollRect::PointerCanvas(Vec2 screen) const {
    Canvas* canvas = content ? content->canvas() : nullptr;
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    pointerStart_ = PointerCanvas(e.pressPosition); // the content stays under the finger from the press on
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    const Vec2 scale = ParentScale();
    const Vec2 moved = PointerCanvas(e.position) - pointerStart_;
    // Measured from the start of the drag, not from the last event, so the resistance applied at
    // the edges does not add up over events.
    Vec2 position = contentStart_ + Vec2{moved.x / scale.x, moved.y / scale.y};
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content exactly at the edge, where Clamped leaves it. Elastic then gives part
    // of the pull back: with a view of 100, a pull of 100 past the low edge has offset -100 and
    // ends about 35.5 past it.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (On(offset, axis) != 0)
                On(position, axis) -= RubberDelta(On(offset, axis), On(v.size(), axis) / On(scale, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateStep(float dt) {
    // A dt of 0 would break the division by dt in the speed estimate below.
    if (!content || dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vec2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(velocity, axis);
            if (!(axis == 0 ? horizontal : vertical)) {
                speed = 0;
                continue;
            }
            float& at = On(position, axis);
            // Outside the bounds the spring takes precedence over inertia. Its target is the
            // present position plus the offset, which is the edge, and it starts from the speed
            // the content already has.
            if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
                at = SmoothDamp(at, at + On(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 falls to 135 after one second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                at += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Measured again with the new position, since inertia may have carried the content past an
        // edge in this very step.
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->anchoredPosition);
        SetContentPosition(position);
    }
    const Vec2 now = content->anchoredPosition;
    if (dragging_ && inertia && havePrevious_) {
        const Vec2 fresh = (now - previousPosition_) * (1.f / dt);
        // The speed closes part of the gap to the latest sample: 20% at dt 0.02, all of it from dt
        // 0.1 up. A finger held still before release therefore bleeds the speed off.
        const float t = std::min(1.f, dt * 10.f);
        velocity = velocity + (fresh - velocity) * t;
    }
    // Comparing positions also catches moves made outside this method, such as
    // SetNormalizedPosition. The first step only records a position and reports nothing.
    if (havePrevious_ && !(now == previousPosition_)) onValueChanged.Invoke(normalizedPosition());
    previousPosition_ = now;
    havePrevious_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    if (!content) return 0;
    const Rect b = ContentBounds();
    const Rect v = ViewBounds();
    const float contentSize = On(b.size(), axis), viewSize = On(v.size(), axis);
    // With nothing to scroll the division below would be by zero, so the result is just 0 or 1,
    // depending on which side of the view's low edge the content starts.
    if (contentSize <= viewSize) return On(v.min(), axis) > On(b.min(), axis) ? 1.f : 0.f;
    // A content of 400 in a view of 100 hides 300; with its low edge 150 below the view's, the
    // result is 0.5.
    return (On(v.min(), axis) - On(b.min(), axis)) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis. The value is not clamped, and the axis moves even when dragging
// along it is turned off, since SetContentPosition is bypassed.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    if (!content) return;
    const Rect b = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = On(b.size(), axis) - On(v.size(), axis);
    const float targetMin = On(v.min(), axis) - value * hidden;
    const float canvasDelta = targetMin - On(b.min(), axis);
    if (std::fabs(canvasDelta) <= 0.001f) return;
    Vec2 position = content->anchoredPosition;
    On(position, axis) += canvasDelta / On(ParentScale(), axis);
    content->anchoredPosition = position;
    content->SyncTransform();
    // Speed left over would carry the content away from the position just set.
    On(velocity, axis) = 0;
}

Vec2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

} // namespace plat
