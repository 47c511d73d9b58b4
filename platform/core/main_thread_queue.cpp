/*
 * Collects callables under a mutex and runs them in batches outside it. Closing is final: nothing
 * reopens the queue.
 */
#include "platform/core/main_thread_queue.hpp"

#include <exception>

#include "platform/core/log.hpp"

namespace plat {

bool MainThreadQueue::Post(Work work) {
    std::unique_lock lock(mutex_);
    if (closed_) {
        lock.unlock();
        work = nullptr; // whatever it holds is released outside the lock
        return false;
    }
    waiting_.push_back(std::move(work));
    return true;
}

void MainThreadQueue::Drain() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch and releasing the lock before running it lets work call Post
        // without deadlocking.
        batch.swap(waiting_);
    }
    for (auto& work : batch) {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Log::Error("work handed to the frame loop: ", e.what());
        } catch (...) {
            Log::Error("work handed to the frame loop: unknown exception");
        }
    }
}

void MainThreadQueue::Close() {
    // Declared before the lock, so it is destroyed after the unlock and destructors of dropped
    // work may use the queue.
    std::vector<Work> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(waiting_);
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

} // namespace plat
