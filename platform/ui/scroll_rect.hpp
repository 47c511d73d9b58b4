#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the scroll view's own rectangle when
// null). On release the content keeps its velocity (anchored units per second), which decays by the
// factor decelerationRate each second while inertia is on and stops below 1 unit/s; with inertia off
// it stops at once. Elastic bounds let the content be pulled past the edges and spring back;
// clamped bounds never let it pass them. The movement runs once per frame in Phase::Late, on
// unscaled time. A press on the view stops its movement.
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/events.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity; // in units of the content's anchored position per second
    Event<Vec2> onValueChanged; // the normalized position, once per frame in which the content moved

    // (0, 0) shows the content's bottom-left corner, (1, 1) its top-right one.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The per-frame movement (called by the UI system in Phase::Late).
    void LateStep(float dt);

private:
    RectTransform* View() const;
    Rect ViewBounds() const;    // canvas coordinates
    Rect ContentBounds() const; // canvas coordinates, grown to the view's size where smaller
    // Canvas units per unit of the content's anchored position.
    Vec2 ParentScale() const;
    // How far (in anchored units) the content must move to be inside the bounds after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);
    Vec2 PointerCanvas(Vec2 screen) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);

    bool dragging_ = false;
    Vec2 pointerStart_;     // canvas point of the drag start
    Vec2 contentStart_;     // content anchored position at the drag start
    Vec2 previousPosition_; // content anchored position at the last frame
    bool havePrevious_ = false;
};

} // namespace plat
