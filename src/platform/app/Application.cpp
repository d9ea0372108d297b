#include "platform/app/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/Backend.h"
#include "platform/core/Engine.h"

#ifdef __EMSCRIPTEN__
EM_JS(void, TellPageGameEnded, (int code), {
    if (Module.onGameEnd) Module.onGameEnd(code);
});
#endif

namespace platform {

void HeadlessBackend::PollEvents(Engine& engine) {
    engine.input().BeginFrame();
}

void HeadlessBackend::Present(Engine& engine) {
    renderer_.Render(engine.scene(), {}, {windowSize_, windowSize_});
}

double Application::NextFrameTime() {
    const int fps = engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : 60;
    if (backend_.Headless() || settings_.fixedStep || settings_.fastForward) return 1.0 / fps;
    const double now = backend_.Now();
    const double dt = lastTime_ < 0.0 ? 1.0 / fps : now - lastTime_;
    lastTime_ = now;
    return dt;  // the engine clamps stalls to a third of a second
}

bool Application::Step() {
    // Wall time given to frames between two pictures when fast-forwarding.
    constexpr double kFastForwardBudget = 0.05;
    const double frameStart = backend_.Now();
    for (;;) {
        if (engine_.quitRequested()) return false;
        if (settings_.maxFrames >= 0 && frames_ >= settings_.maxFrames) return false;
        backend_.PollEvents(engine_);
        if (engine_.quitRequested()) return false;
        if (settings_.beforeFrame) settings_.beforeFrame(engine_);
        if (engine_.quitRequested()) return false;
        engine_.Frame(NextFrameTime());
        ++frames_;
        const bool more = settings_.fastForward && !backend_.Headless() &&
                          !engine_.quitRequested() &&
                          (settings_.maxFrames < 0 || frames_ < settings_.maxFrames) &&
                          backend_.Now() - frameStart < kFastForwardBudget;
        if (!more) break;
        if (settings_.afterFrame) settings_.afterFrame(engine_);
    }
    backend_.Present(engine_);
    if (settings_.afterPicture) settings_.afterPicture(engine_);
    if (settings_.afterFrame) settings_.afterFrame(engine_);
#ifndef __EMSCRIPTEN__
    // The browser paces its animation frames itself; a wait here would only block the page.
    if (!backend_.Headless() && !settings_.fastForward) {
        const int fps = engine_.time().targetFrameRate;
        if (backend_.Idle()) {
            nextDue_ = -1.0;
            const double spare = kIdleFrameSeconds - (backend_.Now() - frameStart);
            if (spare > 0.0) backend_.WaitForInput(spare);
        } else if (fps > 0 && settings_.paced) {
            // Frames are due on a steady beat rather than a period after each one began: a
            // frame that runs long (the first after a sleep often does, its cores gone cold)
            // is made up by a shorter wait after the next, so the rate holds while the machine
            // has the headroom. After a stall the beat starts afresh instead of rushing.
            const double period = 1.0 / fps;
            const double now = backend_.Now();
            nextDue_ = nextDue_ < 0.0 ? frameStart + period : nextDue_ + period;
            if (nextDue_ < now - period) nextDue_ = now;
            if (nextDue_ > now) backend_.Sleep(nextDue_ - now);
        }
    }
#endif
    return true;
}

void Application::Finish() {
    const int code = settings_.onEnd ? settings_.onEnd(frames_) : 0;
#ifdef __EMSCRIPTEN__
    // The page hears the end (an autoplay run's report is written by then).
    TellPageGameEnded(code);
#else
    (void)code;
#endif
}

std::int64_t Application::Run(const LoopSettings& settings) {
    settings_ = settings;
    frames_ = 0;
#ifdef __EMSCRIPTEN__
    // Never returns: the stack of the caller stays as it is while the page calls the loop.
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* app = static_cast<Application*>(self);
            if (app->Step()) return;
            emscripten_cancel_main_loop();
            app->Finish();
        },
        this, 0, 1);
#else
    while (Step()) {
    }
    Finish();
#endif
    return frames_;
}

}  // namespace platform
