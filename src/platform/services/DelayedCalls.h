#pragma once
// Calls due after some seconds of real time, handed to the main-thread queue when due. The
// desktop services use it to answer "later", like the real services do; in a headless run
// real time advances by exactly one frame per frame, so the answers land on fixed frames.

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Engine;

class DelayedCalls {
  public:
    explicit DelayedCalls(Engine& engine) : engine_(engine) {}

    // fn reaches the main-thread queue in the first Tick at least seconds from now.
    void After(double seconds, std::function<void()> fn);
    // Once a frame: posts every due call, in the order they fall due (ties in order made).
    void Tick();
    std::size_t pending() const { return calls_.size(); }

  private:
    struct Call {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    Engine& engine_;
    std::vector<Call> calls_;
    std::uint64_t seq_ = 0;
};

}  // namespace platform
