/*
 * Plays clips by one routine, PlayOnSource, whether on the bank's shared source or on one the
 * caller passes. A new clip cuts off whatever that source was playing.
 */
#include "core/list_sound.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"

void PlayOnSource(plat::AudioSource* source, const SoundClip& clip) {
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->Play();
}

void ListSound::PlaySound(const SoundClip& audioclip) { PlayOnSource(audio.get(), audioclip); }

// If lstAudioGun is empty, Entry logs and the source is stopped and given a null clip.
void ListSound::PlayClick() { PlaySound(Entry(lstAudioGun, 0, "lstAudioGun")); }

void ListSound::PlaySoundNew(plat::AudioSource* source, const SoundClip& clip) { PlayOnSource(source, clip); }

SoundClip ListSound::Entry(const std::vector<SoundClip>& list, int index, const char* listName) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        plat::Log::Error("ListSound: ", listName, " has no clip ", index);
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}
