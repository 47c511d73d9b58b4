#pragma once
// The music bank: the game's music source.
#include "core/list_sound.hpp"

class ListMusic : public Core::Model::Singleton<ListMusic> {
public:
    static constexpr const char* kTypeName = "ListMusic";

    plat::Ref<plat::AudioSource> audio;

    void PlaySound(const SoundClip& audioclip) { PlayOnSource(audio.get(), audioclip); }
};
