/*
 * Keeps a scene's coroutines and delayed method calls, and runs those that are due. Start takes
 * over the coroutine frame and runs its first step; later steps come from RunDueRoutines once the
 * stored wake condition holds. Stopping, cancelling and forgetting an owner set flags that Ended
 * reads, so entries can be ended from inside a running step. Frames are destroyed in Sweep, which
 * does nothing while a step is on the stack.
 */
#include "platform/core/routine_scheduler.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // Release empties the Routine, so its destructor leaves the frame alone and the record becomes
    // responsible for it.
    auto frame = routine.Release();
    if (!frame) return {};
    auto rec = std::make_unique<Record>(Record{nextId_++, frame, &owner, owner.weak_from_this()});
    // The record lives on the heap, so this reference survives growth of records_ when the first
    // step starts further routines.
    Record& r = *rec;
    records_.push_back(std::move(rec));
    Resume(r);
    return {r.id};
}

void RoutineScheduler::Resume(Record& r) {
    // Steps can nest, since a body may call Start; a count rather than a flag keeps Sweep off
    // until the outermost one returns.
    ++running_;
    r.frame.resume();
    --running_;
    auto& promise = r.frame.promise();
    // A throwing body does not throw out of resume(): the promise stores the exception, so the
    // count above is restored and the error is logged here.
    if (promise.error) {
        const GameObject* who = r.alive.expired() ? nullptr : &r.owner->gameObject();
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error("exception in routine of ", who ? who->name() : std::string("?"), ": ", e.what());
        } catch (...) {
            Log::Error("exception in routine of ", who ? who->name() : std::string("?"));
        }
        r.finished = true;
    }
    if (r.frame.done()) r.finished = true;
}

bool RoutineScheduler::Ended(const Record& r) {
    // The weak pointer is tested before owner is dereferenced, because the raw pointer may outlive
    // the behaviour.
    return r.cancelled || r.finished || r.alive.expired() || r.owner->forgotten_;
}

bool RoutineScheduler::Ended(const PendingInvoke& inv) {
    return inv.cancelled || inv.alive.expired() || inv.owner->forgotten_;
}

bool RoutineScheduler::Due(const Record& r) const {
    const auto& w = r.frame.promise().wake;
    // Comes before the kind, so a wait begun in frame 7 is first considered in frame 8, even if
    // its deadline has already passed.
    if (Time::frameCount() <= w.afterFrame) return false;
    switch (w.kind) {
    case WakeCondition::Kind::NextFrame: return true;
    case WakeCondition::Kind::ScaledTime: return Time::NowMicros() >= w.at;
    case WakeCondition::Kind::UnscaledTime: return Time::UnscaledNowMicros() >= w.at;
    case WakeCondition::Kind::Predicate: {
        bool ready = false;
        // An empty predicate counts as ready.
        scene_.SafeCall(nullptr, "routine wait predicate", [&] { ready = !w.predicate || w.predicate(); });
        return ready;
    }
    }
    return true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Ids start at 1, so the "none" handle with id 0 matches nothing.
    for (auto& r : records_)
        if (r->id == handle.id) r->cancelled = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& r : records_)
        if (r->owner == &owner) r->cancelled = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return r->id == handle.id && !Ended(*r); });
}

size_t RoutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !Ended(*r); }));
}

void RoutineScheduler::RunDueRoutines() {
    std::vector<Record*> snapshot;
    snapshot.reserve(records_.size());
    // Routines started during the pass are not in this list; Start has already run their first
    // step.
    for (auto& r : records_) snapshot.push_back(r.get());
    for (Record* r : snapshot) {
        if (Ended(*r)) continue;
        if (Due(*r)) Resume(*r);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;
    // One pass takes the ended routines out; destroying their frames runs their locals'
    // destructors, which may stop further routines: then one more pass, until none ends.
    for (;;) {
        // Ended records leave the list before their frames are destroyed, so destructors that call
        // back into the scheduler find records_ consistent.
        std::vector<std::unique_ptr<Record>> ended;
        // The next slot to keep. For A, B, C with B ended, A stays, B moves out, C shifts into B's
        // slot and the last slot is erased, so start order is preserved.
        auto kept = records_.begin();
        for (auto& r : records_) {
            if (Ended(*r))
                ended.push_back(std::move(r));
            else if (&*kept == &r)
                ++kept;
            else
                *kept++ = std::move(r);
        }
        records_.erase(kept, records_.end());
        if (ended.empty()) return;
        for (auto& rec : ended) rec->frame.destroy();
    }
}

void RoutineScheduler::ScheduleInvoke(Behaviour& owner, const std::string& method, Micros delay, Micros period) {
    // Negative delays and periods become 0. With the current frame stored as well, a delay of 0
    // fires in the next frame at the earliest.
    invokes_.push_back(std::make_unique<PendingInvoke>(PendingInvoke{
        nextSeq_++, &owner, owner.weak_from_this(), method, Time::NowMicros() + std::max<Micros>(delay, 0),
        std::max<Micros>(period, 0), Time::frameCount()}));
}

void RoutineScheduler::CancelInvoke(const Behaviour& owner, const std::string* method) {
    for (auto& inv : invokes_)
        if (inv->owner == &owner && (!method || inv->method == *method)) inv->cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour& owner, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& inv) {
        return inv->owner == &owner && inv->method == method && !Ended(*inv);
    });
}

void RoutineScheduler::RunDueInvokes() {
    std::vector<PendingInvoke*> due;
    for (auto& inv : invokes_)
        if (!Ended(*inv) && Time::frameCount() > inv->afterFrame && Time::NowMicros() >= inv->due)
            due.push_back(inv.get());
    // Earlier deadlines go first, and equal ones go in the order they were scheduled.
    std::sort(due.begin(), due.end(),
              [](auto* a, auto* b) { return a->due != b->due ? a->due < b->due : a->seq < b->seq; });
    for (PendingInvoke* inv : due) {
        // A method called earlier in this loop may have cancelled this entry.
        if (Ended(*inv)) continue;
        // The locked pointer keeps the behaviour alive until its method has returned.
        auto owner = inv->alive.lock();
        if (!owner) {
            inv->cancelled = true;
            continue;
        }
        // The entry is updated before the call, so the method may cancel its own repetition. With
        // due 100, period 50 and time 230, one call is made and due becomes 250.
        if (inv->period > 0) {
            // A repeating invoke fires once per frame at most, however far behind it is.
            while (inv->due <= Time::NowMicros()) inv->due += inv->period;
        } else {
            // Marked before the call, so a method that schedules itself again gets a new entry
            // that is not removed below.
            inv->cancelled = true;
        }
        owner->CallMethod(inv->method);
    }
    std::erase_if(invokes_, [](const auto& inv) { return Ended(*inv); });
}

void RoutineScheduler::ForgetOwner(Behaviour& owner) { owner.forgotten_ = true; }

void RoutineScheduler::Clear() {
    for (auto& r : records_) r->cancelled = true;
    running_ = 0;
    Sweep();
    invokes_.clear();
}

} // namespace plat
