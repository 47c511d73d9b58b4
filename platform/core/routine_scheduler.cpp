#include "platform/core/routine_scheduler.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto frame = routine.Release();
    if (!frame) return {};
    auto rec = std::make_unique<Record>(Record{nextId_++, frame, &owner, owner.weak_from_this()});
    Record& r = *rec;
    records_.push_back(std::move(rec));
    Resume(r);
    return {r.id};
}

void RoutineScheduler::Resume(Record& r) {
    ++running_;
    r.frame.resume();
    --running_;
    auto& promise = r.frame.promise();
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

bool RoutineScheduler::Due(const Record& r) const {
    const auto& w = r.frame.promise().wake;
    if (Time::frameCount() <= w.afterFrame) return false;
    switch (w.kind) {
    case WakeCondition::Kind::NextFrame: return true;
    case WakeCondition::Kind::ScaledTime: return Time::NowMicros() >= w.at;
    case WakeCondition::Kind::UnscaledTime: return Time::UnscaledNowMicros() >= w.at;
    case WakeCondition::Kind::Predicate: {
        bool ready = false;
        scene_.SafeCall(nullptr, "routine wait predicate", [&] { ready = !w.predicate || w.predicate(); });
        return ready;
    }
    }
    return true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& r : records_)
        if (r->id == handle.id) r->cancelled = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& r : records_)
        if (r->owner == &owner) r->cancelled = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return r->id == handle.id && !r->cancelled && !r->finished; });
}

size_t RoutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->cancelled && !r->finished; }));
}

void RoutineScheduler::RunDueRoutines() {
    std::vector<Record*> snapshot;
    snapshot.reserve(records_.size());
    for (auto& r : records_) snapshot.push_back(r.get());
    for (Record* r : snapshot) {
        if (r->cancelled || r->finished || r->alive.expired()) continue;
        if (Due(*r)) Resume(*r);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;
    auto dead = [](const std::unique_ptr<Record>& r) { return r->cancelled || r->finished || r->alive.expired(); };
    // Destroying a frame runs its locals' destructors, which may stop further routines: loop until stable.
    for (;;) {
        auto it = std::find_if(records_.begin(), records_.end(), dead);
        if (it == records_.end()) break;
        std::unique_ptr<Record> rec = std::move(*it);
        records_.erase(it);
        rec->frame.destroy();
    }
}

void RoutineScheduler::ScheduleInvoke(Behaviour& owner, const std::string& method, Micros delay, Micros period) {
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
        return inv->owner == &owner && inv->method == method && !inv->cancelled;
    });
}

void RoutineScheduler::RunDueInvokes() {
    std::vector<PendingInvoke*> due;
    for (auto& inv : invokes_)
        if (!inv->cancelled && Time::frameCount() > inv->afterFrame && Time::NowMicros() >= inv->due)
            due.push_back(inv.get());
    std::sort(due.begin(), due.end(),
              [](auto* a, auto* b) { return a->due != b->due ? a->due < b->due : a->seq < b->seq; });
    for (PendingInvoke* inv : due) {
        if (inv->cancelled) continue;
        auto owner = inv->alive.lock();
        if (!owner) {
            inv->cancelled = true;
            continue;
        }
        if (inv->period > 0) {
            // A repeating invoke fires once per frame at most, however far behind it is.
            while (inv->due <= Time::NowMicros()) inv->due += inv->period;
        } else {
            inv->cancelled = true;
        }
        owner->CallMethod(inv->method);
    }
    std::erase_if(invokes_, [](const auto& inv) { return inv->cancelled; });
}

void RoutineScheduler::ForgetOwner(const Behaviour& owner) {
    StopAll(owner);
    CancelInvoke(owner, nullptr);
}

void RoutineScheduler::Clear() {
    for (auto& r : records_) r->cancelled = true;
    running_ = 0;
    Sweep();
    invokes_.clear();
}

} // namespace plat
