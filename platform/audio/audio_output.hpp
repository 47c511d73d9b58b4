#pragma once
// The sound device. The app opens it; while it is closed (tests, no device) sources keep their
// state in virtual time and nothing is heard. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.hpp"

namespace plat {

class AudioOutput {
public:
    // One playing sound on the device; stale voices (ended, or their channel reused) are ignored.
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
        explicit operator bool() const { return channel >= 0; }
    };

    static AudioOutput& Instance();

    // True when a device is open (also when it already was). Logs why not otherwise.
    bool Open();
    void Close();
    bool isOpen() const;

    // An empty voice when closed, or when every channel is busy.
    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    // Every voice at once: the window pauses sound while minimised.
    void SetPaused(bool paused);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

private:
    AudioOutput();
    ~AudioOutput();
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace plat
