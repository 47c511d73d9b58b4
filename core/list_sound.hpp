#pragma once
// The sound-effect bank every screen and the match play through: one shared effect source and
// the game's clip collection. The first clip of lstAudioGun is the click of every button.
#include <memory>
#include <vector>

#include "core/singleton.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class AudioSource;
}

using SoundClip = std::shared_ptr<const plat::AudioClip>;

class ListSound : public Core::Model::Singleton<ListSound> {
public:
    static constexpr const char* kTypeName = "ListSound";

    plat::Ref<plat::AudioSource> audio; // the shared effect source

    SoundClip spinBGM, spinBGM2, audioMusic, enemyPistol, miss, coin, dropCoinThief, clothesSelect, WeaponSelect,
        laugh1, yeahh, laugh2, effect, fight, sfxPaper, gameOver, btnClick, gunInGameOver, SuccessMission,
        sfxCountdown, sfxPurchaseComplete, shop, notEnoughCoinGem, bgmRate, openBox;
    std::vector<SoundClip> lstAudioGun, lstAudioGun1, paintBall, icegun, noteSound, hehe;

    // Stops the shared source, puts the clip on it and plays it (nothing without a source).
    void PlaySound(const SoundClip& audioclip);
    // The same on a given source.
    void PlaySoundNew(plat::AudioSource* source, const SoundClip& clip);
    // The click of every button: the first clip of lstAudioGun on the shared source.
    void PlayClick();

    // Entry `index` of a clip list, or none (logged) when the list has no such entry.
    static SoundClip Entry(const std::vector<SoundClip>& list, int index, const char* listName);
};

// Stop, put the clip, play: the one way every bank plays a clip on a source.
void PlayOnSource(plat::AudioSource* source, const SoundClip& clip);
