#pragma once
// Placeholder sounds made from a clip's name, so that a game without sound files is not silent.
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::synth {

enum class Kind { Music, Click, Shot, Coin, Miss, Die, Reload, Beep, Tone };

// The kind of sound a name suggests ("btnClick" a click, "enemyPistol" a shot, "spinBGM" music...).
Kind KindOf(std::string_view name);
// Mono samples at AudioClip::kSampleRate; the same name gives the same samples.
std::vector<std::int16_t> Samples(std::string_view name);

} // namespace plat::synth
