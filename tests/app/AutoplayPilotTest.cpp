// The autoplay pilot drives the real title and game scenes through the UI and the joystick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "../game/GameSceneFixture.h"
#include "app/AutoplayPilot.h"
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/input/ActionInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "players/PlayerController.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiIds.h"

namespace football {
namespace {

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
        platform::PreferenceStore::UseMemory();
        RegisterScenes(engine, testing::LoadTeamDatabase("cup.json"));
        engine.LoadScene(kTitleSceneIndex);
    }
    void TearDown() override { platform::PreferenceStore::Reset(); }

    void Frame() {
        engine.input().BeginFrame();
        pilot.Step(engine);
        engine.Frame(kFrame);
    }
    // A friendly with halves a few clock ticks long (the clock is wound on at each kick-off);
    // firstHalf runs once the first half is under way. True once the pilot has finished it.
    template <class Fn>
    bool PlayShortHalves(Fn firstHalf) {
        auto playing = [](int half) {
            return [half] {
                const GameController* g = GameController::instance;
                const MatchController* m = MatchController::instance;
                return g && m && m->PlayingMatch && g->MatchHalf == half;
            };
        };
        if (!RunUntil(playing(1), 2 * 60 * 60)) return false;
        firstHalf();
        GameController::instance->MatchTimer = 30;
        // The pilot presses the second half's button itself.
        if (!RunUntil(playing(2), 60 * 60)) return false;
        GameController::instance->MatchTimer = 30;
        return RunUntil([this] { return pilot.finished(); }, 3 * 60 * 60);
    }
    // Frames until the condition holds; false when maxFrames pass first.
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

TEST_F(AutoplayPilotTest, ClicksFromTheTitleToKickOffWithTwoDrawnTeams) {
    // Title, main menu, mode menu, friendly screen, KICK OFF: well within a minute of clicks.
    ASSERT_TRUE(RunUntil(
        [] { return GameController::instance && GameController::instance->matchInit; }, 60 * 60))
        << "no friendly started";
    const GameController& game = *GameController::instance;
    EXPECT_EQ(game.CurrentMatchType, 0);
    EXPECT_NE(game.CurrentHomeTeamID, game.CurrentAwayTeamID);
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
    ASSERT_TRUE(RunUntil(
        [] { return MatchController::instance && MatchController::instance->PlayingMatch; },
        2 * 60 * 60));
    MatchController& mc = *MatchController::instance;
    const PlayerController* first = mc.SelectedPlayer;
    ASSERT_NE(first, nullptr);
    const platform::Vec3 start = first->object()->position();
    bool userTouched = false, buttonPressed = false, stickUsed = false;
    const auto* stick = platform::VirtualJoystick::Find(MatchController::kJoystickName);
    ASSERT_NE(stick, nullptr);
    for (int i = 0; i < 30 * 60 && mc.PlayingMatch; ++i) {
        Frame();
        if (mc.LastPlayerTouch && mc.LastPlayerTouch->HomePlayer == mc.IsPlayerHome &&
            mc.LastPlayerTouch != mc.HomeTeamPlayers.back())
            userTouched = true;
        buttonPressed = buttonPressed || mc.IsPassPending || mc.IsShootPending || mc.JustTackle ||
                        mc.IsDribbling;
        stickUsed = stickUsed || platform::Length(platform::Vec3(stick->TouchAxes(), 0.0f)) > 0.5f;
    }
    EXPECT_TRUE(stickUsed) << "the joystick was dragged";
    EXPECT_TRUE(buttonPressed) << "an action button was pressed on screen";
    EXPECT_TRUE(userTouched) << "the user's side played the ball";
    EXPECT_GT(platform::Distance(start, first->object()->position()), 1.0f);
    EXPECT_EQ(pilot.failure(), "");
}

// Short halves: the clock is wound on at each kick-off, a goal is put in the first half.
TEST_F(AutoplayPilotTest, PlaysBothHalvesAndReportsTheFinishedMatchWithItsGoal) {
    ASSERT_TRUE(PlayShortHalves([] { MatchController::instance->GoalScored(true); }))
        << pilot.failure();
    EXPECT_TRUE(engine.quitRequested()) << "the pilot ends the run after its matches";
    const GameController& game = *GameController::instance;
    const int home = game.CurrentHomeTeamID, away = game.CurrentAwayTeamID;

    ASSERT_EQ(pilot.matches().size(), 1u);
    const AutoplayMatch& m = pilot.matches()[0];
    EXPECT_EQ(m.homeId, home);
    EXPECT_EQ(m.awayId, away);
    EXPECT_EQ(m.home, game.Team(home)->TeamName);
    EXPECT_EQ(m.away, game.Team(away)->TeamName);
    EXPECT_EQ(m.homeScore, 1);
    EXPECT_EQ(m.awayScore, 0);
    EXPECT_FALSE(m.penalties.has_value());
    EXPECT_EQ(m.halves, 2);
    ASSERT_EQ(m.goals.size(), 1u);
    EXPECT_EQ(m.goals[0].half, 1);
    EXPECT_EQ(m.goals[0].side, "home");
    EXPECT_FALSE(m.goals[0].scorer.empty());
    EXPECT_GT(m.frames, 0);
    // Frames and game time cover the same span at the fixed frame step.
    EXPECT_NEAR(m.gameSeconds, static_cast<double>(m.frames) * kFrame * 0.65, 1.0);
    EXPECT_EQ(game.matchesFinished, 1);
}

TEST_F(AutoplayPilotTest, ResumesAMatchThatPausedItself) {
    ASSERT_TRUE(RunUntil(
        [] { return MatchController::instance && MatchController::instance->PlayingMatch; },
        2 * 60 * 60));
    MatchController& mc = *MatchController::instance;
    // What losing the window's focus does.
    mc.ButtonPauseClick();
    ASSERT_DOUBLE_EQ(engine.time().scale, 0.0);
    ASSERT_TRUE(RunUntil([this] { return engine.time().scale > 0.0; }, 5 * 60))
        << "the pilot never pressed RESUME";
    EXPECT_DOUBLE_EQ(engine.time().scale, MatchController::kPlayTimeScale);
    EXPECT_FALSE(GUIManager::instance->IsPanelActive(uiid::kPause));
    EXPECT_TRUE(mc.PlayingMatch);
}

// A pilot that cannot make progress says why and ends the run, rather than spinning forever.
class StuckPilotTest : public AutoplayPilotTest {
  protected:
    void SetUp() override {
        AutoplayPilotTest::SetUp();
        pilot = AutoplayPilot(1, {5.0, 600});
    }
};

TEST_F(StuckPilotTest, MenusWithNothingToPressEndTheRunWithTheOpenPanels) {
    ASSERT_TRUE(RunUntil(
        [] { return GUIManager::instance && GUIManager::instance->IsPanelActive(uiid::kMainMenu); },
        60 * 60));
    GUIManager::instance->DisableActivePanels();
    GUIManager::instance->EnablePanel(uiid::kMenuBackdrop);
    ASSERT_TRUE(RunUntil([this] { return !pilot.failure().empty(); }, 1000));
    EXPECT_EQ(pilot.failure(), "the menus offered nothing to press (open panels: 1)");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(StuckPilotTest, AMatchPastItsTimeEndsTheRunNamingTheMatch) {
    ASSERT_TRUE(RunUntil([this] { return !pilot.failure().empty(); }, 60 * 60));
    EXPECT_EQ(pilot.failure(), "match 1 did not end within 5 s of game time (half 1)");
    EXPECT_TRUE(pilot.matches().empty());
    EXPECT_FALSE(pilot.finished());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AutoplayPilotTest, PicksTheSpotsOfALevelFriendlysShootOutAndReportsItsScore) {
    ASSERT_TRUE(PlayShortHalves([] {})) << pilot.failure();
    ASSERT_EQ(pilot.matches().size(), 1u);
    const AutoplayMatch& m = pilot.matches()[0];
    EXPECT_EQ(m.homeScore, m.awayScore);
    ASSERT_TRUE(m.penalties.has_value()) << "a level friendly is decided by penalties";
    EXPECT_NE(m.penalties->first, m.penalties->second);
    EXPECT_EQ(m.penalties->first, GameController::instance->HomePenaltyScore);
    EXPECT_EQ(m.penalties->second, GameController::instance->AwayPenaltyScore);
    EXPECT_EQ(m.halves, 2);
    EXPECT_TRUE(m.goals.empty()) << "shoot-out goals are not match goals";
}

}  // namespace
}  // namespace football
