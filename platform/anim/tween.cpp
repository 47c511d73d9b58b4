/*
 * Runs tweens: a core turns elapsed microseconds into an eased position and applies it to its
 * value, and a per-scene runner steps the cores in the Animate phase. The runner's list keeps the
 * cores alive, while Tween handles only lock them when used, so calls on an ended tween do
 * nothing. Ending a tween merely marks its state; the list shrinks only in the sweep that closes
 * Update, which lets callbacks add or end tweens while the list is being walked.
 */
#include "platform/anim/tween.hpp"

#include <algorithm>

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {
namespace detail {

// Adds the clock time passed since the last call. lastClock moves even while paused, which is how
// paused time gets dropped instead of being caught up later.
void TweenCore::Sync() {
    const Micros now = Clock();
    if (!paused && now > lastClock) elapsed += now - lastClock;
    lastClock = now;
}

void TweenCore::Step() {
    Sync();
    if (paused) return;
    if (TargetGone()) {
        End(false);
        return;
    }
    const Micros phase = elapsed - delay;
    // Still in the delay. The start value is captured on the first step past it, so the tween sets
    // out from what the property holds then, not at creation.
    if (phase < 0) return;
    if (!started) {
        started = true;
        value->Capture();
    }
    // A loop count of 0 plays once, like 1; -1 never runs out.
    const int plays = loops < 0 ? -1 : std::max(loops, 1);
    if (duration <= 0) {
        value->Apply(1);
        if (onUpdate) onUpdate();
        if (plays > 0) End(true); // an endless 0 s tween just holds its end value
        return;
    }
    // With a 1 s duration, 0.5 s delay and Yoyo, elapsed 1.75 s gives phase 1.25 s, loop 1 and t
    // 0.25. Loop 1 is odd, so the ease is evaluated at 0.75.
    const Micros loop = phase / duration;
    if (plays > 0 && loop >= plays) {
        Complete();
        return;
    }
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float t = static_cast<float>(static_cast<double>(phase - loop * duration) / static_cast<double>(duration));
    value->Apply(Evaluate(ease, backwards ? 1 - t : t));
    if (onUpdate) onUpdate();
}

// Jumps to the final value, skipping whatever delay and loops remain. Step also comes here when
// the last play is over, so a natural end and a forced one leave the same value.
void TweenCore::Complete() {
    if (!alive()) return;
    if (TargetGone()) {
        End(false);
        return;
    }
    // A tween completed during its delay has not captured yet, and must before its value is
    // applied.
    if (!started) {
        started = true;
        value->Capture();
    }
    // An even number of Yoyo plays finishes back at the start: 2 plays end at 0, 3 at 1. An
    // endless tween completes at 1.
    const bool endsAtStart = loopType == LoopType::Yoyo && loops > 1 && loops % 2 == 0;
    try {
        value->Apply(endsAtStart ? 0.0f : 1.0f);
        if (onUpdate) onUpdate();
    } catch (...) {
        End(false);
        throw;
    }
    End(true);
}

// The state changes before the callback runs, so a Kill or Complete made from inside it finds the
// tween dead and does nothing. Taking onComplete out first also means it fires at most once.
void TweenCore::End(bool fireComplete) {
    if (!alive()) return;
    state = fireComplete ? State::Completed : State::Killed;
    onUpdate = nullptr;
    auto fn = std::exchange(onComplete, nullptr);
    if (fireComplete && fn) scene->SafeCall(targetPtr, "tween on-complete", fn);
}

} // namespace detail

// ---- Tween handle ----

detail::TweenCore* Tween::Live() const {
    // The raw pointer remains usable after the local lock is released because the runner's list
    // still holds the core until its sweep.
    auto core = core_.lock();
    return core && core->alive() ? core.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays become 0. The delay is subtracted from total elapsed time at each step, so
    // changing it on a running tween shifts its position.
    if (auto* c = Live()) c->delay = std::max<Micros>(0, SecondsToMicros(seconds));
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* c = Live()) {
        c->loops = count < 0 ? -1 : count;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Live()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Live()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* c = Live()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetId(int id) { return SetId(std::to_string(id)); }

Tween& Tween::SetTarget(GameObject* target) {
    if (auto* c = Live()) {
        // Kill and IsTweening match on targetPtr, so both fields must change together.
        c->targetPtr = target;
        c->target = target ? target->ref() : Ref<GameObject>();
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* c = Live()) {
        // Time so far is booked on the old clock, then lastClock restarts on the new one;
        // otherwise the gap between the two clocks would count as elapsed time.
        c->Sync();
        c->unscaled = unscaled;
        c->lastClock = c->Clock();
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Live()) {
        if (complete)
            c->Complete();
        else
            c->End(false);
    }
}

void Tween::Complete() {
    if (auto* c = Live()) c->Complete();
}

void Tween::Pause() {
    if (auto* c = Live()) {
        // Counts the time up to this moment before the flag stops the count.
        c->Sync();
        c->paused = true;
    }
}

void Tween::Play() {
    if (auto* c = Live()) {
        // Runs while still paused, so the pause itself is discarded and the tween resumes where it
        // stopped.
        c->Sync();
        c->paused = false;
    }
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto* c = Live();
    return c && !c->paused;
}

float Tween::Duration() const {
    // Reads the core directly instead of through Live, so an ended tween still reports its
    // duration until it is swept; after that the result is 0.
    auto core = core_.lock();
    return core ? static_cast<float>(core->duration) / 1e6f : 0.0f;
}

// ---- Runner ----

TweenRunner::TweenRunner(Scene& scene) : scene_(scene) {
    scene.AddPhaseHandler(Phase::Animate, [this] { Update(); });
    // Despawned and destroyed objects take their tweens with them (no on-complete).
    scene.AddRecycleHandler([this](GameObject& o) { Kill(o); });
    scene.AddDestroyHandler([this](GameObject& o) { Kill(o); });
}

TweenRunner& TweenRunner::Of(Scene& scene) { return scene.Extension<TweenRunner>(); }

Tween TweenRunner::Add(std::unique_ptr<detail::TweenValue> value, float duration, const GameObject* target) {
    auto core = std::make_shared<detail::TweenCore>();
    core->scene = &scene_;
    core->value = std::move(value);
    core->duration = std::max<Micros>(0, SecondsToMicros(duration));
    if (target) {
        core->targetPtr = target;
        core->target = const_cast<GameObject*>(target)->ref();
    }
    // Time counts from here, so the first step, a frame later, already includes the time since
    // creation.
    core->lastClock = core->Clock();
    core->createdFrame = Time::frameCount();
    tweens_.push_back(core);
    return Tween(core);
}

void TweenRunner::Update() {
    const std::int64_t frame = Time::frameCount();
    const size_t count = tweens_.size(); // tweens made during the phase start next frame
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get(); // stays in the list until the sweep below
        // The frame check also holds back tweens made earlier in this same frame, before the phase
        // began.
        if (!t->alive() || t->createdFrame == frame) continue;
        scene_.SafeCall(t->targetPtr, "tween", [t] {
            try {
                t->Step();
            } catch (...) {
                t->End(false); // a tween whose property throws is stopped, not retried every frame
                throw;
            }
        });
    }
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->alive(); });
}

// Ends the live tweens that match and returns how many. With complete set, each one jumps to its
// final value and fires on-complete; without it, values stay where they are and no callback runs.
template <class Pred> int TweenRunner::EndWhere(Pred pred, bool complete) {
    int ended = 0;
    // Callbacks may add tweens (they are left alone) or end others; indexes stay valid since
    // the list is only swept by Update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t->alive() || !pred(*t)) continue;
        ++ended;
        if (complete)
            scene_.SafeCall(t->targetPtr, "tween", [t] { t->Complete(); });
        else
            t->End(false);
    }
    return ended;
}

int TweenRunner::Kill(const GameObject& target, bool complete) {
    // Compares addresses only and never reads the target, so it works for an object that is being
    // destroyed.
    return EndWhere([&](const detail::TweenCore& t) { return t.targetPtr == &target; }, complete);
}

int TweenRunner::KillById(const GameObject& target, std::string_view id, bool complete) {
    return EndWhere([&](const detail::TweenCore& t) { return t.targetPtr == &target && t.id == id; }, complete);
}

int TweenRunner::Complete(const GameObject& target) { return Kill(target, true); }
int TweenRunner::CompleteById(const GameObject& target, std::string_view id) { return KillById(target, id, true); }

int TweenRunner::KillAll(bool complete) {
    return EndWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->alive() && t->targetPtr == &target; });
}

int TweenRunner::CountActive() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive(); }));
}

// ---- Engine-wide operations ----

namespace {
// None when the target's scene never made a tween.
TweenRunner* RunnerOf(const GameObject& target) { return target.scene().FindExtension<TweenRunner>(); }
} // namespace

TweenRunner* Tweens::Current() {
    Scene* scene = Scene::Current();
    // Creates the runner on first use, unlike RunnerOf, which only finds an existing one.
    return scene ? &scene->Extension<TweenRunner>() : nullptr;
}

int Tweens::Kill(const GameObject& target, bool complete) {
    auto* runner = RunnerOf(target);
    return runner ? runner->Kill(target, complete) : 0;
}

int Tweens::KillById(const GameObject& target, std::string_view id, bool complete) {
    auto* runner = RunnerOf(target);
    return runner ? runner->KillById(target, id, complete) : 0;
}

int Tweens::Complete(const GameObject& target) { return Kill(target, true); }

// Reaches the current scene only, whereas the calls that take a target go to that target's own
// scene.
int Tweens::KillAll(bool complete) {
    auto* runner = Current();
    return runner ? runner->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const GameObject& target) {
    auto* runner = RunnerOf(target);
    return runner && runner->IsTweening(target);
}

int Tweens::CountActive() {
    auto* runner = Current();
    return runner ? runner->CountActive() : 0;
}

Tween DOValue(float from, float to, float duration, std::function<void(float)> setter) {
    // The getter returns the fixed start value, so the tween begins at from whatever the setter's
    // destination holds.
    return Tweens::To<float>([from] { return from; }, std::move(setter), to, duration);
}

} // namespace plat
