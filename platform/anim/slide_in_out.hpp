#pragma once
// The slide-in/out of a decorated UI element: it comes in from `distance` canvas units off its
// home position in `direction` and goes back out the same way. Home is the anchored position the
// element has when it first slides (SetHome changes it).
//
// Safe on inactive elements: sliding in while inactive still brings the element home (a form
// slides its elements in just before it shows them), sliding out while inactive leaves it at home,
// and an element deactivated while out or sliding is put back home, so nothing is left displaced
// the next time it is shown.
#include "platform/anim/tween.hpp"
#include "platform/core/behaviour.hpp"

namespace plat {

class RectTransform;

class SlideInOut : public Behaviour {
public:
    enum class Direction { Left, Right, Up, Down };
    // Which elements a call moves: this one, the slide elements below it, or both.
    enum class Scope { Self, Children, SelfAndChildren };

    Direction direction = Direction::Left;
    float distance = 1280; // canvas units
    float time = 0.4f;     // seconds
    float delay = 0;       // seconds, before both slides
    Ease ease = kDefaultEase;

    void SlideIn(Scope scope = Scope::SelfAndChildren);
    void SlideOut(Scope scope = Scope::SelfAndChildren);

    Vec2 homePosition() const { return home_; }
    void SetHome(Vec2 anchoredPosition);
    bool isSliding() const { return tween_.IsActive(); }
    // Slid out (or sliding out) and not yet back.
    bool isOut() const { return out_; }

    void OnDisable() override;

private:
    template <class F> void ForScope(Scope scope, F fn);
    RectTransform* Rect();
    Vec2 Offset() const;
    void MoveIn();
    void MoveOut();
    void GoHome();

    Tween tween_;
    Vec2 home_;
    bool haveHome_ = false;
    bool out_ = false;
};

} // namespace plat
