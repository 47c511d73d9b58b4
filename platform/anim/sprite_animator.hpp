#pragma once
// A small animator of named states (the flying coin text, the gift glow): each state has a
// duration, a loop flag and optionally the sprites of its frames, shown evenly over the duration
// on the object's Image or SpriteRenderer. Advanced by the FigureSystem in the animation phase
// while the object is active; a state played during frame N counts time from frame N + 1.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace plat {

class SpriteAnimator : public Behaviour {
public:
    struct State {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::vector<std::string> frames;
    };

    // Scene values. A state added again under the same name replaces the earlier one.
    void AddState(std::string name, float duration, bool loop, std::vector<std::string> frames = {});
    const State* FindState(const std::string& name) const;

    // Starts the state from its beginning (also when it is playing already); an unknown name is
    // logged as an error and changes nothing (false).
    bool Play(const std::string& state);
    // The playing state's name, "" before the first Play.
    const std::string& currentState() const { return current_; }
    bool IsPlaying(const std::string& state) const { return current_ == state; }
    // Played time over the duration: a one-shot stays at 1 once done; a loop counts its loops in
    // the whole part (2.25 = a quarter into the third play).
    float normalizedTime() const;
    // The frame shown now, -1 for a state without frames.
    int frameIndex() const;

    // Called (with the state's name) when a one-shot ends and at the end of every loop.
    std::function<void(const std::string& state)> onComplete;

    void Awake() override;
    // Called by the FigureSystem.
    void Advance(double seconds);

private:
    void ShowFrame();

    std::vector<State> states_;
    std::string current_;
    int playing_ = -1; // index into states_
    double time_ = 0;
    std::int64_t startFrame_ = -1;
    bool done_ = false;
};

} // namespace plat
