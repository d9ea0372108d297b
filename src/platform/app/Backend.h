#pragma once
// What the loop needs of a platform: events in, a picture out, a clock. The desktop backend
// (SDL window and GL renderer) and the headless backend fill this one interface.

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

class Engine;

// Frame interval while nothing on screen changes (a menu left alone).
inline constexpr double kIdleFrameSeconds = 0.1;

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
    // True when the last frame changed nothing on screen and nothing was drawn; the loop then
    // paces frames down (kIdleFrameSeconds) and waits for input instead of spinning.
    virtual bool Idle() const { return false; }
    // Waits up to seconds, returning early when input arrives.
    virtual void WaitForInput(double seconds) { Sleep(seconds); }
    // Size of the window in the UI's units (window points; the picture may have more pixels).
    virtual Vec2 WindowSize() const { return {1280.0f, 720.0f}; }
    // The renderer drawing the frames (the null renderer when headless); null for none.
    virtual Renderer* renderer() { return nullptr; }
    // Opens a link outside the game where the platform can (a new tab in the browser); empty
    // where it cannot, and the engine only logs the link.
    virtual std::function<void(const std::string&)> UrlOpener() { return {}; }
};

// No window, no GL: real time advances by exactly one frame of the target rate per frame.
class HeadlessBackend : public Backend {
  public:
    const char* Name() const override { return "headless"; }
    bool Headless() const override { return true; }
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    double Now() const override { return 0.0; }
    // The size UI layout and hit tests assume; nothing is shown.
    Vec2 WindowSize() const override { return windowSize_; }
    void SetWindowSize(Vec2 size) { windowSize_ = size; }
    Renderer* renderer() override { return &renderer_; }

  private:
    Vec2 windowSize_{1280.0f, 720.0f};
    NullRenderer renderer_;
};

}  // namespace platform
