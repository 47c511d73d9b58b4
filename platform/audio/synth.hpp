#pragma once
// Placeholder sounds made from a clip's name, so that a game without sound files is not silent.
// The game registers at start which words in its clip names call for which kind of sound; with
// none registered every clip is a short tone of its own pitch.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::synth {

enum class Kind { Music, Click, Shot, Coin, Miss, Die, Reload, Beep, Tone };

// Words (lower case) that a clip name contains, matched without regard to case.
struct KindWords {
    Kind kind;
    std::vector<std::string> words;
};

// Replaces the registered words; rows are tried in order, the first row with a word in the name
// wins. Register before the first clip is made: clips are kept once made.
void SetKindWords(std::vector<KindWords> table);

// The kind of sound a name calls for by the registered words (Tone when none matches).
Kind KindOf(std::string_view name);
// Mono samples at AudioClip::kSampleRate; the same name gives the same samples.
std::vector<std::int16_t> Samples(std::string_view name);

} // namespace plat::synth
