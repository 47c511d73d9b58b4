#pragma once
// Which animations a figure plays: tracks of one current entry each, with a queue behind it.
//
// Rules (the game relies on each):
// - SetAnimation replaces the track's current entry and drops its queue: the replaced entry fires
//   no complete and queued entries never start. The new entry starts at once (Start fires).
// - AddAnimation queues behind the track's last entry. A delay > 0 is counted from the start of
//   the entry before it: the queued entry becomes current when that entry has played `delay`
//   seconds, whether or not it has finished (a finished one-shot holds its last pose until
//   then). A delay <= 0 is counted from the end of the entry before it (its duration + delay,
//   at least 0): 0 plays it right after a one-shot ends, or after the first loop of a looping
//   entry. On an empty track the entry starts after `delay` seconds from now (at once if <= 0).
// - Complete fires on natural completion only: once for a one-shot (which then stays current,
//   holding its last pose), at the end of every loop of a looping entry.
// - Event fires for the current entry when its time passes the event's time, on every loop.
//   Time windows are half-open [previous, now), closed at the end of a one-shot.
// - An entry set (or added to an empty track) during frame N counts time from frame N + 1, as
//   tweens do: it started at frame N's time, and a delay d passes in the first frame at or after
//   that time + d.
// - Time advances by delta x timeScale x the entry's timeScale; 0 freezes time, events and queues.
// - Start fires inside SetAnimation (and AddAnimation on an empty track with no delay), before the
//   entry is returned: an entry's own Start handler only sees starts of queued entries.
// - Handlers run entry handlers first, then the state's. A handler may set, add or clear
//   animations; the entry it was called for then stops at once (no later event of it fires).
//
// Entry lifetime: a TrackEntry* stays valid while its entry is current or queued, and once
// replaced, cleared or dropped until the next frame's animation phase. Do not keep one across
// frames: ask GetCurrent again.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/figure_callbacks.hpp"
#include "platform/anim/skeleton.hpp"

namespace plat {

struct AnimationEvent {
    std::string name;
    float time = 0;
};

struct TrackEntry {
    std::string animationName;
    const AnimationData* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    double trackTime = 0; // seconds played since it became current
    float delay = 0;      // as passed to AddAnimation (0 for SetAnimation)
    float duration = 0;   // of one play of the animation
    float timeScale = 1;
    std::int64_t startFrame = -1; // frame it was set in: time starts to count from the next frame

    FigureCallbacks<TrackEntry&> Start;
    FigureCallbacks<TrackEntry&> Complete;
    FigureCallbacks<TrackEntry&, const AnimationEvent&> Event;

private:
    friend class AnimationState;
    bool begun = false; // has advanced at least once
};

class AnimationState {
public:
    static constexpr int kTracks = 4;
    // Times within this of a key, event or delay count as reached (sums of frame steps drift).
    static constexpr double kTimeEpsilon = 1e-6;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    ~AnimationState() { *alive_ = false; }
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Switches to another figure's animations; every track is cleared (handlers stay).
    void SetData(std::shared_ptr<const SkeletonData> data);

    // null (an unknown-name report, the track unchanged) for an unknown animation or track.
    TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Ends the track's entry and queue without completion.
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;
    // The name of the animation current on the track, "" when none.
    const std::string& CurrentAnimationName(int track) const;

    float timeScale = 1;

    FigureCallbacks<TrackEntry&> Start;
    FigureCallbacks<TrackEntry&> Complete;
    FigureCallbacks<TrackEntry&, const AnimationEvent&> Event;

    // Every handler runs through this, which the figure points at its scene's guarded call.
    using Guard = std::function<void(const char* what, const std::function<void()>& fn)>;
    void SetGuard(Guard guard) { guard_ = std::move(guard); }

    // Advances every track by `delta` seconds (before time scales) and fires handlers.
    void Update(double delta);
    // Poses the skeleton: each track over the ones below it, values relative to the setup pose.
    void Apply(Skeleton& skeleton) const;
    // Attachment keys change slots as their times pass; they are applied to this skeleton.
    void SetSkeleton(Skeleton* skeleton) { skeleton_ = skeleton; }
    // Frees replaced and cleared entries (Update does this first; the FigureSystem also calls it
    // for figures it does not advance).
    void ReleaseRetired();

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
        double waited = 0; // time waited on an empty track for the first queued entry
        std::int64_t waitFrame = -1;
    };
    enum class Outcome { Continue, Interrupted };

    bool CheckTrack(int track, const char* what) const;
    std::unique_ptr<TrackEntry> MakeEntry(int track, const std::string& animation, bool loop, float delay);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void MakeCurrent(int track, std::unique_ptr<TrackEntry> entry);
    void UpdateTrack(int track, double delta);
    // Plays `entry` from its track time to `to`; Interrupted when a handler replaced it.
    Outcome Play(int track, TrackEntry* entry, double to);
    bool StillCurrent(int track, const TrackEntry* entry) const;
    static double ReadyTime(const TrackEntry& previous, const TrackEntry& next);

    void FireStart(TrackEntry& entry);
    void FireComplete(TrackEntry& entry);
    void FireEvent(TrackEntry& entry, const AnimationEvent& event);
    void Guarded(const char* what, const std::function<void()>& fn) const;

    std::shared_ptr<const SkeletonData> data_;
    Skeleton* skeleton_ = nullptr;
    std::array<Track, kTracks> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    Guard guard_;
    bool updating_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace plat
