#pragma once
// What the loop needs of a platform: events in, a picture out, a clock. The desktop backend
// (SDL window and GL renderer) and the headless backend fill this one interface.

#include <string>

namespace platform {

class Engine;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    // True when frames advance by exactly one frame of the target rate, not by the wall clock.
    virtual bool Headless() const = 0;
    // Feeds the frame's events into engine.input(); may ask the engine to quit.
    virtual void PollEvents(Engine& engine) = 0;
    // Draws the engine's scene after the frame.
    virtual void Present(Engine& engine) = 0;
    // Seconds of real time since some fixed point (monotonic).
    virtual double Now() const = 0;
    // Waits out the rest of a frame when the display does not pace the loop.
    virtual void Sleep(double /*seconds*/) {}
};

// No window, no GL: real time advances by exactly one frame of the target rate per frame.
class HeadlessBackend : public Backend {
  public:
    const char* Name() const override { return "headless"; }
    bool Headless() const override { return true; }
    void PollEvents(Engine& engine) override;
    void Present(Engine&) override {}
    double Now() const override { return 0.0; }
};

}  // namespace platform
