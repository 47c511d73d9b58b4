#pragma once
// The sounds of the shop screens and their popups, each on the source the game plays it on.
#include "core/list_sound.hpp"

namespace ShopSounds {

// ListSound.btnClick, the click of tabs and list buttons.
void PlayBtnClick();
// A clip of the sound bank on the shared effect source.
void Play(const SoundClip& clip);
// On the music source (the shop's music and back).
void PlayMusic(const SoundClip& clip);
// On the special source, which does not cut the shared effect (the purchase cheer).
void PlaySpecial(const SoundClip& clip);
// ListSound.notEnoughCoinGem.
void PlayNotEnough();

} // namespace ShopSounds
