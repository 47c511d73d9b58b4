#pragma once
// Volume fades of audio sources; the tween's target is the source's object.
#include "platform/anim/tween.hpp"

namespace plat {

class AudioSource;

Tween DOFade(AudioSource& source, float toVolume, float duration);

} // namespace plat
