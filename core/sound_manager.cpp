/*
 * Starts sounds behind null checks and, for SoundManager, behind the shared switch isSound.
 * AudioManager and BackgroundMusic don't read that switch: they go by their arguments and by one
 * static instance each.
 */
#include "core/sound_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace Core::Model {

void SoundManager::PlaySound(plat::AudioSource* audio) {
    if (audio && isSound && !audio->isPlaying()) audio->Play();
}

void SoundManager::PlaySoundNew(plat::AudioSource* audio, const SoundClip& clip) {
    if (audio && isSound) PlayOnSource(audio, clip);
}

void SoundManager::PlaySoundCheckPlay(plat::AudioSource* audio, const SoundClip& clip) {
    if (audio && isSound) PlayOnSource(audio, clip);
}

void AudioManager::ClickPlay(bool isPlay) {
    plat::AudioSource* source = audioClick.get();
    if (source && isPlay && !source->isPlaying()) source->Play();
}

void AudioManager::PlayMusic(plat::AudioSource* audio, bool isPlay) {
    if (audio && isPlay) audio->Play();
}

void BackgroundMusic::Awake() {
    // A later copy destroys its whole object and returns before it can replace the first.
    if (Instance && Instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void BackgroundMusic::OnDestroy() {
    // Without this test, a rejected copy's destruction would clear the pointer to the surviving
    // one.
    if (Instance == this) Instance = nullptr;
}

void BackgroundMusic::OnOffMusic(bool isSound) {
    if (auto* source = GetComponent<plat::AudioSource>()) source->mute = !isSound;
}

} // namespace Core::Model
