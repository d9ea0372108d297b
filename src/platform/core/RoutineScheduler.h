#pragma once
// Owns every suspended routine and resumes them once per frame, in the order they were started.

#include <cstdint>
#include <string>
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
    RoutineId Start(Routine routine, Component* owner, const std::string& name);
    // Resumes every routine whose wait is over; routines started during the pass wait for the
    // next one.
    void ResumeDue();

    void StopByName(const Component* owner, const std::string& name);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(const Component* owner, const std::string& name) const;

    std::size_t Count() const;  // routines waiting (stopped ones not counted)
    const Time& time() const { return time_; }

  private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        std::string name;
        RoutineId id;
        bool dead;
    };
    bool Due(const Entry& e) const;
    void Resume(Entry& e);  // e may move if the vector grows; see ResumeDue
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine runs: frames are destroyed only outside
};

}  // namespace platform
