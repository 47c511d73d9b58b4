/*
 * Finds a clip by name, from a WAV file or else from the synthesiser, and keeps it in a
 * process-wide cache. Get holds the one mutex around lookup, loading and insertion; Load relies on
 * that and takes no lock.
 */
#include "platform/audio/audio_clip.hpp"

#include <mutex>
#include <unordered_map>

#include "platform/audio/synth.hpp"
#include "platform/audio/wav.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"

namespace plat {
namespace {
std::mutex cacheMutex;
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Load(std::string_view name) {
    const std::string file = "audio/" + std::string(name) + ".wav";
    // An empty name would otherwise look for a file called just ".wav".
    if (name.empty() || !Resources::Exists(file)) return AudioClips::Synthesise(name);
    const auto bytes = Resources::LoadText(file);
    if (!bytes) return AudioClips::Synthesise(name);
    std::string error;
    auto samples = wav::Decode(*bytes, error);
    if (!samples) {
        Log::Error("audio clip ", file, " is unusable (", error, "); using a synthesised one");
        return AudioClips::Synthesise(name);
    }
    return AudioClip::Make(std::string(name), std::move(*samples));
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<std::int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Must come before the samples are moved away. 22050 samples give 0.5 s.
    clip->length = static_cast<float>(static_cast<double>(samples.size()) / kSampleRate);
    clip->samples = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    // Held during loading as well, so two threads asking for the same new name load it once, while
    // requests for other clips wait.
    std::lock_guard lock(cacheMutex);
    auto& cache = Cache();
    if (auto it = cache.find(std::string(name)); it != cache.end()) return it->second;
    auto clip = Load(name);
    cache.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Synthesise(std::string_view name) {
    return AudioClip::Make(std::string(name), synth::Samples(name));
}

// Clips still held elsewhere live on through their shared pointers; the next Get builds a new one.
void AudioClips::Clear() {
    std::lock_guard lock(cacheMutex);
    Cache().clear();
}

} // namespace plat
