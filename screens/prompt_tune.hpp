#pragma once
// The prompts' tune: kTuneDelay after a prompt opens, the special source plays the rate tune
// (ListSound.bgmRate) on a loop until the prompt closes. The prompt owns the routine: a prompt
// closed before the tune began cancels it, so no tune starts after it.
#include "platform/core/routine.hpp"

namespace plat {
class Behaviour;
}

class PromptTune {
public:
    // Starts the delayed tune on `owner` (a tune still pending is cancelled first).
    void Start(plat::Behaviour& owner, float delay);
    // Cancels a pending tune, stops the special source and switches its loop off.
    void Stop(plat::Behaviour& owner);

private:
    static plat::Routine Play(float delay);
    plat::RoutineHandle pending_{};
};
