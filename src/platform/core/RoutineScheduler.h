#pragma once
// Owns every suspended routine and resumes them once per frame, in the order they were started.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
using RoutineId = std::uint64_t;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment now; keeps the routine if it suspended. Returns 0 if it finished.
    // name is null for a routine started directly, else an interned name (InternName).
    RoutineId Start(Routine routine, Component* owner, const std::string* name);
    // Resumes every routine whose wait is over; routines started during the pass wait for the
    // next one.
    void ResumeDue();

    void StopByName(const Component* owner, std::string_view name);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(const Component* owner, std::string_view name) const;

    // One copy of each routine name for the whole run; entries keep the pointer, so starting a
    // named routine copies no string.
    static const std::string* InternName(std::string_view name);

    std::size_t Count() const;  // routines waiting (stopped ones not counted)
    const Time& time() const { return time_; }

  private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        const std::string* name;  // interned; null when started directly
        RoutineId id;
        bool dead;
    };
    bool Due(const Entry& e) const;
    // Marks an entry dead; its frame is destroyed by the next Compact outside every routine.
    void Kill(Entry& e) {
        if (e.dead) return;
        e.dead = true;
        doomed_.push_back({e.id, e.handle});
        ++deadEntries_;
    }
    // Destroys the frames of dead entries at once; the entries themselves are dropped from the
    // list now and then, as they pile up, since the footballers stop and start routines many
    // times a frame and each removal moved the whole list.
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;  // in start order, so in id order
    struct Doomed {
        RoutineId id;
        Routine::Handle handle;
    };
    std::vector<Doomed> doomed_;   // frames to destroy, in the order they died
    std::size_t deadEntries_ = 0;  // dead entries still in the list
    RoutineId nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine runs: frames are destroyed only outside
};

}  // namespace platform
