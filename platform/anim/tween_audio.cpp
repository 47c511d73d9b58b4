/*
 * Builds a volume tween whose lambdas hold the source by reference, with its object as target so
 * that destroying it stops the tween.
 */
#include "platform/anim/tween_audio.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene.hpp"

namespace plat {

Tween DOFade(AudioSource& source, float toVolume, float duration) {
    GameObject& owner = source.gameObject();
    return TweenRunner::Of(owner.scene())
        .To<float>([&source] { return source.volume(); }, [&source](float v) { source.SetVolume(v); }, toVolume,
                   duration, &owner);
}

} // namespace plat
