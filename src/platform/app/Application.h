#pragma once
// The main loop: events, one engine frame, the picture, pacing. Reads like
//   while (running) { poll events; update the frame; draw; wait for the next frame }
// In the browser the page owns the loop: each frame is one callback of its animation frames,
// so Run hands the loop over and never returns; whatever follows the loop goes in `onEnd`.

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
    // Runs right after each picture is presented (when fast-forwarding, afterFrame also runs
    // for the frames that are not shown).
    std::function<void(Engine&)> afterPicture;
    // Every frame gets exactly one frame of the target rate, as when headless, even when a
    // window shows it: a run with a window is then the same as one without.
    bool fixedStep = false;
    // Fixed steps, and as many frames as fit in about 50 ms run before each picture (which
    // shows the last), so a watched autoplay run goes at the machine's pace.
    bool fastForward = false;
    // A window's frames wait out the rest of their time at the target rate; off, they come as
    // fast as they are drawn (a benchmark's measure of what the machine could show). A picture
    // that does not change still waits for input either way.
    bool paced = true;
    // Runs once when the loop ends, with the number of frames run; its value is the process's
    // exit code where the loop cannot return one (the browser).
    std::function<int(std::int64_t frames)> onEnd;
};

class Application {
  public:
    Application(Engine& engine, Backend& backend) : engine_(engine), backend_(backend) {}
    // Runs frames until the engine is asked to quit or maxFrames have run, then `onEnd`;
    // returns the count. In the browser it never returns: the page exits after onEnd.
    std::int64_t Run(const LoopSettings& settings);
    // The real time that the next frame will be given, measured or fixed.
    double NextFrameTime();
    // One turn of the loop; false once the loop is over (quit asked or the frames are done).
    bool Step();

  private:
    void Finish();

    Engine& engine_;
    Backend& backend_;
    LoopSettings settings_;
    std::int64_t frames_ = 0;
    double lastTime_ = -1.0;
#ifndef __EMSCRIPTEN__
    // When the next paced frame is due; negative: none yet (the first, or after a still picture).
    // The browser paces its animation frames itself.
    double nextDue_ = -1.0;
#endif
};

}  // namespace platform
