#pragma once
// Tweens: a property moved from its value at the start to an end value over a duration.
//
//   DOFade(img, 0, 0.8f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] { ... });
//
// Timing (every scene's TweenRunner, in Phase::Animate, tweens in creation order):
// - a tween made in a frame first updates in the next frame's tween phase, so a 0 s tween
//   completes there;
// - it starts when its delay has passed: the start value is read from the property then;
// - made at time T with delay D and duration d, it completes in the first frame at or after
//   T + D + d (n loops: T + D + n d), exactly on the integer microsecond clock, and at completion
//   the property holds exactly the end value (the start value after an even number of yoyo loops);
// - it runs whatever the active state of its target; only a kill, a complete, a pool despawn or a
//   destroy of its target stops it. A kill fires no on-complete; a complete fires it once.
//
// Ids belong to the tween's target: two objects may each have a tween "0", and a kill by id
// names the target too (Tweens::KillById(boss, 0)), so it never reaches another owner's tweens.
// A tween without a target cannot be reached by id; keep its handle.
//
// `Tween` is a weak handle: keep it as long as you like, calls on an ended tween do nothing.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/ease.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"

namespace plat {

class Scene;
class TweenRunner;

enum class LoopType {
    Restart, // every loop starts again from the start value
    Yoyo,    // every other loop plays backwards
};

namespace detail {

inline float LerpValue(float a, float b, float t) { return std::lerp(a, b, t); }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}; }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}
inline Color LerpValue(Color a, Color b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

// The animated property of one tween.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    virtual void Capture() = 0;          // reads the start value
    virtual void Apply(float eased) = 0; // 0 writes the start value, 1 the end value (exactly)
};

template <class T, class Get, class Set> class PropertyValue final : public TweenValue {
public:
    PropertyValue(Get get, Set set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Capture() override { start_ = get_(); }
    void Apply(float eased) override { set_(LerpValue(start_, end_, eased)); }

private:
    Get get_;
    Set set_;
    T start_{};
    T end_;
};

struct TweenCore {
    enum class State { Active, Completed, Killed };

    Scene* scene = nullptr;
    std::unique_ptr<TweenValue> value;
    const GameObject* targetPtr = nullptr; // compared by kill-by-target
    Ref<GameObject> target;
    std::string id;
    Micros duration = 0;
    Micros delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    State state = State::Active;
    bool paused = false;
    bool started = false;     // start value read
    Micros elapsed = 0;       // since creation, paused time left out
    Micros lastClock = 0;
    std::int64_t createdFrame = 0;

    bool alive() const { return state == State::Active; }
    Micros Clock() const { return unscaled ? Time::UnscaledNowMicros() : Time::NowMicros(); }
    void Sync();                 // brings `elapsed` up to the clock
    void Step();                 // one frame of the tween phase
    void Complete();             // end value now, then on-complete
    void End(bool fireComplete); // removes it from play
    bool TargetGone() const { return targetPtr && !target; }
};

} // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: the number of plays in all (0 and 1 both mean once); -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // An id among its target's tweens (see the top of this file).
    Tween& SetId(std::string id);
    Tween& SetId(int id); // the id is its decimal text: SetId(3) and SetId("3") are the same id
    Tween& SetTarget(GameObject* target);
    // true: runs on unscaled time (ignores Time::timeScale).
    Tween& SetUpdate(bool unscaled);

    // complete = true: jumps to the end value and fires the on-complete first.
    void Kill(bool complete = false);
    // Jumps to the end value (also for endless loops) and fires the on-complete once.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // neither killed nor completed
    bool IsPlaying() const;  // active and not paused (also while waiting out its delay)
    float Duration() const;  // of one loop, in seconds

private:
    detail::TweenCore* Live() const;
    std::weak_ptr<detail::TweenCore> core_;
};

// The per-scene tween engine: scene.Extension<TweenRunner>().
class TweenRunner {
public:
    explicit TweenRunner(Scene& scene);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Of(Scene& scene);

    // A tween of a property read by `get` and written by `set`; `target` (may be null) is the
    // object it belongs to for kill-by-target, despawn and destroy.
    template <class T, class Get, class Set>
    Tween To(Get get, Set set, T end, float duration, const GameObject* target) {
        return Add(std::make_unique<detail::PropertyValue<T, Get, Set>>(std::move(get), std::move(set), end),
                   duration, target);
    }
    Tween Add(std::unique_ptr<detail::TweenValue> value, float duration, const GameObject* target);

    // Each returns how many tweens it ended.
    int Kill(const GameObject& target, bool complete = false);
    int KillById(const GameObject& target, std::string_view id, bool complete = false);
    int Complete(const GameObject& target);
    int CompleteById(const GameObject& target, std::string_view id);
    int KillAll(bool complete = false);
    bool IsTweening(const GameObject& target) const;
    int CountActive() const;

    void Update();

private:
    template <class Pred> int EndWhere(Pred pred, bool complete);

    Scene& scene_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_; // creation order
};

// Engine-wide operations: by target (and id) on the target's scene, the rest on the current scene.
class Tweens {
public:
    static int Kill(const GameObject& target, bool complete = false);
    static int KillById(const GameObject& target, std::string_view id, bool complete = false);
    static int KillById(const GameObject& target, int id, bool complete = false) {
        return KillById(target, std::to_string(id), complete);
    }
    static int Complete(const GameObject& target);
    static int CompleteById(const GameObject& target, std::string_view id) { return KillById(target, id, true); }
    static int CompleteById(const GameObject& target, int id) { return KillById(target, id, true); }
    static int KillAll(bool complete = false);
    static bool IsTweening(const GameObject& target);
    static int CountActive();

    // The generic tween of the current scene: from get() to `end`, written through `set`.
    template <class T, class Get, class Set> static Tween To(Get get, Set set, T end, float duration) {
        TweenRunner* runner = Current();
        if (!runner) return Tween();
        return runner->To<T>(std::move(get), std::move(set), end, duration, nullptr);
    }

private:
    static TweenRunner* Current();
};

// A float from `from` to `to` over `duration`, handed to `setter` every frame (no target).
Tween DOValue(float from, float to, float duration, std::function<void(float)> setter);

} // namespace plat
