#pragma once
// Routines: C++20 coroutines started on a behaviour, resumed by the scene's frame loop.
//
//   Routine Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); }
//   StartCoroutine(Blink());
//
// Rules for g++ 12: make routines member functions or free functions taking parameters by value;
// never write a capturing lambda as a routine, and never co_await inside an expression that also
// builds a capturing lambda (build the predicate first, then co_await WaitUntil(pred)).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/time.hpp"

namespace plat {

// When a suspended routine may go on.
struct WakeCondition {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, Predicate };
    Kind kind = Kind::NextFrame;
    Micros at = 0;                  // for the two time kinds
    std::int64_t afterFrame = 0;    // never resumes in this frame or earlier
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WakeCondition wake;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WakeAwaiter {
    WakeCondition wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wake = std::move(wake); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the first frame at which at least `seconds` of scaled time have passed; <= 0 means next frame.
detail::WakeAwaiter Wait(float seconds);
// The same in unscaled time (goes on while the time scale is 0).
detail::WakeAwaiter WaitRealtime(float seconds);
detail::WakeAwaiter NextFrame();
// Checked once per frame in the routine phase, from the next frame on.
detail::WakeAwaiter WaitUntil(std::function<bool()> predicate);

} // namespace plat
