/*
 * Holds calls with an absolute due time until a tick passes it, then posts them to the engine's
 * main-thread queue.
 */
#include "platform/services/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void DelayedCalls::After(double seconds, std::function<void()> fn) {
    // A negative delay counts as zero, so the call falls due at the next tick.
    calls_.push_back({engine_.time().realTime + std::max(0.0, seconds), ++seq_, std::move(fn)});
}

void DelayedCalls::Tick() {
    const double now = engine_.time().realTime + Time::kEpsilon;
    const auto isDue = [now](const Call& c) { return c.due <= now; };
    if (std::none_of(calls_.begin(), calls_.end(), isDue)) return;  // most frames
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                       [now](const Call& c) { return c.due > now; });
    std::move(split, calls_.end(), std::back_inserter(due));
    calls_.erase(split, calls_.end());
    // Two calls due at 5.0 with seq 1 and 2 are posted in that order.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (Call& c : due) engine_.PostToMainThread(std::move(c.fn));
}

}  // namespace platform
