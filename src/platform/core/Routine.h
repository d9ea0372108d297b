#pragma once
// Timed routines: C++20 coroutines that wait in scaled game time or for the next frame.
//
//   Routine GoalScoredRoutine() {
//       co_await WaitSeconds(2.0);   // game time: stands still while the time scale is 0
//       co_await NextFrame();        // the next frame, whatever the time scale
//   }
//
// A Routine is a move-only handle; only the scheduler resumes it. Write routines as member
// functions or free functions taking their values as parameters: a capturing lambda coroutine
// dangles once the lambda object dies.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/core/Coroutine.h"

namespace platform {

class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until };
    Kind kind = Kind::None;
    std::uint64_t suspendFrame = 0;  // frame in which the routine suspended
    double wakeTime = 0.0;           // game time at which a Seconds wait ends
    std::function<bool()> until;     // an Until wait ends when this returns true
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Starts suspended: the scheduler runs the first segment when the routine is started.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool kept by size: the footballers' timers start a fresh routine
        // every few frames each, and the heap's round trip was a visible share of a frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over (to the scheduler); this handle becomes empty.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaiters. Each records its wait in the promise; the scheduler decides when to resume.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame (from the next frame on) until it returns true.
// g++ 12 destroys the captures of a lambda written inside a co_await expression twice, so a
// predicate capturing a shared_ptr, string or function by value must be named first:
//   auto done = [op] { return op.IsDone(); };   co_await WaitUntil(done);
// Captures of pointers, references and plain numbers are safe inline.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
