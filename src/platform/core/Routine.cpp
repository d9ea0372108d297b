#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace platform {

namespace {

// Frames in steps of 64 bytes up to 2 KiB each have a free list; bigger ones use the heap. The
// lists only grow to the most frames of a size alive at once. One thread runs routines. Under
// AddressSanitizer every frame goes to the heap, so a frame used after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define FOOTBALL_ROUTINE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOOTBALL_ROUTINE_POOL 0
#endif
#endif
#ifndef FOOTBALL_ROUTINE_POOL
#define FOOTBALL_ROUTINE_POOL 1
#endif

constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kPooledClasses = 32;

struct FreeFrame {
    FreeFrame* next;
};

FreeFrame* g_freeFrames[kPooledClasses] = {};

std::size_t FrameClass(std::size_t size) {
    return (size + kFrameStep - 1) / kFrameStep - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (!FOOTBALL_ROUTINE_POOL || c >= kPooledClasses) return ::operator new(size);
    if (FreeFrame* f = g_freeFrames[c]) {
        g_freeFrames[c] = f->next;
        return f;
    }
    return ::operator new((c + 1) * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (!FOOTBALL_ROUTINE_POOL || c >= kPooledClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_freeFrames[c];
    g_freeFrames[c] = f;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait.kind = RoutineWait::Kind::Seconds;
    p.wait.suspendFrame = p.scheduler->time().frameCount;
    p.wait.wakeTime = p.scheduler->time().time + seconds;
    p.wait.until = nullptr;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait.kind = RoutineWait::Kind::Frame;
    p.wait.suspendFrame = p.scheduler->time().frameCount;
    p.wait.until = nullptr;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait.kind = RoutineWait::Kind::Until;
    p.wait.suspendFrame = p.scheduler->time().frameCount;
    p.wait.until = predicate;
}

}  // namespace platform
