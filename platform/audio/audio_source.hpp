#pragma once
// A sound source on a scene object: one clip at a time plus fire-and-forget one-shots.
//
// Its state lives in virtual (unscaled) time whether or not a device is open: a clip that does not
// loop stops playing after its length, so tests can assert what plays when. Every start is written
// to the scene's AudioSystem history.
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/time.hpp"

namespace plat {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;        // keeps playing, silently
    bool playOnAwake = false; // plays `clip` whenever the object becomes active

    float volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1; acts on what is playing

    // Starts `clip` from the beginning (also when it was playing). Nothing without a clip or
    // while the object is inactive.
    void Play();
    void Stop(); // the clip and the one-shots
    void Pause();
    void UnPause();
    // Plays `shot` once alongside anything else, at volume() x volumeScale.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale = 1);

    // The clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    // Seconds into the clip (0 when it is not playing).
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    bool ClipSounding(Micros now) const;
    Micros Elapsed(Micros now) const;
    bool Silent() const; // its own mute or the scene's
    float OutputVolume(float scale = 1) const { return Silent() ? 0.0f : volume_ * scale; }
    void SyncOutput(); // mute and volume changes made to the fields reach the device

    struct Shot {
        Micros endsAt;
        AudioOutput::Voice voice;
    };

    AudioSystem* system_ = nullptr; // set in Awake
    float volume_ = 1;
    std::shared_ptr<const AudioClip> playing_; // the clip Play started
    bool paused_ = false;
    Micros startedAt_ = 0;
    Micros pausedAt_ = 0;
    AudioOutput::Voice voice_;
    float appliedVolume_ = -1;
    std::vector<Shot> shots_;
};

} // namespace plat
