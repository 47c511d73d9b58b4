#pragma once
// A third source for sounds that must not cut the shared effect (coins, landed shots, ice).
#include "core/list_sound.hpp"

class SoundSpecial : public Core::Model::Singleton<SoundSpecial> {
public:
    static constexpr const char* kTypeName = "SoundSpecial";

    plat::Ref<plat::AudioSource> theaudio;
    SoundClip sfxCountDown;

    void PlaySound(const SoundClip& audioclip) { PlayOnSource(theaudio.get(), audioclip); }
};
