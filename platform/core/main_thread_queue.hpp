#pragma once
// Hands work from other threads (network workers, an ad network's callbacks) to the frame loop.
// Any thread may Post; the scene drains the queue once per frame, at the start of its step (see
// scene.hpp), running the work in post order on the main thread. Work posted while a drain runs
// waits for the next frame, so a handler that posts again cannot hold a frame forever.
//
// Workers keep the queue by shared_ptr, so a worker that finishes after its scene has gone posts
// into a closed queue: the work is dropped (destroyed on the posting thread), never run.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // False (and the work dropped) once the queue is closed.
    bool Post(Work work);
    // Runs what was posted before the call, in order; an exception is logged and the rest runs.
    void Drain();
    // Drops what is waiting and refuses further posts (the scene is going).
    void Close();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Work> waiting_;
    bool closed_ = false;
};

} // namespace plat
