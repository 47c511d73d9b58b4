#pragma once
// Pointer input. The app (mouse as touch) and tests queue pointer events at screen points (origin
// bottom-left, y up, pixels); they take effect in the next frame's Phase::Input, at most one press or
// release per frame (the rest wait for the following frames), so every press and release is seen by
// one whole frame. There is one pointer: touchCount is 0 or 1.
//
// Dispatch: on a press, hit testing (RaycastUI) picks the element under the pointer; the press goes to
// the nearest IPointerDownHandler at or above it, the would-be click to the nearest
// IPointerClickHandler, the would-be drag to the nearest IDragHandler. A drag begins once the pointer
// has moved dragThreshold pixels from the press point; if the dragged element is not the pressed one,
// the pressed one gets its pointer-up at once and no click follows.
#include <deque>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace plat {

class Scene;
class GameObject;

class InputSystem {
public:
    explicit InputSystem(Scene& scene);

    void PointerDown(Vec2 screen);
    void PointerUp(Vec2 screen);
    void PointerMove(Vec2 screen);

    float dragThreshold = 10; // pixels

    // State as of this frame's Phase::Input.
    bool pointerHeld() const { return held_; }
    bool pressedThisFrame() const { return downFrame_; }
    bool releasedThisFrame() const { return upFrame_; }
    bool movedThisFrame() const { return movedFrame_; }
    Vec2 pointerPosition() const { return position_; }
    // The element that caught input under the pointer when this frame's input was applied.
    GameObject* hoveredElement() const { return hovered_.get(); }
    bool pointerOverUI() const { return static_cast<bool>(hovered_); }
    bool dragging() const { return dragging_; }
    size_t pendingEvents() const { return queue_.size(); }

private:
    enum class Kind { Down, Up, Move };
    struct Queued {
        Kind kind;
        Vec2 position;
    };
    void ApplyFrame();
    void ApplyDown(Vec2 p);
    void ApplyUp(Vec2 p);
    void ApplyMove(Vec2 p);
    PointerEvent MakeEvent(Vec2 p);

    Scene& scene_;
    std::deque<Queued> queue_;
    bool held_ = false;
    bool downFrame_ = false, upFrame_ = false, movedFrame_ = false;
    bool touchActive_ = false; // a touch is reported this frame (held, or released this frame)
    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 lastEventPosition_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressTarget_; // IPointerDownHandler (or the click target when none)
    Ref<GameObject> clickTarget_; // IPointerClickHandler
    Ref<GameObject> dragTarget_;  // IDragHandler
    bool clickEligible_ = false;
    bool dragging_ = false;

    friend class Input;
};

// Static reads of the current scene's input (no scene or no input system: no pointer).
class Input {
public:
    struct Touch {
        enum Phase { Began, Moved, Stationary, Ended };
        Vec2 position;
        Phase phase = Began;
    };
    static int touchCount(); // 1 while the pointer is held and in the frame it is released
    static Touch GetTouch(int index);
    static Vec2 mousePosition();
    // Button 0 is the pointer; other buttons are never down.
    static bool GetMouseButtonDown(int button); // the frame in which the press was applied
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button); // the frame in which the release was applied
};

// The topmost element at a screen point that catches input, or null. Canvases go by sortingOrder,
// then scene order; within a canvas, later siblings and children lie above. An element catches
// input when it is active with an enabled Graphic marked raycastTarget, or an enabled Button.
// Subtrees under an enabled CanvasGroup with blocksRaycasts off are transparent; a RectMask2D
// clips its children.
GameObject* RaycastUI(Scene& scene, Vec2 screen);
// Every element that catches input at the point, topmost first.
std::vector<GameObject*> RaycastUIAll(Scene& scene, Vec2 screen);
// The pointer of the current scene is over an element that catches input (as of this frame's input).
bool IsPointerOverUI();
bool IsPointerOverUI(Scene& scene);

} // namespace plat
