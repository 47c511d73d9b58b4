/*
 * Routes each sound to one of three players: the shared effects, the music or the special source.
 * The player is looked up on every call, so a call made while it does not exist is silently
 * dropped and callers need no check of their own.
 */
#include "shop/shop_sounds.hpp"

#include "core/list_music.hpp"
#include "core/sound_special.hpp"

namespace ShopSounds {

void PlayBtnClick() {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->btnClick);
}

void Play(const SoundClip& clip) {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(clip);
}

void PlayMusic(const SoundClip& clip) {
    if (ListMusic* music = ListMusic::Instance()) music->PlaySound(clip);
}

void PlaySpecial(const SoundClip& clip) {
    if (SoundSpecial* special = SoundSpecial::Instance()) special->PlaySound(clip);
}

void PlayNotEnough() {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->notEnoughCoinGem);
}

} // namespace ShopSounds
