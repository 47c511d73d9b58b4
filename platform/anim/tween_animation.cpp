/*
 * Runs one tween as a small state machine: None until a tween exists, Live while it can be paused
 * and played, then Completed or Dead. Create hands the engine an adapter that calls back into the
 * component, so each step goes from the runner to CaptureStart or ApplyAt, and from there through
 * Write to the property. Read and Write pick the property from the same kind. The captured start
 * value outlives the tweens themselves, which lets Recreate replay from it.
 */
#include "platform/anim/tween_animation.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"

namespace plat {

// Drives the component's property from the engine's progress.
class TweenAnimationValue final : public detail::TweenValue {
public:
    // Borrows the component by reference, so the tween must end before the component does;
    // OnDestroy sees to that.
    explicit TweenAnimationValue(TweenAnimation& owner) : owner_(owner) {}
    void Capture() override { owner_.CaptureStart(); }
    void Apply(float eased) override { owner_.ApplyAt(eased); }

private:
    TweenAnimation& owner_;
};

namespace {
bool HasProperty(const GameObject& o, TweenAnimation::Kind kind) {
    switch (kind) {
    case TweenAnimation::Kind::AnchorPos: return o.GetComponent<RectTransform>() != nullptr;
    case TweenAnimation::Kind::Fade:
        if (o.GetComponent<CanvasGroup>()) return true;
        // A fade can also act on a colour's alpha, so it accepts whatever the Color case accepts.
        [[fallthrough]];
    case TweenAnimation::Kind::Color: return o.GetComponent<Graphic>() || o.GetComponent<SpriteRenderer>();
    default: return true;
    }
}
} // namespace

// An earlier DO call has already left None, so its tween and its paused state are kept.
void TweenAnimation::Start() {
    if (state_ == State::None) Create(!autoPlay);
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
    state_ = State::Dead;
}

// A missing component leads to Dead, which no DO call leaves, so adding the component afterwards
// does not revive the tween.
bool TweenAnimation::Create(bool paused) {
    if (!HasProperty(gameObject(), kind)) {
        Log::Error("tween animation on ", gameObject().Path(), ": nothing to animate for its kind");
        state_ = State::Dead;
        return false;
    }
    // Duration, delay, ease and loops are handed over here, so later edits wait for the next
    // Create; the end values are read afresh in ApplyAt.
    tween_ = TweenRunner::Of(scene()).Add(std::make_unique<TweenAnimationValue>(*this), duration, &gameObject());
    tween_.SetEase(easeType).SetDelay(delay).SetLoops(loops, loopType).OnComplete([this] {
        // The state changes before the event fires, so a handler that calls DORestart already
        // finds Completed, or Dead under autoKill.
        state_ = autoKill ? State::Dead : State::Completed;
        onComplete.Invoke();
    });
    if (!id.empty()) tween_.SetId(id);
    if (paused) tween_.Pause();
    state_ = State::Live;
    return true;
}

void TweenAnimation::Recreate(bool paused) {
    tween_.Kill();
    // During the first delay nothing has been captured, so there is nothing to put back. The kill
    // comes first so that the old tween cannot write after this.
    if (haveStart_) Write(start_);
    Create(paused);
}

void TweenAnimation::DOPlay() {
    if (state_ == State::None)
        Create(false);
    else if (state_ == State::Live)
        tween_.Play();
}

void TweenAnimation::DOPause() {
    if (state_ == State::None)
        Create(true);
    else if (state_ == State::Live)
        tween_.Pause();
}

void TweenAnimation::DORewind() {
    if (state_ == State::None)
        Create(true);
    else if (state_ == State::Live || state_ == State::Completed)
        Recreate(true);
}

void TweenAnimation::DORestart() {
    if (state_ == State::None)
        Create(false);
    else if (state_ == State::Live || state_ == State::Completed)
        Recreate(false);
}

void TweenAnimation::DOKill() {
    tween_.Kill();
    state_ = State::Dead;
}

// Each new tween asks for a capture, but the first one wins; otherwise a move during a restart's
// delay would become the new start.
void TweenAnimation::CaptureStart() {
    if (haveStart_) return;
    start_ = Read();
    haveStart_ = true;
}

// Only the member belonging to the kind is blended: a fade from 1 to 0 at eased 0.25 gives 0.75.
// Rotation is a plain number, so 350 to 10 passes through 180 at the midpoint instead of taking
// the short way.
void TweenAnimation::ApplyAt(float eased) {
    const Value end{endValueV3, endValueFloat, endValueColor};
    Value v = start_;
    switch (kind) {
    case Kind::Move:
    case Kind::LocalMove:
    case Kind::AnchorPos:
    case Kind::Scale: v.v3 = detail::LerpValue(start_.v3, end.v3, eased); break;
    case Kind::Rotate:
    case Kind::Fade: v.f = detail::LerpValue(start_.f, end.f, eased); break;
    case Kind::Color: v.color = detail::LerpValue(start_.color, end.color, eased); break;
    }
    Write(v);
}

TweenAnimation::Value TweenAnimation::Read() const {
    GameObject& o = gameObject();
    Value v;
    switch (kind) {
    case Kind::Move: v.v3 = o.transform().position(); break;
    case Kind::LocalMove: v.v3 = o.transform().localPosition; break;
    case Kind::AnchorPos:
        if (auto* r = o.GetComponent<RectTransform>()) v.v3 = Vec3(r->anchoredPosition);
        break;
    case Kind::Scale: v.v3 = o.transform().localScale; break;
    case Kind::Rotate: v.f = o.transform().localRotation; break;
    // The lookup order must match Write, or a start value read from one component would be put
    // back into another.
    case Kind::Fade:
        if (auto* g = o.GetComponent<CanvasGroup>())
            v.f = g->alpha;
        else if (auto* gr = o.GetComponent<Graphic>())
            v.f = gr->color.a;
        else if (auto* s = o.GetComponent<SpriteRenderer>())
            v.f = s->color.a;
        break;
    case Kind::Color:
        if (auto* gr = o.GetComponent<Graphic>())
            v.color = gr->color;
        else if (auto* s = o.GetComponent<SpriteRenderer>())
            v.color = s->color;
        break;
    }
    return v;
}

// Components are looked up on each write, so one removed while the tween runs turns the write into
// a no-op.
void TweenAnimation::Write(const Value& v) {
    GameObject& o = gameObject();
    switch (kind) {
    case Kind::Move: o.transform().SetPosition(v.v3); break;
    case Kind::LocalMove: o.transform().localPosition = v.v3; break;
    case Kind::AnchorPos:
        if (auto* r = o.GetComponent<RectTransform>()) r->anchoredPosition = v.v3.xy();
        break;
    case Kind::Scale: o.transform().localScale = v.v3; break;
    case Kind::Rotate: o.transform().localRotation = v.f; break;
    case Kind::Fade:
        if (auto* g = o.GetComponent<CanvasGroup>())
            g->alpha = v.f;
        else if (auto* gr = o.GetComponent<Graphic>())
            gr->color.a = v.f;
        else if (auto* s = o.GetComponent<SpriteRenderer>())
            s->color.a = v.f;
        break;
    case Kind::Color:
        if (auto* gr = o.GetComponent<Graphic>())
            gr->color = v.color;
        else if (auto* s = o.GetComponent<SpriteRenderer>())
            s->color = v.color;
        break;
    }
}

} // namespace plat
