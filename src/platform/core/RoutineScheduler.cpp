#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

const std::string* RoutineScheduler::InternName(std::string_view name) {
    // Node-based: a name's address never changes once it is in.
    static std::unordered_set<std::string> names;
    return &*names.emplace(name).first;
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner, const std::string* name) {
    if (!routine.Valid()) return 0;
    Routine::Handle h = routine.Release();
    h.promise().scheduler = this;
    const RoutineId id = nextId_++;
    // Entries are only removed outside every routine (depth 0), so this one keeps its index
    // while its first segment runs, though that segment may start more routines.
    const std::size_t index = entries_.size();
    entries_.push_back(Entry{h, owner, name, id, false});
    ++depth_;
    h.resume();
    --depth_;
    Entry& e = entries_[index];
    std::exception_ptr error = h.promise().error;
    if (h.done()) Kill(e);
    const bool stopped = e.dead;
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
        if (h.done()) Kill(entries_[i]);
        if (auto error = h.promise().error) {
            Kill(entries_[i]);
            h.promise().error = nullptr;
            if (depth_ == 0) Compact();
            std::rethrow_exception(error);
        }
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!doomed_.empty()) {
        std::vector<Doomed> doomed;
        doomed.swap(doomed_);
        // In list order, as when the entries were erased first and their frames destroyed after.
        std::sort(doomed.begin(), doomed.end(),
                  [](const Doomed& a, const Doomed& b) { return a.id < b.id; });
        // Destroying a frame runs the destructors of its locals; they may stop routines
        // themselves, which compacts again with a list of its own.
        for (Doomed& d : doomed) d.handle.destroy();
        doomed.clear();
        if (doomed_.empty()) doomed_.swap(doomed);  // keeps the capacity
    }
    if (deadEntries_ < 16 || deadEntries_ * 4 < entries_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead) entries_[kept++] = entries_[i];
    entries_.resize(kept);
    deadEntries_ = 0;
}

void RoutineScheduler::StopByName(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name && *e.name == name) Kill(e);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) Kill(e);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& e : entries_) Kill(e);
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
    for (const auto& e : entries_)
        if (!e.dead && e.owner == owner &&
            (e.name ? std::string_view(*e.name) : std::string_view()) == name)
            return true;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e.dead) ++n;
    return n;
}

}  // namespace platform
