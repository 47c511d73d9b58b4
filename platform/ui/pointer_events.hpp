#pragma once
// Pointer event handlers. The input system sends each event to the element under the pointer that
// catches input, or to its nearest ancestor (the element itself included) with a handler of that kind.
#include "platform/core/math.hpp"

namespace plat {

class GameObject;

struct PointerEvent {
    Vec2 position;      // screen point now
    Vec2 pressPosition; // screen point of the press
    Vec2 delta;         // screen movement since the previous event of this press
    GameObject* pressed = nullptr; // the element that received the press (may be null)
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
// Sent to the element that received the press, when the pointer goes up (or a drag of another
// element takes the press over).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
// The pointer went up over the same click handler that it went down on, without a drag of
// another element in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
// Sent at the press to the element that would be dragged (scroll views stop moving).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

} // namespace plat
