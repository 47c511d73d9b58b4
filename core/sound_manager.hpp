#pragma once
// The sound switch and the small players around it. Only the framework's scene base would write
// the switch, and nothing derives from that base, so it stays on.
#include "core/list_sound.hpp"
#include "platform/core/behaviour.hpp"

namespace Core::Model {

class SoundManager {
public:
    static inline bool isSound = true;

    // Plays the source when the switch is on and it is not playing already.
    static void PlaySound(plat::AudioSource* audio);
    // Stop, put the clip, play, when the switch is on.
    static void PlaySoundNew(plat::AudioSource* audio, const SoundClip& clip);
    static void PlaySoundCheckPlay(plat::AudioSource* audio, const SoundClip& clip);
};

// Not used by the game: a click player with a static instance.
class AudioManager : public plat::Behaviour {
public:
    static inline AudioManager* Instance = nullptr;
    plat::Ref<plat::AudioSource> audioClick;

    void Awake() override { BindStatic(Instance); }
    void ClickPlay(bool isPlay);
    static void PlayMusic(plat::AudioSource* audio, bool isPlay);
};

// Not used by the game: the first copy stays for the whole run, later copies remove themselves.
class BackgroundMusic : public plat::Behaviour {
public:
    static inline BackgroundMusic* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnOffMusic(bool isSound);
};

} // namespace Core::Model

// A particle effect's sound: plays through the switch each time its object is activated.
class AudioControl : public plat::Behaviour {
public:
    plat::Ref<plat::AudioSource> audioSource;
    void OnEnable() override { Core::Model::SoundManager::PlaySound(audioSource.get()); }
};
