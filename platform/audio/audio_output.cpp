/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voices, each a channel number
 * paired with a serial. Later calls act only while that serial still owns the channel, so a stale
 * voice cannot disturb the sound that replaced it. Without an open device every playback call does
 * nothing, so callers need no check of their own.
 */
#include "platform/audio/audio_output.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/wav.hpp"
#include "platform/core/log.hpp"

namespace plat {
namespace {
constexpr int kChannels = 32;

int MixerVolume(float volume) {
    // NaN passes through clamp unchanged and has no meaningful integer form, so it becomes
    // silence. Otherwise 0.5 gives 64 of 128.
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

struct AudioOutput::Device {
    struct Chunk {
        std::shared_ptr<const AudioClip> clip; // keeps the key's address from being reused
        Mix_Chunk* chunk;
    };
    std::unordered_map<const AudioClip*, Chunk> chunks;
    std::vector<std::uint64_t> serials = std::vector<std::uint64_t>(kChannels, 0);
    std::uint64_t nextSerial = 0;

    // Order matters: channels stop before their chunks are freed, and chunks are freed while the
    // mixer is still open.
    ~Device() {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
        if (auto it = chunks.find(clip.get()); it != chunks.end()) return it->second.chunk;
        // SDL_mixer converts a WAV image to the device's format for us.
        const std::string bytes = wav::Encode(clip->samples, AudioClip::kSampleRate);
        // The stream reads from bytes without copying, so bytes must outlive the load; the 1 makes
        // the loader close the stream, even on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Warning("audio: cannot prepare ", clip->name, ": ", SDL_GetError());
            return nullptr;
        }
        chunks.emplace(clip.get(), Chunk{clip, chunk});
        return chunk;
    }

    // If voice {3, 7} has ended and channel 3 now plays serial 12, the old voice no longer
    // matches.
    bool Owns(Voice v) const {
        return v.channel >= 0 && v.channel < kChannels && serials[static_cast<size_t>(v.channel)] == v.serial;
    }
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

AudioOutput& AudioOutput::Instance() {
    // Never destroyed: the app closes the device itself, before SDL shuts down.
    static AudioOutput* instance = new AudioOutput();
    return *instance;
}

bool AudioOutput::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("audio: no sound system (", SDL_GetError(), "); playing silently");
        return false;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("audio: no sound device (", Mix_GetError(), "); playing silently");
        // Balances the successful init above, since no Device exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
    return true;
}

void AudioOutput::Close() { device_.reset(); }

bool AudioOutput::isOpen() const { return device_ != nullptr; }

AudioOutput::Voice AudioOutput::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!device_ || !clip || clip->samples.empty()) return {};
    Mix_Chunk* chunk = device_->ChunkOf(clip);
    if (!chunk) return {};
    // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
    // play.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {}; // every channel busy: this sound is dropped
    // A channel keeps the volume of its previous sound, so it is set for each play.
    Mix_Volume(channel, MixerVolume(volume));
    // Incremented before use, so the first voice gets 1 and 0 stays the mark of a channel not yet
    // used.
    const std::uint64_t serial = ++device_->nextSerial;
    device_->serials[static_cast<size_t>(channel)] = serial;
    return {channel, serial};
}

void AudioOutput::SetVolume(Voice voice, float volume) {
    if (device_ && device_->Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void AudioOutput::Stop(Voice voice) {
    if (device_ && device_->Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioOutput::Pause(Voice voice) {
    if (device_ && device_->Owns(voice)) Mix_Pause(voice.channel);
}

void AudioOutput::Resume(Voice voice) {
    if (device_ && device_->Owns(voice)) Mix_Resume(voice.channel);
}

void AudioOutput::SetPaused(bool paused) {
    if (!device_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace plat
