#pragma once
// The main loop: events, one engine frame, the picture, pacing. Reads like
//   while (running) { poll events; update the frame; draw; wait for the next frame }

#include <cstdint>
#include <functional>

namespace platform {

class Engine;
class Backend;

struct LoopSettings {
    std::int64_t maxFrames = -1;  // stop after this many frames; -1 runs until quit
    // Runs after the frame's events are in and before the frame: a pilot adds its own input here.
    std::function<void(Engine&)> beforeFrame;
    // Runs after the frame's picture is presented (frame logs for the benchmarks).
    std::function<void(Engine&)> afterFrame;
};

class Application {
  public:
    Application(Engine& engine, Backend& backend) : engine_(engine), backend_(backend) {}
    // Runs frames until the engine is asked to quit or maxFrames have run; returns the count.
    std::int64_t Run(const LoopSettings& settings);
    // The real time that the next frame will be given, measured or fixed.
    double NextFrameTime();

  private:
    Engine& engine_;
    Backend& backend_;
    double lastTime_ = -1.0;
};

}  // namespace platform
