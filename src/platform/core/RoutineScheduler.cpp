#include "platform/core/RoutineScheduler.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner, const std::string& name) {
    if (!routine.Valid()) return 0;
    Routine::Handle h = routine.Release();
    h.promise().scheduler = this;
    const RoutineId id = nextId_++;
    entries_.push_back(Entry{h, owner, name, id, false});
    // Resume by id, not by reference: the first segment may start more routines.
    ++depth_;
    h.resume();
    --depth_;
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    const bool finished = h.done();
    std::exception_ptr error = h.promise().error;
    if (finished && it != entries_.end()) it->dead = true;
    const bool stopped = it == entries_.end() || it->dead;
    if (depth_ == 0) Compact();
    if (error) std::rethrow_exception(error);
    return stopped ? 0 : id;
}

bool RoutineScheduler::Due(const Entry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    if (time_.frameCount <= w.suspendFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            return time_.time + Time::kEpsilon >= w.wakeTime;
        case RoutineWait::Kind::Until:
            return !w.until || w.until();
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || !Due(entries_[i])) continue;
        Routine::Handle h = entries_[i].handle;
        ++depth_;
        h.resume();
        --depth_;
        // entries_ may have grown (and moved) while the routine ran.
        if (h.done()) entries_[i].dead = true;
        if (auto error = h.promise().error) {
            entries_[i].dead = true;
            h.promise().error = nullptr;
            if (depth_ == 0) Compact();
            std::rethrow_exception(error);
        }
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::vector<Routine::Handle> doomed;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return !e.dead; });
    for (auto it = keep; it != entries_.end(); ++it) doomed.push_back(it->handle);
    entries_.erase(keep, entries_.end());
    // Destroying a frame runs the destructors of its locals; they must not see a half-erased list.
    for (auto h : doomed) h.destroy();
}

void RoutineScheduler::StopByName(const Component* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.owner == owner && !e.name.empty() && e.name == name) e.dead = true;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.dead = true;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& e : entries_) e.dead = true;
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const {
    for (const auto& e : entries_)
        if (!e.dead && e.owner == owner && e.name == name) return true;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e.dead) ++n;
    return n;
}

}  // namespace platform
