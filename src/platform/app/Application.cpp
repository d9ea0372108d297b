#include "platform/app/Application.h"

#include "platform/app/Backend.h"
#include "platform/core/Engine.h"

namespace platform {

void HeadlessBackend::PollEvents(Engine& engine) {
    engine.input().BeginFrame();
}

void HeadlessBackend::Present(Engine& engine) {
    renderer_.Render(engine.scene(), {}, {windowSize_, windowSize_});
}

double Application::NextFrameTime() {
    const int fps = engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : 60;
    if (backend_.Headless()) return 1.0 / fps;
    const double now = backend_.Now();
    const double dt = lastTime_ < 0.0 ? 1.0 / fps : now - lastTime_;
    lastTime_ = now;
    return dt;  // the engine clamps stalls to a third of a second
}

std::int64_t Application::Run(const LoopSettings& settings) {
    std::int64_t frames = 0;
    while (!engine_.quitRequested() && (settings.maxFrames < 0 || frames < settings.maxFrames)) {
        const double frameStart = backend_.Now();
        backend_.PollEvents(engine_);
        if (engine_.quitRequested()) break;
        if (settings.beforeFrame) settings.beforeFrame(engine_);
        if (engine_.quitRequested()) break;
        engine_.Frame(NextFrameTime());
        backend_.Present(engine_);
        if (settings.afterFrame) settings.afterFrame(engine_);
        ++frames;
        if (!backend_.Headless()) {
            const int fps = engine_.time().targetFrameRate;
            if (backend_.Idle()) {
                const double spare = kIdleFrameSeconds - (backend_.Now() - frameStart);
                if (spare > 0.0) backend_.WaitForInput(spare);
            } else if (fps > 0) {
                const double spare = 1.0 / fps - (backend_.Now() - frameStart);
                if (spare > 0.0) backend_.Sleep(spare);
            }
        }
    }
    return frames;
}

}  // namespace platform
