#pragma once
// RIFF WAVE files: reading PCM (8 or 16 bit, mono or stereo, any rate) into our clip format,
// and writing a clip back as a 16-bit mono file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::wav {

// The file's samples as mono at AudioClip::kSampleRate, or none with the reason in `error`.
std::optional<std::vector<std::int16_t>> Decode(std::string_view bytes, std::string& error);
std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace plat::wav
