/*
 * Keeps a scene's play history and the list of its audio sources, and on the scene's Late phase
 * has each source pass its changed volume or mute to an open device. Sources add and remove
 * themselves; the list does not own them.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene.hpp"

namespace plat {

AudioSystem::AudioSystem(Scene& scene) {
    scene.AddPhaseHandler(Phase::Late, [this] { Sync(); });
}

AudioSystem& AudioSystem::Of(Scene& scene) { return scene.Extension<AudioSystem>(); }

int AudioSystem::CountPlays(const std::string& clipName) const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(), [&](const AudioPlayRecord& r) { return r.clip == clipName; }));
}

void AudioSystem::Record(AudioPlayRecord record) {
    // At 8192 records the oldest 4096 go in one erase, so the cost of shifting the rest is not
    // paid on each new record. CountPlays no longer sees what was dropped.
    if (history_.size() >= kHistoryLimit)
        history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(kHistoryLimit / 2));
    history_.push_back(std::move(record));
}

void AudioSystem::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Sync() {
    if (!AudioOutput::Instance().isOpen()) return;
    for (auto* s : sources_) s->SyncOutput();
}

} // namespace plat
