// The main loop's hook for pilots: once a frame, after the events and before the frame.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

TEST(ApplicationLoop, BeforeFrameSeesTheFramesEventsAndMayQuitBeforeTheFrameRuns) {
    Engine engine;
    HeadlessBackend backend;
    Application app(engine, backend);
    LoopSettings loop;
    std::vector<std::uint64_t> framesSeen;
    loop.beforeFrame = [&](Engine& e) {
        framesSeen.push_back(e.time().frameCount);
        // The backend has begun the frame's input: a press added here lands in this frame.
        EXPECT_FALSE(e.input().PointerDown());
        e.input().PointerPressed({10.0f, 10.0f});
        if (framesSeen.size() == 3) e.Quit();
    };
    EXPECT_EQ(app.Run(loop), 2);
    EXPECT_EQ(framesSeen, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(engine.time().frameCount, 2u) << "the frame after the quit never ran";
}

}  // namespace
}  // namespace platform
