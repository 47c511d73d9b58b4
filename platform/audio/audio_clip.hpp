#pragma once
// Sound clips: mono 16-bit samples at 44.1 kHz, shared read-only between sources.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    float length = 0; // seconds
    std::vector<std::int16_t> samples;

    // A clip of these samples with its length worked out from their count.
    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<std::int16_t> samples);
};

class AudioClips {
public:
    // The clip of this name: `resources/audio/<name>.wav` when that file exists, otherwise a
    // placeholder synthesised from the name (the same sound for the same name, every run).
    // A malformed file is logged and replaced by the placeholder. Clips are loaded once and cached.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    // The placeholder alone, whatever files exist.
    static std::shared_ptr<const AudioClip> Synthesise(std::string_view name);
    // Forgets the cache (tests that change the resource folder).
    static void Clear();
};

} // namespace plat
