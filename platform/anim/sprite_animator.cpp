/*
 * Plays named sprite states by adding time to a clock and deriving the shown frame from it. Play
 * selects a state and resets the clock, Advance moves the clock on, writes the sprite and then
 * reports completions. Frame choice and loop counting share one small tolerance, so they agree on
 * where a boundary lies.
 */
#include "platform/anim/sprite_animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/figure_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_renderer.hpp"

namespace plat {
namespace {
constexpr double kEpsilon = 1e-6;
// Bounds the callbacks after a long jump: 3600 s over a 0.5 s loop is 7200 loops, but the handler
// runs 1000 times, while the clock takes the whole jump.
constexpr double kMaxLoopsPerUpdate = 1000;
} // namespace

void SpriteAnimator::AddState(std::string name, float duration, bool loop, std::vector<std::string> frames) {
    State state{std::move(name), std::isfinite(duration) ? std::max(0.f, duration) : 0.f, loop, std::move(frames)};
    for (auto& s : states_)
        if (s.name == state.name) {
            // Replaced in place, so playing_ still points at the same state; if that one is
            // playing, it goes on with the new duration and frames.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

const SpriteAnimator::State* SpriteAnimator::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool SpriteAnimator::Play(const std::string& state) {
    const State* s = FindState(state);
    if (s == nullptr) {
        FigureCatalogue::ReportUnknown("sprite animator " + gameObject().Path() +
                                       ": unknown state \"" + state + "\"");
        return false;
    }
    // Kept as an index because AddState may reallocate states_, which would leave a pointer
    // dangling.
    playing_ = static_cast<int>(s - states_.data());
    current_ = state;
    time_ = 0;
    done_ = false;
    startFrame_ = Time::frameCount();
    ShowFrame();
    return true;
}

float SpriteAnimator::normalizedTime() const {
    if (playing_ < 0) return 0;
    const State& s = states_[playing_];
    if (s.duration <= 0) return done_ ? 1.f : 0.f;
    return static_cast<float>(time_ / s.duration);
}

int SpriteAnimator::frameIndex() const {
    if (playing_ < 0 || states_[playing_].frames.empty()) return -1;
    const State& s = states_[playing_];
    const int n = static_cast<int>(s.frames.size());
    if (s.duration <= 0) return done_ ? n - 1 : 0;
    // The tolerance lifts a sum that lands just under a boundary into the next frame. With 5
    // frames over 0.5 s, time 0.2 gives frame 2; a one-shot at 0.5 computes 5, which the clamp
    // turns into 4.
    const double local = s.loop ? std::fmod(time_ + kEpsilon, static_cast<double>(s.duration))
                                : std::min(time_ + kEpsilon, static_cast<double>(s.duration));
    return std::clamp(static_cast<int>(local / s.duration * n), 0, n - 1);
}

void SpriteAnimator::ShowFrame() {
    const int frame = frameIndex();
    if (frame < 0) return;
    const std::string& sprite = states_[playing_].frames[frame];
    if (auto* image = GetComponent<Image>()) image->sprite = sprite;
    else if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void SpriteAnimator::Awake() { scene().Extension<FigureSystem>().Add(*this); }

void SpriteAnimator::Advance(double seconds) {
    // The negated comparison also rejects a NaN step.
    if (playing_ < 0 || done_ || startFrame_ == Time::frameCount() || !(seconds > 0)) return;
    // A copy, since a handler may call AddState and replace or move the stored state while its
    // name is still needed.
    const State s = states_[playing_];
    const double before = time_;
    time_ += seconds;
    int completions = 0;
    if (!s.loop) {
        if (time_ + kEpsilon >= s.duration) {
            time_ = s.duration;
            done_ = true;
            completions = 1;
        }
    } else if (s.duration <= 0) {
        completions = 1;
    } else {
        // Counts the loop ends crossed in this step: for a 0.5 s loop going from 0.4 to 1.1,
        // floor(2.2) - floor(0.8) = 2.
        const double loops = std::floor((time_ + kEpsilon) / s.duration) - std::floor((before + kEpsilon) / s.duration);
        completions = static_cast<int>(std::min(loops, kMaxLoopsPerUpdate));
    }
    ShowFrame();
    const int playing = playing_;
    for (int i = 0; i < completions && onComplete; ++i) {
        // Copied so that a handler may reassign or clear onComplete while it runs.
        const auto handler = onComplete;
        scene().SafeCall(&gameObject(), "sprite animator complete", [&] { handler(s.name); });
        // Advance returned early if startFrame_ was this frame, so a match here means the handler
        // called Play, even for the same state; remaining completions belong to the old run.
        if (playing_ != playing || startFrame_ == Time::frameCount()) break; // it played again
    }
}

} // namespace plat
