/*
 * Plays animations on numbered tracks, each with a current entry and a queue. Update moves time
 * on: UpdateTrack decides when a queued entry takes over, and Play fires the events, attachment
 * changes and completions passed on the way. Bone values change only in Apply, which samples the
 * current entries and so has to follow Update for the pose to keep up. Handlers may change tracks
 * while they run, so replaced entries are retired instead of freed at once, and the playing code
 * checks after each callback that its entry is still current.
 */
#include "platform/anim/skeleton_animation_state.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace plat {
namespace {

// Bounds the switches one track makes per update, so a chain of entries without length, or
// handlers that keep queueing more, cannot hold up the frame.
constexpr int kMaxTransitionsPerUpdate = 16;
constexpr double kMaxLoopsPerUpdate = 1000;
// Bits of Bone::keyed_, one for each kind of value an animation can set.
enum : unsigned { kRotate = 1, kTranslate = 2, kScale = 4 };

const std::string kNoName;

// Whether track time `t` has reached `mark` (sums of frame steps drift by tiny amounts).
bool Reached(double t, double mark) { return t + AnimationState::kTimeEpsilon >= mark; }

// Needs at least one key. Times before the first or after the last key hold that key's angle.
float SampleRotate(const std::vector<RotateKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().angle;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            // The loop gets here only with a.time <= t < b.time, so the divisor is never 0. Keys
            // of 0 degrees at 0 s and 90 at 0.5 s give f = 0.4 and 36 degrees at 0.2 s. Angles are
            // not wrapped: 350 to 10 turns back through 180.
            const float f = (t - a.time) / (b.time - a.time);
            return a.angle + (b.angle - a.angle) * f;
        }
    return keys.back().angle;
}

Vec2 SampleVector(const std::vector<VectorKey>& keys, float t) {
    if (t <= keys.front().time) return {keys.front().x, keys.front().y};
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float f = (t - a.time) / (b.time - a.time);
            return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        }
    return {keys.back().x, keys.back().y};
}

// An attachment key or an event, at its time from the start of the whole entry.
struct Mark {
    double at;
    int order; // attachment keys before events of the same time
    // Exactly one of `key` and `event` is set, and Play tells the two kinds apart by `key`.
    const AttachmentKey* key;
    int slot;
    const EventKey* event;
};

} // namespace

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Entries point to animations of the old data, so the tracks are emptied before it is let go.
    ClearTracks();
    data_ = std::move(data);
}

bool AnimationState::CheckTrack(int track, const char* what) const {
    if (track >= 0 && track < kTracks) return true;
    FigureCatalogue::ReportUnknown(std::string(what) + ": no track " + std::to_string(track) + " (tracks 0 to " +
                                   std::to_string(kTracks - 1) + ")");
    return false;
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animation, bool loop,
                                                      float delay) {
    const AnimationData* anim = data_ ? data_->FindAnimation(animation) : nullptr;
    if (anim == nullptr) {
        FigureCatalogue::ReportUnknown("figure " + (data_ ? data_->name : std::string("(none)")) +
                                       ": unknown animation \"" + animation + "\"");
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->animationName = animation;
    entry->animation = anim;
    entry->trackIndex = track;
    entry->loop = loop;
    // A negative delay is kept, since ReadyTime counts it back from the previous entry's end; NaN
    // and infinity become 0.
    entry->delay = std::isfinite(delay) ? delay : 0;
    entry->duration = anim->duration;
    return entry;
}

// Callers and running handlers may still hold a pointer to the entry, so it stays allocated until
// a later ReleaseRetired.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    if (entry) retired_.push_back(std::move(entry));
}

void AnimationState::ReleaseRetired() {
    // During an update, Play may still be working on an entry that a handler has just retired.
    if (!updating_) retired_.clear();
}

void AnimationState::MakeCurrent(int track, std::unique_ptr<TrackEntry> entry) {
    Track& t = tracks_[track];
    Retire(std::move(t.current));
    t.current = std::move(entry);
    t.waited = 0;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    if (!CheckTrack(track, "SetAnimation")) return nullptr;
    // Made before the track is touched, so an unknown name leaves the running animation and its
    // queue as they were.
    auto entry = MakeEntry(track, animation, loop, 0);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    for (auto& queued : t.queue) Retire(std::move(queued));
    t.queue.clear();
    // UpdateTrack skips an entry in its start frame, so an Update later in this frame does not
    // advance it.
    entry->startFrame = Time::frameCount();
    TrackEntry* raw = entry.get();
    MakeCurrent(track, std::move(entry));
    // Fires once the entry is in place, so a handler sees it as current and may replace it; the
    // pointer returned below can then belong to a retired entry.
    FireStart(*raw);
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    if (!CheckTrack(track, "AddAnimation")) return nullptr;
    auto entry = MakeEntry(track, animation, loop, delay);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    TrackEntry* raw = entry.get();
    // An idle track starts the entry at once unless it has a positive delay; then it waits at the
    // front of the queue while no entry is current.
    if (!t.current && t.queue.empty()) {
        if (entry->delay <= 0) {
            entry->startFrame = Time::frameCount();
            MakeCurrent(track, std::move(entry));
            FireStart(*raw);
            return raw;
        }
        t.waited = 0;
        t.waitFrame = Time::frameCount();
    }
    t.queue.push_back(std::move(entry));
    return raw;
}

void AnimationState::ClearTrack(int track) {
    if (!CheckTrack(track, "ClearTrack")) return;
    Track& t = tracks_[track];
    for (auto& queued : t.queue) Retire(std::move(queued));
    t.queue.clear();
    // No callback tells of the clearing. Bones keep their last values until the next Apply puts
    // those no other track keys back to the setup pose.
    Retire(std::move(t.current));
    t.waited = 0;
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < kTracks; ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) {
    return CheckTrack(track, "GetCurrent") ? tracks_[track].current.get() : nullptr;
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    return CheckTrack(track, "GetCurrent") ? tracks_[track].current.get() : nullptr;
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    const TrackEntry* e = GetCurrent(track);
    return e ? e->animationName : kNoName;
}

bool AnimationState::StillCurrent(int track, const TrackEntry* entry) const {
    // Comparing addresses is enough: retired entries stay allocated during an update, so a new
    // entry cannot reuse an old one's address.
    return *alive_ && tracks_[track].current.get() == entry;
}

// A positive delay counts from the previous entry's start, any other from its end. After an entry
// of 0.8 s, a delay of 0.3 is ready at 0.3 and one of -0.2 at 0.6. For a looping entry the end is
// that of its first cycle.
double AnimationState::ReadyTime(const TrackEntry& previous, const TrackEntry& next) {
    if (next.delay > 0) return next.delay;
    return std::max(0.0, static_cast<double>(previous.duration) + next.delay);
}

void AnimationState::Update(double delta) {
    // An Update called from inside a handler does nothing; the outer one carries on.
    if (updating_) return;
    ReleaseRetired();
    const double scaled = delta * std::max(0.f, timeScale);
    if (!(scaled > 0)) return; // 0 (or NaN) freezes time, events and queues
    const auto alive = alive_;
    updating_ = true;
    for (int i = 0; i < kTracks && *alive; ++i) UpdateTrack(i, scaled);
    if (*alive) updating_ = false;
}

// `raw` is the time still to be spent in this update. Each step makes at most one switch and hands
// the rest to the next entry: if the current one has 0.01 s left of a 0.016 s step, its successor
// starts with 0.006 s.
void AnimationState::UpdateTrack(int track, double raw) {
    const auto frame = Time::frameCount();
    // The frame checks apply only to the first step; entries promoted later in this call take the
    // leftover time at once.
    bool first = true;
    for (int step = 0; step < kMaxTransitionsPerUpdate; ++step, first = false) {
        Track& t = tracks_[track];
        TrackEntry* current = t.current.get();
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
        if (current == nullptr) {
            // An entry added to an empty track waits its delay from the moment it was added.
            if (next == nullptr || (first && t.waitFrame == frame)) return;
            t.waited += raw;
            // With no previous entry there is no end to count back from, so a negative delay means
            // no wait.
            const double ready = std::max(0.f, next->delay);
            if (!Reached(t.waited, ready)) return;
            raw = std::max(0.0, t.waited - ready);
        } else {
            if (first && current->startFrame == frame) return; // time counts from the next frame
            const double scale = std::max(0.f, current->timeScale);
            // An entry with time scale 0 also holds up its queue, since ready times are measured
            // in its track time.
            if (!(raw * scale > 0)) return;
            const double to = current->trackTime + raw * scale;
            if (next == nullptr || !Reached(to, ReadyTime(*current, *next))) {
                Play(track, current, to);
                return;
            }
            // If the ready time has already passed, the switch happens now and track time never
            // runs back. A loop of 1 s that stands at 2.3 s gives way at 2.3, not at the end of
            // its cycle.
            const double switchAt = std::max(current->trackTime, ReadyTime(*current, *next));
            // Plays up to the switch first, so the old entry's events and completion come before
            // the new one's Start.
            if (Play(track, current, switchAt) == Outcome::Interrupted) return;
            // Turns leftover track time back into unscaled time, as the next entry has a scale of
            // its own: 0.02 s left at scale 2 is 0.01 s.
            raw = std::max(0.0, (to - switchAt) / scale);
        }
        // The queue still has a front here: the calls that empty it also replace or clear the
        // current entry, which Play reports as Interrupted.
        auto promoted = std::move(t.queue.front());
        t.queue.erase(t.queue.begin());
        TrackEntry* started = promoted.get();
        MakeCurrent(track, std::move(promoted));
        FireStart(*started);
        if (!StillCurrent(track, started)) return;
        if (!(raw > 0)) return;
    }
}

AnimationState::Outcome AnimationState::Play(int track, TrackEntry* entry, double to) {
    const double from = entry->trackTime;
    if (!(to > from)) return Outcome::Continue;
    const bool begun = entry->begun;
    entry->begun = true;
    // Set before anything fires, so handlers read the time at the end of this step, not that of
    // their event.
    entry->trackTime = to;
    // Before its first advance an entry has reached nothing, not even the marks at time 0.
    const double before = begun ? from : -1.0;
    const AnimationData& anim = *entry->animation;
    const double duration = anim.duration;
    const bool loop = entry->loop;

    // The cycles (plays of the animation) whose marks or end fall within (before, to].
    double firstCycle = 0, lastCycle = 0;
    if (loop && duration > 0) {
        // Starting one cycle early repeats nothing, because the window test below rejects marks
        // already reached. With a duration of 1, going from 0.9 to 2.1 visits cycles 0 to 2 and
        // fires Complete at 1 and at 2.
        firstCycle = std::max(0.0, std::floor(std::max(0.0, before) / duration) - 1);
        lastCycle = std::floor((to + kTimeEpsilon) / duration);
        // After a very long step only the latest cycles are played; the events, attachment keys
        // and completions of older ones are skipped.
        if (lastCycle - firstCycle > kMaxLoopsPerUpdate) firstCycle = lastCycle - kMaxLoopsPerUpdate;
    } else if (loop) {
        // A looping animation of no length completes once per update.
        lastCycle = 0;
    }

    std::vector<Mark> marks;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const double base = cycle * duration;
        const bool zeroLoop = loop && duration <= 0;
        marks.clear();
        for (const auto& timeline : anim.attachments)
            for (const auto& key : timeline.keys) marks.push_back({base + key.time, 0, &key, timeline.slot, nullptr});
        for (const auto& event : anim.events) marks.push_back({base + event.time, 1, nullptr, -1, &event});
        // The stable sort keeps marks of equal time and kind in data order.
        std::stable_sort(marks.begin(), marks.end(),
                         [](const Mark& a, const Mark& b) { return a.at < b.at || (a.at == b.at && a.order < b.order); });
        for (const Mark& m : marks) {
            // Open at the start and closed at the end, so a mark on the border of two updates
            // fires once: an event at 0.5 fires on the way from 0.48 to 0.5 and not again after
            // it.
            if (!(zeroLoop || (!Reached(before, m.at) && Reached(to, m.at)))) continue;
            if (m.key != nullptr) {
                // Slot indices hold only for the data they came from. Writing the name here, in
                // time order, lets an event handler see the attachments of that moment.
                if (skeleton_ != nullptr && skeleton_->data() == data_.get()) skeleton_->SetSlotAttachment(m.slot, m.key->name);
                continue;
            }
            FireEvent(*entry, AnimationEvent{m.event->name, m.event->time});
            // A handler replaced or cleared the entry, so its remaining marks must not fire.
            if (!StillCurrent(track, entry)) return Outcome::Interrupted;
        }
        const double end = base + duration;
        if (zeroLoop || (!Reached(before, end) && Reached(to, end))) {
            FireComplete(*entry);
            if (!StillCurrent(track, entry)) return Outcome::Interrupted;
        }
    }
    return Outcome::Continue;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // The timelines address bones by index, which means nothing in a skeleton built from other
    // data.
    if (skeleton.data() == nullptr || skeleton.data() != data_.get()) return;
    auto& bones = skeleton.bones();
    std::vector<unsigned> keyed(bones.size(), 0);
    // Tracks are not blended: where two key the same value, the higher track wins because it
    // writes last.
    for (const auto& t : tracks_) {
        const TrackEntry* entry = t.current.get();
        if (entry == nullptr) continue;
        const AnimationData& anim = *entry->animation;
        // Loops wrap and other entries stop at their last pose: 2.3 s into an animation of 1 s
        // samples 0.3 when looping, 1 when not.
        float time = 0;
        if (anim.duration > 0)
            time = entry->loop ? static_cast<float>(std::fmod(entry->trackTime, static_cast<double>(anim.duration)))
                               : static_cast<float>(std::min<double>(entry->trackTime, anim.duration));
        for (const auto& timeline : anim.bones) {
            Bone& bone = bones[timeline.bone];
            const BoneData& setup = bone.data();
            if (!timeline.rotate.empty()) {
                // Keys are relative to the setup pose: angles and offsets are added to it, scales
                // multiplied. A setup of 30 degrees with a key of 15 gives 45.
                bone.rotation = setup.rotation + SampleRotate(timeline.rotate, time);
                keyed[timeline.bone] |= kRotate;
            }
            if (!timeline.translate.empty()) {
                const Vec2 v = SampleVector(timeline.translate, time);
                bone.x = setup.x + v.x;
                bone.y = setup.y + v.y;
                keyed[timeline.bone] |= kTranslate;
            }
            if (!timeline.scale.empty()) {
                const Vec2 v = SampleVector(timeline.scale, time);
                bone.scaleX = setup.scaleX * v.x;
                bone.scaleY = setup.scaleY * v.y;
                keyed[timeline.bone] |= kScale;
            }
        }
    }
    // Values an animation set last time but none sets now go back to the setup pose; values no
    // animation touches keep what the game gave them.
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const BoneData& setup = bone.data();
        // Set last time and not now: if rotation and scale were keyed (5) and only rotation is
        // (1), 4 remains and only the scale is reset.
        const unsigned lost = bone.keyed_ & ~keyed[i];
        if (lost & kRotate) bone.rotation = setup.rotation;
        if (lost & kTranslate) {
            bone.x = setup.x;
            bone.y = setup.y;
        }
        if (lost & kScale) {
            bone.scaleX = setup.scaleX;
            bone.scaleY = setup.scaleY;
        }
        bone.keyed_ = keyed[i];
    }
}

// A guard that is set takes over completely, catching included. Without one, an exception is
// logged and the next handler still runs.
void AnimationState::Guarded(const char* what, const std::function<void()>& fn) const {
    if (guard_) {
        guard_(what, fn);
        return;
    }
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("figure ", what, " handler: ", e.what());
    } catch (...) {
        Log::Error("figure ", what, " handler: unknown exception");
    }
}

void AnimationState::FireStart(TrackEntry& entry) {
    const auto guard = [this](const std::function<void()>& fn) { Guarded("animation start", fn); };
    // The entry's own handlers run before those of the whole state, here and in the two methods
    // below.
    entry.Start.Fire(guard, entry);
    Start.Fire(guard, entry);
}

void AnimationState::FireComplete(TrackEntry& entry) {
    const auto guard = [this](const std::function<void()>& fn) { Guarded("animation complete", fn); };
    entry.Complete.Fire(guard, entry);
    Complete.Fire(guard, entry);
}

void AnimationState::FireEvent(TrackEntry& entry, const AnimationEvent& event) {
    const auto guard = [this](const std::function<void()>& fn) { Guarded("animation event", fn); };
    entry.Event.Fire(guard, entry, event);
    Event.Fire(guard, entry, event);
}

} // namespace plat
