// The autoplay pilot drives the real title and game scenes through the UI and the joystick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "GameSceneFixture.h"
#include "content/TitleScene.h"
#include "content/UiIds.h"
#include "game/AutoplayPilot.h"
#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/input/ActionInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"

namespace football {
namespace {

// With this step 60 * 60 frames are one minute of engine time, which is how the frame limits below
// are written.
constexpr double kFrame = 1.0 / 60.0;

// The modules main runs, in main's order, with the pilot stepping before each frame as the loop
// has it.
class AutoplayPilotTest : public ::testing::Test {
  protected:
    platform::Engine engine{3};
    platform::TweenSystem tweens{engine};
    platform::ActionInput actions{engine};
    platform::UISystem ui{engine};
    platform::PhysicsWorld physics{engine};
    AutoplayPilot pilot{1};

    void SetUp() override {
        // The store is switched before any scene is loaded, so a scene's first access already
        // meets the memory store. Scenes are registered before the title is loaded by its index.
        platform::PreferenceStore::UseMemory();
        RegisterScenes(engine, testing::LoadTeamDatabase("cup.json"));
        engine.LoadScene(kTitleSceneIndex);
    }
    // The store choice is static and would otherwise outlast this fixture into the next test.
    void TearDown() override { platform::PreferenceStore::Reset(); }

    void Frame() {
        // The pilot steps between BeginFrame and Frame, so its input belongs to the frame about to
        // run.
        engine.input().BeginFrame();
        pilot.Step(engine);
        engine.Frame(kFrame);
    }
    // Frames until the condition holds; false when maxFrames pass first.
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // Testing before each frame means a condition that already holds costs no frame. The
            // test after the loop still sees what the last frame did.
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

// The controller's instance is tested for null before use because the run begins in the title
// scene.
TEST_F(AutoplayPilotTest, ClicksFromTheTitleToKickOffWithTwoDrawnTeams) {
    // Title, main menu, mode menu, friendly screen, KICK OFF: well within a minute of clicks.
    ASSERT_TRUE(RunUntil(
        [] { return GameController::instance && GameController::instance->matchInit; }, 60 * 60))
        << "no friendly started";
    const GameController& game = *GameController::instance;
    EXPECT_EQ(game.CurrentMatchType, 0);
    EXPECT_NE(game.CurrentHomeTeamID, game.CurrentAwayTeamID);
    // The friendly must be played by the very teams picked on the quick match screen.
    EXPECT_EQ(game.CurrentHomeTeamID, game.QuickMatchHomeTeamID);
    EXPECT_EQ(game.CurrentAwayTeamID, game.QuickMatchAwayTeamID);
    for (int id : {game.CurrentHomeTeamID, game.CurrentAwayTeamID}) {
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 32);
    }
    // The intro runs to the kick-off, where the pilot takes over.
    ASSERT_TRUE(RunUntil(
        [] { return MatchController::instance && MatchController::instance->PlayingMatch; },
        60 * 60));
    EXPECT_TRUE(pilot.matches().empty());
    EXPECT_EQ(pilot.failure(), "");
}

TEST_F(AutoplayPilotTest, PlaysTheUsersSideThroughTheJoystickAndTheButtons) {
    // Two minutes, because this one wait covers both the menus and the intro, which the test above
    // allows a minute each.
    ASSERT_TRUE(RunUntil(
        [] { return MatchController::instance && MatchController::instance->PlayingMatch; },
        2 * 60 * 60));
    MatchController& mc = *MatchController::instance;
    // Kept for the whole run, so the distance at the end is measured on this same player even if
    // the selection moves on.
    const PlayerController* first = mc.SelectedPlayer;
    ASSERT_NE(first, nullptr);
    const platform::Vec3 start = first->object()->position();
    bool userTouched = false, buttonPressed = false, stickUsed = false;
    const auto* stick = platform::VirtualJoystick::Find(MatchController::kJoystickName);
    ASSERT_NE(stick, nullptr);
    // At most 30 seconds of play, ending sooner if play stops. The three flags are gathered frame
    // by frame, since a touch, a pending action or a stick position may be gone by the end.
    for (int i = 0; i < 30 * 60 && mc.PlayingMatch; ++i) {
        Frame();
        // A touch counts when the toucher is on the user's side, whichever side that is, but the
        // last entry of HomeTeamPlayers is left out.
        if (mc.LastPlayerTouch && mc.LastPlayerTouch->HomePlayer == mc.IsPlayerHome &&
            mc.LastPlayerTouch != mc.HomeTeamPlayers.back())
            userTouched = true;
        buttonPressed = buttonPressed || mc.IsPassPending || mc.IsShootPending || mc.JustTackle ||
                        mc.IsDribbling;
        // The zero third component only makes a Vec3 of the two axes for Length. A drag must pass
        // half a unit to count.
        stickUsed = stickUsed || platform::Length(platform::Vec3(stick->TouchAxes(), 0.0f)) > 0.5f;
    }
    EXPECT_TRUE(stickUsed) << "the joystick was dragged";
    EXPECT_TRUE(buttonPressed) << "an action button was pressed on screen";
    EXPECT_TRUE(userTouched) << "the user's side played the ball";
    EXPECT_GT(platform::Distance(start, first->object()->position()), 1.0f);
    EXPECT_EQ(pilot.failure(), "");
}

}  // namespace
}  // namespace football
