#pragma once
// Runs the routines and the invokes of one scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.hpp"

namespace plat {

class Behaviour;
class Scene;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body up to its first suspension, then keeps it until it ends or is stopped.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    // Marks the routine stopped; a step that is running goes on to its next suspension.
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t liveCount() const;

    void ScheduleInvoke(Behaviour& owner, const std::string& method, Micros delay, Micros period);
    void CancelInvoke(const Behaviour& owner, const std::string* method); // null: every method
    bool IsInvoking(const Behaviour& owner, const std::string& method) const;

    void RunDueRoutines();
    void RunDueInvokes();
    // Frees the frames of routines that ended, in one pass, when no routine step is on the stack.
    void Sweep();
    // Ends everything of a behaviour that is being destroyed, at once and without a search: its
    // routines and invokes count as ended from now on and leave the lists at the next sweep.
    void ForgetOwner(Behaviour& owner);
    void Clear();

private:
    struct Record {
        std::uint64_t id;
        Routine::Handle frame;
        Behaviour* owner;
        std::weak_ptr<Behaviour> alive;
        bool cancelled = false;
        bool finished = false;
    };
    struct PendingInvoke {
        std::uint64_t seq;
        Behaviour* owner;
        std::weak_ptr<Behaviour> alive;
        std::string method;
        Micros due;
        Micros period; // 0: once
        std::int64_t afterFrame;
        bool cancelled = false;
    };
    void Resume(Record& r);
    bool Due(const Record& r) const;
    static bool Ended(const Record& r);
    static bool Ended(const PendingInvoke& inv);

    Scene& scene_;
    std::vector<std::unique_ptr<Record>> records_; // start order
    std::vector<std::unique_ptr<PendingInvoke>> invokes_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    int running_ = 0; // routine steps on the stack
};

} // namespace plat
