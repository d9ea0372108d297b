/*
 * Checks the averages, worst frame and draw commands of the frame statistics overlay, and that an
 * Application on the headless backend passes each frame to its null renderer.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/core/Engine.h"
#include "platform/render/FrameStatsOverlay.h"

using namespace platform;

namespace {

TEST(FrameStatsOverlayTest, AveragesTheRecentFramesAndDrawsOnlyWhenShown) {
    FrameStatsOverlay o;
    EXPECT_EQ(o.Fps(), 0.0);  // no frames yet: no division by zero
    EXPECT_TRUE(o.Build({1280, 720}).commands.empty());
    for (int i = 0; i < FrameStatsOverlay::kWindow; ++i) o.AddFrame(0.050, 0.010);  // old, slow
    // A full window of fast frames must push out every slow one; a single 0.050 s frame left
    // behind would pull the average below 60.
    for (int i = 0; i < FrameStatsOverlay::kWindow; ++i) o.AddFrame(1.0 / 60.0, 0.004);
    EXPECT_NEAR(o.Fps(), 60.0, 1e-6);
    EXPECT_NEAR(o.AverageCpuSeconds(), 0.004, 1e-12);
    o.AddFrame(0.040, 0.004);  // one hitch shows as the worst frame
    // The worst frame is the new hitch and not 0.050, because the old slow frames have left the
    // window.
    EXPECT_NEAR(o.WorstFrameSeconds(), 0.040, 1e-12);
    o.Toggle();
    o.SetRenderCounts(412, 3'520'000);
    const DrawList& list = o.Build({1280, 720});
    ASSERT_EQ(list.commands.size(), 3u);
    // Fragments are shown in millions: 3,520,000 becomes 3.52 M.
    EXPECT_EQ(list.commands[2].text, "draws 412  fragments 3.52 M");
    o.SetRenderCounts(7, -1);  // a driver without pipeline statistics
    EXPECT_EQ(o.RenderText(), "draws 7  fragments n/a");
    EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_NE(list.commands[1].text.find("fps"), std::string::npos);
    // Frame times are shown in milliseconds, so 0.040 s reads as 40.0.
    EXPECT_NE(list.commands[1].text.find("worst 40.0"), std::string::npos) << list.commands[1].text;
    o.Toggle();
    EXPECT_TRUE(o.Build({1280, 720}).commands.empty());
}

TEST(HeadlessBackendTest, EveryFrameGoesToTheNullRendererAndNoPictureExists) {
    Engine engine;
    engine.RegisterScene(0, "S", [](Scene&) {});
    engine.LoadScene(0);
    HeadlessBackend backend;
    Application app(engine, backend);
    LoopSettings loop;
    // Ends the loop after five frames; Run returns the number it ran.
    loop.maxFrames = 5;
    EXPECT_EQ(app.Run(loop), 5);
    auto* null = dynamic_cast<NullRenderer*>(backend.renderer());
    // The cast gives null if the backend holds another kind of renderer, so this must pass before
    // null is used.
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->frames(), 5);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    EXPECT_FALSE(null->ReadPixels(px, w, h));
}

}  // namespace
