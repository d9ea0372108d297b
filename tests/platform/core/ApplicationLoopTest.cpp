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

// A windowed stand-in whose picture stops changing after two frames.
class StillWindow : public Backend {
  public:
    const char* Name() const override { return "still"; }
    bool Headless() const override { return false; }
    void PollEvents(Engine& engine) override { engine.input().BeginFrame(); }
    void Present(Engine&) override { ++presents; }
    double Now() const override { return now; }
    void Sleep(double seconds) override { sleeps.push_back(seconds); }
    bool Idle() const override { return presents > 2; }
    void WaitForInput(double seconds) override { waits.push_back(seconds); }
    int presents = 0;
    double now = 0.0;
    std::vector<double> sleeps, waits;
};

TEST(ApplicationLoop, AnUnchangingPictureSlowsTheLoopAndWaitsForInputInsteadOfSpinning) {
    Engine engine;
    StillWindow window;
    Application app(engine, window);
    LoopSettings loop;
    loop.maxFrames = 5;
    app.Run(loop);
    EXPECT_EQ(window.sleeps.size(), 2u);  // paced at the target rate while things change
    ASSERT_EQ(window.waits.size(), 3u);
    for (double w : window.waits) EXPECT_DOUBLE_EQ(w, kIdleFrameSeconds);

    // Unpaced, changing frames never sleep; a still picture waits for input all the same.
    Engine unpacedEngine;
    StillWindow unpacedWindow;
    Application unpacedApp(unpacedEngine, unpacedWindow);
    loop.paced = false;
    unpacedApp.Run(loop);
    EXPECT_TRUE(unpacedWindow.sleeps.empty());
    EXPECT_EQ(unpacedWindow.waits.size(), 3u);
}

// A window whose frames take given times to draw; sleeping passes time too.
class TimedWindow : public Backend {
  public:
    explicit TimedWindow(std::vector<double> work) : work(std::move(work)) {}
    const char* Name() const override { return "timed"; }
    bool Headless() const override { return false; }
    void PollEvents(Engine& engine) override { engine.input().BeginFrame(); }
    void Present(Engine&) override {
        now += work[shown.size() % work.size()];
        shown.push_back(now);
    }
    double Now() const override { return now; }
    void Sleep(double seconds) override { now += seconds; }
    std::vector<double> work, shown;
    double now = 0.0;
};

TEST(ApplicationLoop, PacedFramesKeepTheBeatWhenSomeRunLongAndNeverRushAfterAStall) {
    constexpr double kPeriod = 1.0 / 60.0;
    // Every other frame runs past its sixtieth of a second, the ones between well inside it:
    // 60 frames still take a second, not a sixtieth more for each long one.
    {
        Engine engine;
        engine.time().targetFrameRate = 60;
        TimedWindow window({0.019, 0.012});
        Application app(engine, window);
        LoopSettings loop;
        loop.maxFrames = 61;
        app.Run(loop);
        ASSERT_EQ(window.shown.size(), 61u);
        EXPECT_NEAR(window.shown.back() - window.shown.front(), 60 * kPeriod, 0.003);
    }
    // A stall of half a second is not made up by a burst of frames after it.
    {
        Engine engine;
        engine.time().targetFrameRate = 60;
        std::vector<double> work(20, 0.004);
        work[5] = 0.5;
        TimedWindow window(work);
        Application app(engine, window);
        LoopSettings loop;
        loop.maxFrames = 20;
        app.Run(loop);
        for (std::size_t i = 6; i + 1 < window.shown.size(); ++i)
            EXPECT_GE(window.shown[i + 1] - window.shown[i], kPeriod * 0.99) << "frame " << i;
    }
}

}  // namespace
}  // namespace platform
