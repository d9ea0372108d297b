/*
 * Presses the match controller's buttons, by direct call or through keys and pad, and checks the
 * resulting flags, selected footballer and time scale. Set-up puts the user on the home side and
 * starts play. The same button does different things with and without the ball, so tests first
 * choose who has it: shoot becomes tackle, pass becomes change of footballer. Cool-downs and
 * pending presses end with game time and are checked on both sides of their limit. Key and pad
 * changes take effect only when a frame runs.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "platform/ui/Text.h"
#include "ui/GUIManager.h"

namespace football {
namespace {

using platform::Vec3;

class MatchControls : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        mc->IsPlayerHome = true;
        mc->RunMatch();
    }
    // This and Attacking() are seen from the home side, so they mean what they say only while
    // IsPlayerHome is true.
    void Defending() { mc->IsHomeBall = false; }
    void Attacking() { mc->IsHomeBall = true; }
};

TEST_F(MatchControls, ShootWhileDefendingIsATackleWithItsCooldown) {
    Defending();
    // The footballer is remembered so that the later checks look at the one who lunged, even if
    // the selection moves on.
    PlayerController* selected = mc->SelectedPlayer;
    ASSERT_NE(selected, nullptr);
    mc->ButtonShootClick();
    EXPECT_FALSE(mc->IsShootPending);
    EXPECT_TRUE(mc->JustTackle);
    EXPECT_TRUE(selected->Tackling) << "the lunge starts at once";

    // After one second the lunge is over but its cool-down is not, so the next press must not
    // start another.
    Seconds(1.0);
    EXPECT_FALSE(selected->Tackling);
    mc->ButtonShootClick();  // inside the cool-down: nothing
    EXPECT_FALSE(selected->Tackling);

    Seconds(2.4);  // 3.4 s after the first press
    EXPECT_TRUE(mc->JustTackle);
    // 3.4 + 0.15 = 3.55 s after the first press. The cool-down ends between the two checks, which
    // also shows that the ignored press at 1.0 s did not restart it.
    Seconds(0.15);
    EXPECT_FALSE(mc->JustTackle);
}

TEST_F(MatchControls, TackleWhileBallOutOrHeldStartsOnlyTheCooldown) {
    struct Case {
        bool ballExit, goalkeeperBall;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.ballExit ? "ball out of play" : "goalkeeper holds the ball");
        // Both rounds share one controller. A tackle press during a cool-down does nothing, so the
        // flag is cleared and the routine that would reset it is stopped before the next case.
        mc->JustTackle = false;
        mc->StopRoutine("ResetTackleButton");
        mc->IsBallExit = c.ballExit;
        mc->IsGoalkeeperBall = c.goalkeeperBall;
        mc->ButtonTackleClick();
        // The press still costs the cool-down although no lunge begins.
        EXPECT_TRUE(mc->JustTackle);
        EXPECT_FALSE(mc->SelectedPlayer->Tackling);
    }
}

TEST_F(MatchControls, PassWhileDefendingSwitchesFootballerAndEndsTheCooldown) {
    Defending();
    ParkEveryone();
    // Carrier deep in the home half; two home footballers goal-side of him.
    mc->LastPlayerTouch = Away(9);
    // No frame runs in this test, so the distances that the choice depends on are given by hand.
    // At 10 and 12 both home footballers are nearer to their goal than the carrier at 20.
    Away(9)->DistanceFromGoal = 20.0f;
    SetBall(Vec3(-30, 0.5f, 0));
    Place(Home(6), Vec3(-33, 1, 0));
    Home(6)->DistanceFromDefenseGoal = 10.0f;
    Place(Home(7), Vec3(-36, 1, 0));
    Home(7)->DistanceFromDefenseGoal = 12.0f;
    // Home 6 is the closer one but already selected, so the change has to go to Home 7.
    mc->SelectPlayer(6);
    // A cool-down must be running first, or its end could not be seen after the pass press.
    mc->ButtonTackleClick();
    ASSERT_TRUE(mc->JustTackle);

    mc->ButtonPassClick();
    EXPECT_EQ(mc->SelectedPlayer, Home(7));
    EXPECT_FALSE(mc->JustTackle);
    // While defending the press is used up by the change of footballer and does not wait as a
    // pass.
    EXPECT_FALSE(mc->IsPassPending);
}

TEST_F(MatchControls, PendingPassAndShotLastThreeSecondsFromTheFirstPress) {
    Attacking();
    mc->ButtonPassClick();
    mc->ButtonShootClick();
    EXPECT_TRUE(mc->IsPassPending);
    EXPECT_TRUE(mc->IsShootPending);
    Seconds(2.0);
    mc->ButtonPassClick();  // a second press does not extend the first
    // 2.95 s after the first press the pass is still waiting; at 3.05 s, after the next step, it
    // is gone. Had the press at 2.0 s restarted the time, it would last until 5.0 s.
    Seconds(0.95);
    EXPECT_TRUE(mc->IsPassPending);
    Seconds(0.1);
    EXPECT_FALSE(mc->IsPassPending);
    EXPECT_FALSE(mc->IsShootPending);
}

TEST_F(MatchControls, SprintAndPressureLevels) {
    struct Case {
        const char* name;
        bool defending;
        // The lambdas capture nothing, so each converts to a plain function pointer and can stand
        // in the table.
        void (*press)(MatchController&);
        int level;
        bool dribbling;
    };
    const Case cases[] = {
        {"sprint defending", true, [](MatchController& m) { m.ButtonSpeedDribblingClick(); }, 2,
         true},
        {"sprint attacking", false, [](MatchController& m) { m.ButtonSpeedDribblingClick(); }, 0,
         true},
        {"press defending", true, [](MatchController& m) { m.ButtonPressureClick(false); }, 1,
         false},
        {"double press defending", true, [](MatchController& m) { m.ButtonPressureClick(true); }, 2,
         false},
        {"press attacking", false, [](MatchController& m) { m.ButtonPressureClick(true); }, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller, so level and sprint are put back to zero before each
        // press.
        mc->PressureLevel = 0;
        mc->IsDribbling = false;
        mc->IsHomeBall = !c.defending;
        c.press(*mc);
        EXPECT_EQ(mc->PressureLevel, c.level);
        EXPECT_EQ(mc->IsDribbling, c.dribbling);
        // This demands the hold flag only in the defending rows; in the attacking rows the right
        // side is true and nothing is checked.
        EXPECT_TRUE(mc->ButtonPressureHold || !c.defending);
    }
    // Releasing the sprint clears a level that the pressure button set.
    Defending();
    mc->ButtonPressureClick(false);
    mc->ButtonSpeedDribblingRelease();
    EXPECT_EQ(mc->PressureLevel, 0);
    EXPECT_FALSE(mc->IsDribbling);
    mc->ButtonPressureClick(true);
    mc->ButtonPressureRelease();
    EXPECT_EQ(mc->PressureLevel, 0);
    // Releasing the button takes the level back to 0 but leaves this flag set.
    EXPECT_TRUE(mc->ButtonPressureHold);
}

TEST_F(MatchControls, ResetPlayersForEitherSide) {
    for (bool homeKicksOff : {true, false}) {
        SCOPED_TRACE(homeKicksOff ? "home kicks off" : "away kicks off");
        ParkEveryone();
        // Ball, touch flags and last toucher are all put into a wrong state first, so each check
        // below proves that the reset did the work.
        SetBall(Vec3(20, 3, 5), Vec3(10, 2, 0));
        Home(10)->PassOnFirstTouch = Away(10)->PassOnFirstTouch = false;
        mc->LastPlayerTouch = Away(3);
        // Possession is set against the side that kicks off; a reset that assigned it would be
        // noticed.
        mc->IsHomeBall = !homeKicksOff;

        mc->ResetPlayers(homeKicksOff);
        PlayerController* taker = homeKicksOff ? Home(10) : Away(10);
        PlayerController* other = homeKicksOff ? Away(10) : Home(10);
        // The taker stands 1.7 from the centre on his own side of the spot: z is 1.7 for home and
        // -1.7 for away.
        EXPECT_EQ(taker->object()->position(), Vec3(0, 1, homeKicksOff ? 1.7f : -1.7f));
        EXPECT_TRUE(taker->PassOnFirstTouch);
        EXPECT_FALSE(other->PassOnFirstTouch);
        // The other side's number 10 gets no place at the spot; he returns to his starting
        // position like the rest.
        EXPECT_EQ(other->object()->position(), other->InitialPosition->position());
        EXPECT_EQ(Home(3)->object()->position(), Home(3)->InitialPosition->position());
        EXPECT_EQ(mc->LastPlayerTouch, Home(10)) << "the home kick-off taker, whichever side";
        EXPECT_EQ(mc->IsHomeBall, !homeKicksOff) << "left for the first touch to set";
        EXPECT_EQ(mc->BallPosition(), Vec3(0, 0.5f, 0));
        EXPECT_EQ(mc->BallVelocity(), Vec3(0.0f));
    }
}

TEST_F(MatchControls, ExactlyOneSelectedFootballerAfterEitherSelectPlayer) {
    mc->SelectPlayer(4);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(mc->SelectedPlayer, Home(4));
    EXPECT_TRUE(Home(4)->SelectedPlayer);

    // Selecting by pointer can reach either squad, here even the one the user does not play.
    mc->SelectPlayer(Away(7));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(mc->SelectedPlayer, Away(7));

    // Selecting by index works on the user's squad, so after this change index 2 means Away(2).
    mc->IsPlayerHome = false;
    mc->SelectPlayer(2);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(mc->SelectedPlayer, Away(2));
}

TEST_F(MatchControls, AnIndexOutsideTheSquadIsIgnored) {
    mc->SelectPlayer(5);
    // The capture starts after the valid selection, so its two lines come from the two rejected
    // calls. Valid indices are 0 to 10, so 11 and -1 are the nearest ones outside.
    platform::LogCapture log;
    mc->SelectPlayer(11);
    mc->SelectPlayer(-1);
    EXPECT_EQ(mc->SelectedPlayer, Home(5));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(MatchControls, PauseResumeAndHomeTimeScales) {
    mc->ButtonPauseClick();
    EXPECT_EQ(engine.time().scale, 0.0);
    // At scale 0 frames add nothing to game time, so the value can be compared exactly, without a
    // tolerance.
    const double frozen = engine.time().time;
    Seconds(1.0);
    EXPECT_EQ(engine.time().time, frozen) << "game time stands still while paused";

    mc->ButtonUnpauseClick();
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.65);

    // Leaving the match loads scene 0 and sets 0.55, not the 0.65 of play. Afterwards mc must not
    // be used, since its scene is gone.
    mc->ButtonHomelick();
    Seconds(0.1);
    ASSERT_NE(engine.scene(), nullptr);
    EXPECT_EQ(engine.scene()->index(), 0);
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.55);
    EXPECT_EQ(MatchController::instance, nullptr);
}

TEST_F(MatchControls, ButtonLabelsFollowWhoTouchedLast) {
    auto* gui = engine.scene()->CreateObject("GUI")->AddComponent<GUIManager>();
    // The labels are found by fixed index, so the list must reach 30, the highest one used; the
    // slots without a label stay null.
    gui->labelTexts.resize(31, nullptr);
    for (int id : {28, 29, 30})
        gui->labelTexts[id] = gui->object()->CreateChild("Label")->AddComponent<platform::Text>();
    mc->guiManager = gui;
    // Reads the texts anew at each call, so the same lambda serves before and after an update.
    auto labels = [gui] {
        return gui->labelTexts[28]->text + " " + gui->labelTexts[29]->text + " " +
               gui->labelTexts[30]->text;
    };
    for (bool userHome : {true, false}) {
        SCOPED_TRACE(userHome ? "user at home" : "user away");
        mc->IsPlayerHome = userHome;
        mc->IsHomeBall = true;  // the labels ignore IsHomeBall
        // Player(!userHome, 4) is an opponent, so the labels must offer the defending actions; a
        // touch by the user's own side switches them.
        mc->LastPlayerTouch = Player(!userHome, 4);
        mc->UpdateTextCommandButtons();
        EXPECT_EQ(labels(), "TACKLE PRESS CHANGE");
        mc->LastPlayerTouch = Player(userHome, 4);
        mc->UpdateTextCommandButtons();
        EXPECT_EQ(labels(), "SHOOT RUN PASS");
    }
}

TEST_F(MatchControls, KeysReachTheButtonsDuringPlay) {
    // Press and release each get their own frame, so the key is seen going down once and is up
    // again before the next tap.
    auto tap = [this](SDL_Keycode key) {
        engine.input().KeyPressed(key);
        engine.Frame(kFrame);
        engine.input().KeyReleased(key);
        engine.Frame(kFrame);
    };
    Attacking();
    tap(SDLK_SPACE);
    EXPECT_TRUE(mc->IsPassPending);
    tap(SDLK_f);
    EXPECT_TRUE(mc->IsShootPending);

    // The shift key is held over separate frames instead of tapped, because the sprint must last
    // exactly as long as the key is down.
    engine.input().KeyPressed(SDLK_LSHIFT);
    engine.Frame(kFrame);
    EXPECT_TRUE(mc->IsDribbling);
    engine.input().KeyReleased(SDLK_LSHIFT);
    engine.Frame(kFrame);
    EXPECT_FALSE(mc->IsDribbling);

    tap(SDLK_p);
    EXPECT_EQ(engine.time().scale, 0.0);
    tap(SDLK_SPACE);
    EXPECT_TRUE(mc->IsPassPending) << "still pending: the pass key does nothing while paused";
    tap(SDLK_p);
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.65);

    mc->StopMatch();
    // The earlier pass may still be waiting, so it is cleared by hand; otherwise a true flag would
    // say nothing about this press.
    mc->IsPassPending = false;
    tap(SDLK_SPACE);
    EXPECT_FALSE(mc->IsPassPending) << "no effect between halves";
}

TEST_F(MatchControls, ThePressureActionHoldsLevelOneFromAKeyOrThePad) {
    struct Case {
        const char* name;
        bool pad;
    };
    engine.input().GamepadConnected(0);
    for (Case c : {Case{"key R", false}, Case{"pad Y", true}}) {
        SCOPED_TRACE(c.name);
        // Sends the same press or release through the row's device, then runs a frame so that the
        // controller reads it.
        auto hold = [&](bool down) {
            if (c.pad)
                engine.input().GamepadButtonChanged(0, platform::PadButton::Y, down);
            else if (down)
                engine.input().KeyPressed(SDLK_r);
            else
                engine.input().KeyReleased(SDLK_r);
            engine.Frame(kFrame);
        };
        Defending();
        hold(true);
        EXPECT_EQ(mc->PressureLevel, 1);
        EXPECT_TRUE(mc->ButtonPressureHold);
        hold(false);
        EXPECT_EQ(mc->PressureLevel, 0);
        // With the ball it changes nothing.
        Attacking();
        hold(true);
        EXPECT_EQ(mc->PressureLevel, 0);
        // The button is let go before the next row, which would otherwise begin with it still
        // down.
        hold(false);
    }
}

TEST_F(MatchControls, EveryKickOffHandsTheUserHisFootballerNearestTheBall) {
    for (bool userKicksOff : {true, false}) {
        SCOPED_TRACE(userKicksOff ? "the user kicks off" : "the computer kicks off");
        // Before the goal he steered a defender far from the centre.
        mc->SelectPlayer(2);
        Defending();
        // The parameter asks whether the home side kicks off; the user plays at home here, so his
        // flag can be passed directly.
        mc->ResetPlayers(userKicksOff);
        PlayerController* nearest = nullptr;
        // The expected footballer is worked out from the positions after the reset. The goalkeeper
        // at index 0 is left out, as he is not handed to the user.
        for (int i = 1; i <= 10; ++i)
            if (!nearest ||
                platform::Distance(Home(i)->object()->position(), mc->BallPosition()) <
                    platform::Distance(nearest->object()->position(), mc->BallPosition()))
                nearest = Home(i);
        EXPECT_EQ(mc->SelectedPlayer, nearest);
        EXPECT_TRUE(nearest->SelectedPlayer);
        EXPECT_EQ(SelectedCount(), 1);
        if (userKicksOff) {
            EXPECT_EQ(nearest, Home(10)) << "the taker on the spot";
        }
    }
}

TEST_F(MatchControls, AResetIsAMoveNotARun) {
    // Footballers spread over the pitch run back to their places in one frame: none of them may
    // measure that as a sprint and start the run clip for a frame.
    ParkEveryone();
    // The last position is set to the parked place. Unless the reset also moves it, the next frame
    // would measure the whole jump as one frame's run.
    for (int i = 0; i < 11; ++i) Home(i)->PlayerLastPosition = Home(i)->object()->position();
    mc->ResetPlayers(true);
    engine.Frame(kFrame);
    for (int i = 1; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(platform::Length(Home(i)->PlayerVelocity), 1.0f);
        EXPECT_NE(Home(i)->CurrentClipName(), "Run");
    }
}

TEST_F(MatchControls, LosingFocusDuringPlayPauses) {
    engine.time().scale = 0.65;
    engine.input().SetFocusLost(true);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.time().scale, 0.0);

    // Play speed is restored before the match stops, so a second pause would show as a change from
    // 0.65 to 0.
    mc->ButtonUnpauseClick();
    mc->StopMatch();
    engine.input().SetFocusLost(true);
    engine.Frame(kFrame);
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.65) << "outside play focus loss changes nothing";
}

}  // namespace
}  // namespace football
