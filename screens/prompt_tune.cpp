/*
 * Plays a looping tune on the shared special audio source after a delay; Start goes through Stop
 * first, so at most one routine is pending per object.
 */
#include "screens/prompt_tune.hpp"

#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/behaviour.hpp"

void PromptTune::Start(plat::Behaviour& owner, float delay) {
    Stop(owner);
    pending_ = owner.StartCoroutine(Play(delay));
}

void PromptTune::Stop(plat::Behaviour& owner) {
    if (pending_) owner.StopCoroutine(pending_);
    pending_ = {};
    if (SoundSpecial* special = SoundSpecial::Instance())
        if (plat::AudioSource* source = special->theaudio.get()) {
            source->Stop();
            source->loop = false;
        }
}

plat::Routine PromptTune::Play(float delay) {
    co_await plat::Wait(delay);
    // Looked up only after the wait, so no pointer is held across the suspension; if either is
    // missing by then, no sound is played.
    SoundSpecial* special = SoundSpecial::Instance();
    const ListSound* sounds = ListSound::Instance();
    if (!special || !sounds) co_return;
    special->PlaySound(sounds->bgmRate);
    if (plat::AudioSource* source = special->theaudio.get()) source->loop = true;
}
