/*
 * Moves a UI element between its home anchored position and a point offset from it, using one
 * anchor-position tween at a time. SlideIn and SlideOut pass through ForScope, which picks the
 * elements, and each element then runs its own MoveIn or MoveOut. Both go through Rect, which
 * fixes the home position before anything is displaced.
 */
#include "platform/anim/slide_in_out.hpp"

#include <vector>

#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

template <class F> void SlideInOut::ForScope(Scope scope, F fn) {
    if (scope != Scope::Children) fn(*this);
    if (scope == Scope::Self) return;
    std::vector<SlideInOut*> below;
    gameObject().GetComponentsInChildren<SlideInOut>(below, true);
    // The guard keeps this element from moving twice, and from moving at all under
    // Scope::Children.
    for (auto* s : below)
        if (s != this) fn(*s);
}

void SlideInOut::SlideIn(Scope scope) {
    ForScope(scope, [](SlideInOut& s) { s.MoveIn(); });
}

void SlideInOut::SlideOut(Scope scope) {
    ForScope(scope, [](SlideInOut& s) { s.MoveOut(); });
}

void SlideInOut::SetHome(Vec2 anchoredPosition) {
    home_ = anchoredPosition;
    haveHome_ = true;
}

RectTransform* SlideInOut::Rect() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("slide element ", gameObject().Path(), " has no RectTransform");
        return nullptr;
    }
    // Recorded once only, so a slide begun while the element is displaced still aims for the true
    // home.
    if (!haveHome_) SetHome(rect->anchoredPosition);
    return rect;
}

Vec2 SlideInOut::Offset() const {
    switch (direction) {
    case Direction::Left: return {-distance, 0};
    case Direction::Right: return {distance, 0};
    case Direction::Up: return {0, distance};
    case Direction::Down: return {0, -distance};
    }
    return {};
}

void SlideInOut::MoveIn() {
    RectTransform* rect = Rect();
    if (!rect) return;
    tween_.Kill();
    out_ = false;
    // Displaced at once, before the delay runs: with home x 100, Left and 1280 it waits at -1180.
    rect->anchoredPosition = home_ + Offset();
    tween_ = DOAnchorPos(*rect, home_, time).SetEase(ease).SetDelay(delay);
}

void SlideInOut::MoveOut() {
    RectTransform* rect = Rect();
    if (!rect) return;
    tween_.Kill();
    if (!gameObject().activeInHierarchy()) { // nothing to see: stay home for the next showing
        rect->anchoredPosition = home_;
        out_ = false;
        return;
    }
    out_ = true;
    tween_ = DOAnchorPos(*rect, home_ + Offset(), time).SetEase(ease).SetDelay(delay);
}

void SlideInOut::GoHome() {
    tween_.Kill();
    out_ = false;
    if (auto* rect = GetComponent<RectTransform>(); rect && haveHome_) rect->anchoredPosition = home_;
}

void SlideInOut::OnDisable() {
    if (out_ || tween_.IsActive()) GoHome();
}

} // namespace plat
