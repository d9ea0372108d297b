#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "platform/animation/Animator.h"

namespace football {
namespace {

using platform::Vec3;
using Access = PlayerControllerAccess;

class Tackles : public InPlayFixture {
  protected:
    // The footballer's view of the ball as the 0.1 s refresh would leave it.
    void View(PlayerController* p) {
        const Vec3 at = p->object()->position();
        const Vec3 ball = mc->BallPosition();
        Access::ballDistance(*p) = ball - at;
        Access::BallDirection(*p) = Vec3(ball.x - at.x, 0, ball.z - at.z);
        Access::ballDistanceLag(*p) = ball - at;
    }
    float Gap(PlayerController* a, PlayerController* b) const {
        return platform::Distance(a->object()->position(), b->object()->position());
    }
};

TEST_F(Tackles, ALungeTakesTheBallAndFellsTheCarrier) {
    PlayerController* tackler = Home(6);
    PlayerController* carrier = Away(9);
    Place(tackler, Vec3(0, 1, 0));
    Place(carrier, Vec3(2.6f, 1, 0));
    // The carrier's last touch rolls on ahead of him, just out of the tackler's reach.
    SetBall(Vec3(1.3f, 0.25f, 0));
    mc->IsHomeBall = false;
    mc->LastPlayerTouch = carrier;
    View(tackler);

    tackler->PerformTackle();
    EXPECT_TRUE(tackler->Tackling);
    // Running at his usual speed he would need twice as long to reach it.
    Seconds(0.09);
    EXPECT_FALSE(tackler->Tackling) << "the lunge lasts 0.06 s and the touch ends it";
    EXPECT_EQ(mc->LastPlayerTouch, tackler);
    EXPECT_TRUE(mc->IsHomeBall);
    EXPECT_TRUE(carrier->Tackled);
}

TEST_F(Tackles, TheLungeIsAShortBurstAtTwoAndAHalfTimesTheRunningSpeed) {
    PlayerController* p = Home(6);
    Place(p, Vec3(0, 1, 0));
    SetBall(Vec3(0, 1, 10));
    mc->IsHomeBall = false;
    mc->LastPlayerTouch = Away(9);
    View(p);
    p->PerformTackle();
    const Vec3 before = p->object()->position();
    engine.Frame(kFrame);
    const Vec3 step = p->object()->position() - before;
    EXPECT_NEAR(step.z, 2.5f * p->PlayerSpeed * kFrame, 1e-4) << "straight at the ball";
    EXPECT_NEAR(step.x, 0.0f, 1e-5);
    Seconds(0.05);
    EXPECT_FALSE(p->Tackling);
    // About 0.15 x the running speed, give or take the frame that ends the wait.
    EXPECT_NEAR(p->object()->position().z, 0.15f * p->PlayerSpeed, 0.1f);
}

TEST_F(Tackles, NoLungeWhileTheBallIsOutOfPlayOrHeld) {
    struct Case {
        const char* name;
        bool ballExit, goalkeeperBall;
    };
    for (Case c : {Case{"ball out of play", true, false}, Case{"keeper holds it", false, true}}) {
        SCOPED_TRACE(c.name);
        mc->IsBallExit = c.ballExit;
        mc->IsGoalkeeperBall = c.goalkeeperBall;
        Home(6)->PerformTackle();
        EXPECT_FALSE(Home(6)->Tackling);
        EXPECT_FALSE(Home(6)->IsRoutineRunning("TackleRoutine"));
    }
}

TEST_F(Tackles, TheComputersAutomaticTackleLungesOncePerApproach) {
    // A computer defender sees the ball within a unit with the user's carrier close to it: the
    // conditions hold frame after frame, but he lunges once until the ball has got away.
    PlayerController* tackler = Away(6);
    PlayerController* carrier = Home(9);
    mc->IsHomeBall = true;
    mc->LastPlayerTouch = carrier;
    int lunges = 0;
    bool wasTackling = false;
    auto frames = [&](int n, Vec3 seen) {
        for (int frame = 0; frame < n; ++frame) {
            // The real ball lies clear of his volume; his last look put it at `seen`.
            SetBall(Vec3(2.0f, 0.25f, 0.0f));
            Place(carrier, Vec3(-1.5f, 1, 0));
            Place(tackler, Vec3(0, 1, 0));
            Access::ballDistance(*tackler) = seen;
            Access::closestOpponent(*tackler) = carrier;
            engine.Frame(kFrame);
            if (tackler->Tackling && !wasTackling) ++lunges;
            wasTackling = tackler->Tackling;
        }
    };
    frames(60, Vec3(0.6f, -0.5f, 0.0f));
    EXPECT_EQ(lunges, 1);
    // The ball gets away and comes back: a new approach, a new lunge.
    frames(1, Vec3(3.0f, -0.5f, 0.0f));
    frames(30, Vec3(0.6f, -0.5f, 0.0f));
    EXPECT_EQ(lunges, 2);
}

TEST_F(Tackles, TheButtonsCoolDownHoldsBackASecondLungeUntilItEnds) {
    mc->PlayingMatch = false;  // nothing else moves or touches the ball meanwhile
    mc->IsHomeBall = false;
    PlayerController* p = Home(6);
    mc->SelectPlayer(p);
    mc->ButtonTackleClick();
    EXPECT_TRUE(p->Tackling);
    Seconds(1.0);
    mc->ButtonTackleClick();
    EXPECT_FALSE(p->Tackling) << "1 s in: still cooling down";
    Seconds(2.6);  // 3.6 s after the first press
    mc->ButtonTackleClick();
    EXPECT_TRUE(p->Tackling) << "after 3.5 s a press lunges again";
}

TEST_F(Tackles, ATackledFootballerFallsForASecondAndIgnoresTheBall) {
    PlayerController* winner = Home(6);
    PlayerController* loser = Away(9);
    Place(winner, Vec3(0, 1, 0));
    Place(loser, Vec3(10, 1, 0));
    winner->StartRoutine(PlayerController::TackledRoutine(loser));
    EXPECT_TRUE(loser->Tackled);
    engine.Frame(kFrame);
    EXPECT_EQ(loser->CurrentClipName(), "Caido") << "the fall";

    // A ball rolled right through him is not touched while he is down.
    mc->LastPlayerTouch = winner;
    SetBall(Vec3(10.8f, 0.25f, 0), Vec3(-6, 0, 0));
    Seconds(0.5);
    EXPECT_EQ(mc->LastPlayerTouch, winner);
    EXPECT_TRUE(loser->Tackled);

    Seconds(0.55);
    EXPECT_FALSE(loser->Tackled) << "up again a second after the fall";
    SetBall(Vec3(10.8f, 0.25f, 0), Vec3(-6, 0, 0));
    Seconds(0.3);
    EXPECT_EQ(mc->LastPlayerTouch, loser) << "and plays the ball again";
}

TEST_F(Tackles, ResetPlayerGetsAFallenFootballerUp) {
    Home(6)->StartRoutine(PlayerController::TackledRoutine(Away(9)));
    Away(9)->ResetPlayer();
    EXPECT_FALSE(Away(9)->Tackled);
}

class BodyContact : public Tackles {
  protected:
    void SetUp() override {
        Tackles::SetUp();
        mc->PlayingMatch = false;  // outside play footballers only yield to pushes
        SetBall(Vec3(0, 0.25f, 30));
    }
};

TEST_F(BodyContact, OverlappingFootballersArePushedApartAndThePushFadesAfterHalfASecond) {
    PlayerController* a = Home(6);
    PlayerController* b = Away(6);
    Place(a, Vec3(0, 1, 0));
    Place(b, Vec3(0.4f, 1, 0));
    Seconds(0.05);
    EXPECT_NEAR(a->CollidingDirection.x, -1.0f, 1e-4) << "each is pushed away from the other";
    EXPECT_NEAR(b->CollidingDirection.x, 1.0f, 1e-4);
    Seconds(0.3);
    const float apart = Gap(a, b);
    EXPECT_GT(apart, 1.4f) << "the bodies no longer overlap";
    // Out of touch: the push lasts at most half a second after the last contact.
    Seconds(0.55);
    EXPECT_EQ(a->CollidingDirection, Vec3(0.0f));
    EXPECT_EQ(b->CollidingDirection, Vec3(0.0f));
    const float settled = Gap(a, b);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Gap(a, b), settled) << "and they stand still";
}

TEST_F(BodyContact, HeldTogetherTheyKeepPushingEveryStep) {
    PlayerController* a = Home(6);
    PlayerController* b = Home(7);
    // Put back on top of each other every frame for a second and a half: each frame's push is
    // measured by how far it moved them. A frame without a physics step may miss the push, but
    // never two in a row, however long the overlap lasts.
    int missedInARow = 0, mostMissedInARow = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Place(a, Vec3(0, 1, 0));
        Place(b, Vec3(0, 1, 0.5f));
        engine.Frame(kFrame);
        if (frame < 3) continue;  // the first physics step comes a frame or two in
        const bool pushed = a->object()->position().z < -1e-4f && b->object()->position().z > 0.5f;
        missedInARow = pushed ? 0 : missedInARow + 1;
        mostMissedInARow = std::max(mostMissedInARow, missedInARow);
    }
    EXPECT_LE(mostMissedInARow, 1);
    // Let go, they part.
    Seconds(0.4);
    EXPECT_GT(Gap(a, b), 1.4f);
}

TEST_F(BodyContact, NoPushDuringARestartButAFallenFootballerIsStillPushed) {
    struct Case {
        const char* name;
        bool ballExit;
        bool aTackled;
        bool pushed;
    };
    const Case cases[] = {
        {"a restart: nobody pushes", true, false, false},
        // a's own events are ignored while he is down, b's still push them both apart.
        {"a is down", false, true, true},
    };
    PlayerController* a = Home(6);
    PlayerController* b = Away(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mc->IsBallExit = c.ballExit;
        a->Tackled = c.aTackled;
        Place(a, Vec3(0, 1, 0));
        Place(b, Vec3(0.4f, 1, 0));
        Seconds(0.1);
        EXPECT_EQ(a->CollidingDirection != Vec3(0.0f), c.pushed);
        EXPECT_EQ(b->CollidingDirection != Vec3(0.0f), c.pushed);
        EXPECT_EQ(a->object()->position().x < 0.0f, c.pushed) << "a yields to the push";
    }
}

}  // namespace
}  // namespace football
