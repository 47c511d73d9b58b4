#pragma once
// A tween placed in the scene as a component, played, rewound and restarted by code.
//
// The tween animates this object (its transform, its RectTransform, or for fades and colours its
// CanvasGroup, else its Image/Text, else its SpriteRenderer) from the value it has when the tween
// first starts to the end value. That start value is kept for the component's life: rewinding puts
// it back and every restart plays from it.
//
// The tween is made in the component's first active frame (playing when autoPlay, else paused),
// or earlier by any DO call. After it completes: with autoKill it is gone and the DO calls do
// nothing more; without, DORewind and DORestart bring it back. DOKill ends it for good.
#include <string>

#include "platform/anim/tween.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/ui/events.hpp"

namespace plat {

class TweenAnimation : public Behaviour {
public:
    enum class Kind { Move, LocalMove, AnchorPos, Scale, Rotate, Fade, Color };

    Kind kind = Kind::Move;
    Vec3 endValueV3;                 // Move, LocalMove, Scale; AnchorPos uses x and y
    float endValueFloat = 0;         // Fade (alpha), Rotate (local degrees)
    plat::Color endValueColor;       // Color
    float duration = 1;
    float delay = 0;
    Ease easeType = kDefaultEase;
    int loops = 1;                   // -1: endless
    LoopType loopType = LoopType::Restart;
    std::string id;                  // the tween's id among this object's tweens (Tweens::KillById)
    bool autoPlay = true;
    bool autoKill = true;
    Event<> onComplete;

    void DOPlay();
    void DOPlayForward() { DOPlay(); }
    void DOPause();
    // Back to the start value, paused before its delay.
    void DORewind();
    // From the start value again, playing.
    void DORestart();
    void DOKill();

    Tween tween() const { return tween_; }
    bool isComplete() const { return state_ == State::Completed; }

    void Start() override;
    void OnDestroy() override;

private:
    friend class TweenAnimationValue;
    enum class State { None, Live, Completed, Dead };
    struct Value {
        Vec3 v3;
        float f = 0;
        plat::Color color;
    };

    bool Create(bool paused);
    void Recreate(bool paused);
    void CaptureStart();
    void ApplyAt(float eased);
    Value Read() const;
    void Write(const Value& v);

    State state_ = State::None;
    Tween tween_;
    Value start_;
    bool haveStart_ = false;
};

} // namespace plat
