#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace platform {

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
