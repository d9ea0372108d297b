/*
 * Puts the desktop ad and review services over a real UI canvas and checks who gets each press.
 * Input goes in at the engine, passes through the UI system and the overlay layer, and either
 * reaches an open ad or dialog or clicks the game's button. The clicks counter shows which it was.
 */
#include "platform/services/ServiceOverlayLayer.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/DesktopReviewService.h"
#include "platform/services/ReviewManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

using namespace platform;

namespace {

const Vec2 kScreen{1920, 1080};

Vec2 Centre(UIRect r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A game button under the middle of the window, and both desktop services over it.
struct OverlayOverGame : ::testing::Test {
    Engine engine;
    UISystem ui{engine};
    DesktopAdService ads{engine};
    DesktopReviewService review{engine};
    ServiceOverlayLayer layer{engine, ui};
    Button* play = nullptr;
    int clicks = 0;

    // The scene must be loaded before a canvas can be made in it, and the screen size is set
    // before the first step.
    void SetUp() override {
        engine.RegisterScene(0, "UI", [](Scene&) {});
        engine.LoadScene(0);
        SceneObject* canvas = ui::CreateCanvas(*engine.scene(), "Canvas");
        // Centred in 1920 by 1080, the button spans 10 to 1910 across and 40 to 1040 down, so
        // presses near the middle would hit it if the overlay let them through.
        play = ui::CreateButton(canvas, "Play", ui::kCentre, {0, 0}, {1900, 1000}, "Play");
        play->onClick.push_back([this] { ++clicks; });
        engine.input().SetScreenSize(kScreen);
        Step();
    }
    void Step() {
        engine.Frame(1.0 / 60);
        engine.input().BeginFrame();
    }
    // Press and release go into separate frames, so the UI sees them one after the other.
    void Click(Vec2 p) {
        engine.input().PointerPressed(p);
        Step();
        engine.input().PointerReleased(p);
        Step();
    }
    void StepUntil(const std::function<bool()>& pred) {
        for (int i = 0; i < 600 && !pred(); ++i) Step();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(pred());
    }
};

TEST_F(OverlayOverGame, AFullScreenAdTakesEveryPressUntilClosed) {
    const Vec2 middle{960, 540};
    Click(middle);
    EXPECT_EQ(clicks, 1);

    auto ad = ads.CreateInterstitial("inter-unit");
    bool closed = false;
    ad->events.closed = [&] { closed = true; };
    ad->Load({});
    StepUntil([&] { return ad->IsLoaded(); });
    ad->Show();
    Step();
    const std::size_t canvasCommands = ui.drawList().commands.size();
    EXPECT_GT(canvasCommands, 0u);
    Click(middle);
    EXPECT_EQ(clicks, 1);  // the ad covers the button

    // The overlay is drawn last, over the canvas: its backdrop spans the window.
    bool backdropSeen = false;
    // The button is 1900 by 1000, so it cannot be mistaken for the backdrop.
    for (const DrawCommand& c : ui.drawList().commands)
        if (c.rect.w == kScreen.x && c.rect.h == kScreen.y) backdropSeen = true;
    EXPECT_TRUE(backdropSeen);

    Click(Centre(ads.CloseButtonRect(kScreen)));
    EXPECT_TRUE(closed);
    EXPECT_EQ(clicks, 1);  // the release of the closing press does not reach the game
    Click(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(OverlayOverGame, TheRatingDialogIsAnsweredThroughTheUI) {
    ReviewManager manager;
    ReviewInfoOperation request = manager.RequestReviewFlow();
    StepUntil([&] { return request.IsDone(); });
    ReviewLaunchOperation launch = manager.LaunchReviewFlow(request.GetResult());
    StepUntil([&] { return review.dialogOpen(); });
    Click(Centre(review.StarRect(3, kScreen)));
    Click(Centre(review.SubmitRect(kScreen)));
    StepUntil([&] { return launch.IsDone(); });
    EXPECT_EQ(review.lastRating(), 3);
    // The button lies under the dialog, yet neither the star nor Submit reached it.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
