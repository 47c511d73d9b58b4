#pragma once
// The scene's audio bookkeeping: scene.Extension<AudioSystem>(). Keeps the history of what
// played (for tests and the state dump) and passes field changes of the sources to the device.
#include <string>
#include <vector>

namespace plat {

class AudioSource;
class Scene;

struct AudioPlayRecord {
    std::string clip;   // clip name
    std::string source; // name of the source's object
    float time = 0;     // scene time (seconds) when it started
    float volume = 0;   // source volume (x the one-shot's scale)
    bool oneShot = false;
    bool muted = false;
};

class AudioSystem {
public:
    // The oldest half of the history is dropped when it grows past this.
    static constexpr size_t kHistoryLimit = 8192;

    explicit AudioSystem(Scene& scene);
    static AudioSystem& Of(Scene& scene);

    const std::vector<AudioPlayRecord>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // How many plays of this clip the history holds.
    int CountPlays(const std::string& clipName) const;

    // Silences every source of the scene while set (an advertisement covers the game): sources
    // keep playing silently, and what starts meanwhile is recorded as muted.
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

private:
    friend class AudioSource;
    void Record(AudioPlayRecord record);
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Sync();

    std::vector<AudioPlayRecord> history_;
    std::vector<AudioSource*> sources_;
    bool muted_ = false;
};

} // namespace plat
