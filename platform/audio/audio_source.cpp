/*
 * Keeps the playback state of one clip and a list of overlapping one-shots as timestamps on the
 * unscaled clock, and mirrors it to voices on the device. Whether something sounds is worked out
 * from those timestamps and the clip lengths, not asked of the device. Play, Stop and Pause reach
 * the device at once, while a change to the public mute field waits for SyncOutput, which the
 * scene's AudioSystem calls. Awake registers the source there and OnDestroy has to unregister it,
 * because the system holds plain pointers.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {
namespace {
Micros Now() { return Time::UnscaledNowMicros(); }
Micros LengthMicros(const AudioClip& c) { return SecondsToMicros(static_cast<double>(c.length)); }
} // namespace

void AudioSource::Awake() {
    system_ = &AudioSystem::Of(scene());
    system_->Register(*this);
}

bool AudioSource::Silent() const { return mute || (system_ && system_->muted()); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    AudioSystem::Of(scene()).Unregister(*this);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp hands NaN back unchanged, since its comparisons are false, so NaN becomes 0
    // first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    SyncOutput();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source ", name(), " is inactive: ", clip->name, " not played");
        return;
    }
    auto& output = AudioOutput::Instance();
    // The old voice is stopped before voice_ is overwritten, or a looping clip would sound on with
    // no handle left to stop it.
    output.Stop(voice_);
    playing_ = clip;
    paused_ = false;
    startedAt_ = Now();
    voice_ = output.Play(playing_, OutputVolume(), loop);
    appliedVolume_ = OutputVolume();
    AudioSystem::Of(scene()).Record({playing_->name, name(), Time::time(), volume_, false, Silent()});
}

void AudioSource::Stop() {
    auto& output = AudioOutput::Instance();
    output.Stop(voice_);
    voice_ = {};
    playing_.reset();
    paused_ = false;
    for (auto& s : shots_) output.Stop(s.voice);
    shots_.clear();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Now();
    AudioOutput::Instance().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Moves the start forward by the length of the pause: started at 10 s, paused at 12 s and
    // resumed at 15 s gives a start of 13 s, so Elapsed still reads 2 s.
    startedAt_ += Now() - pausedAt_;
    AudioOutput::Instance().Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale) {
    if (!shot) {
        Log::Warning("audio source ", name(), ": one-shot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source ", name(), " is inactive: ", shot->name, " not played");
        return;
    }
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    const Micros now = Now();
    // Ended one-shots stay in the list until the next one-shot or Stop, which is why isPlaying
    // compares endsAt again.
    std::erase_if(shots_, [now](const Shot& s) { return s.endsAt <= now; });
    shots_.push_back({now + LengthMicros(*shot), AudioOutput::Instance().Play(shot, OutputVolume(scale), false)});
    AudioSystem::Of(scene()).Record({shot->name, name(), Time::time(), volume_ * scale, true, Silent()});
}

Micros AudioSource::Elapsed(Micros now) const { return (paused_ ? pausedAt_ : now) - startedAt_; }

bool AudioSource::ClipSounding(Micros now) const {
    return playing_ && !paused_ && (loop || Elapsed(now) < LengthMicros(*playing_));
}

bool AudioSource::isPlaying() const {
    const Micros now = Now();
    if (ClipSounding(now)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [now](const Shot& s) { return s.endsAt > now; });
}

float AudioSource::time() const {
    if (!playing_) return 0;
    const Micros length = LengthMicros(*playing_);
    const Micros at = Elapsed(Now());
    // A 2 s loop started 5 s ago reads 1 s; the length test avoids a modulo by zero for an empty
    // clip.
    if (loop) return length > 0 ? static_cast<float>(at % length) / 1e6f : 0.0f;
    return at < length ? static_cast<float>(at) / 1e6f : 0.0f;
}

void AudioSource::SyncOutput() {
    if (!voice_ || OutputVolume() == appliedVolume_) return;
    appliedVolume_ = OutputVolume();
    AudioOutput::Instance().SetVolume(voice_, appliedVolume_);
}

} // namespace plat
