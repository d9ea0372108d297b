#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "platform/animation/Animator.h"
#include "platform/input/VirtualJoystick.h"

namespace football {
namespace {

using platform::Vec3;
using Access = PlayerControllerAccess;

class Movement : public InPlayFixture {
  protected:
    // The footballer's view of the ball as the 0.1 s refresh would leave it.
    void View(PlayerController* p, Vec3 ball, PlayerController* closestTeam = nullptr,
              PlayerController* second = nullptr) {
        SetBall(ball);
        const Vec3 at = p->object()->position();
        Access::ballDistance(*p) = ball - at;
        Access::BallDirection(*p) = Vec3(ball.x - at.x, 0, ball.z - at.z);
        Access::ballDistanceLag(*p) = ball - at;
        Access::closestTeam(*p) = closestTeam;
        Access::closestOpponent(*p) = nullptr;
        Access::secondClosest(*p) = second;
    }
    // Moves one frame; returns the displacement of the footballer.
    Vec3 Step(PlayerController* p) {
        const Vec3 before = p->object()->position();
        engine.Frame(kFrame);
        return p->object()->position() - before;
    }
    static Vec3 Dir(Vec3 v) { return platform::Normalized(Vec3(v.x, 0, v.z)); }
};

TEST_F(Movement, TheSelectedFootballerFollowsTheJoystickOnlyOffTheBall) {
    PlayerController* p = Home(6);
    mc->SelectPlayer(6);
    Place(p, Vec3(0, 1, 0));
    Joystick(0, 1);
    struct Case {
        const char* name;
        bool onTheBall, closest;
        Vec3 expected;
    };
    for (Case c : {Case{"on the ball: at the ball", true, false, Vec3(1, 0, 0)},
                   Case{"closest to it: at the predicted ball", false, true, Vec3(1, 0, 0)},
                   Case{"neither: the joystick", false, false, Vec3(0, 0, 1)}}) {
        SCOPED_TRACE(c.name);
        Place(p, Vec3(0, 1, 0));
        mc->LastPlayerTouch = c.onTheBall ? p : Away(9);
        mc->IsHomeBall = c.onTheBall;
        View(p, Vec3(c.onTheBall ? 2.0f : 20.0f, 1, 0), c.closest ? p : Home(7));
        const Vec3 d = Step(p);
        EXPECT_NEAR(platform::Dot(Dir(d), c.expected), 1.0f, 1e-3);
        EXPECT_NEAR(platform::Length(d), p->PlayerSpeed * kFrame, 1e-4) << "full speed";
    }
}

TEST_F(Movement, PressureSendsTheSelectedFootballerAtTheBall) {
    PlayerController* p = Home(6);
    mc->SelectPlayer(6);
    mc->IsHomeBall = false;
    mc->LastPlayerTouch = Away(9);
    mc->PressureLevel = 1;
    Joystick(0, 1);
    // Within 5: straight at the ball.
    Place(p, Vec3(0, 1, 0));
    View(p, Vec3(3, 1, 4), Home(7));
    EXPECT_NEAR(platform::Dot(Dir(Step(p)), Dir(Vec3(3, 0, 4))), 1.0f, 1e-3);
    // Farther: at the pressing point ahead of a moving ball, with the sprint bonus.
    Place(p, Vec3(0, 1, 0));
    View(p, Vec3(20, 1, 0), Home(7));
    mc->BallRigidbody()->SetVelocity(Vec3(0, 0, 10));  // pressing point 10 ahead: (20, 1, 10)
    const Vec3 d = Step(p);
    EXPECT_NEAR(platform::Dot(Dir(d), Dir(Vec3(20, 0, 10))), 1.0f, 1e-3);
    EXPECT_NEAR(platform::Length(d), 1.3f * p->PlayerSpeed * kFrame, 1e-4);
}

TEST_F(Movement, BothSquadsRetreatWhileAGoalkeeperHoldsTheBall) {
    mc->IsGoalkeeperBall = true;
    mc->IsHomeBall = true;
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home, named by IsHomeBall" : "away");
        ParkEveryone();  // the first case's footballer would push the second's
        PlayerController* p = Player(home, 6);
        Place(p, Vec3(0, 1, 0));
        View(p, Vec3(-52, 1, 0), Player(home, 9));
        const Vec3 target =
            p->DefensePosition->position() - Vec3(0, 1, 0) + Access::ballDistance(*p) * 0.2f;
        const Vec3 d = Step(p);
        EXPECT_NEAR(platform::Dot(Dir(d), Dir(target)), 1.0f, 1e-3);
        const float factor = home ? 1.0f : p->GoToDefenseSpeed;
        EXPECT_NEAR(platform::Length(d), factor * p->PlayerSpeed * kFrame, 1e-4);
    }
}

TEST_F(Movement, AChaserTurningAwayFromHisRunDoesNotAdvanceUnlessSelected) {
    Joystick(1, 0);
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        PlayerController* p = Home(7);
        mc->SelectPlayer(selected ? 7 : 8);
        Place(p, Vec3(0, 1, 0));
        mc->IsHomeBall = true;
        mc->LastPlayerTouch = Home(9);
        View(p, Vec3(30, 1, 0), p);  // chasing the ball along +x...
        Step(p);
        // ...while facing away from it: his wish to run, not the distance covered, sets the
        // facing, so standing still while he turns does not make him an idle footballer who
        // faces the ball and then runs off at full speed.
        p->object()->FindChild("Model")->SetRotation(platform::LookRotation(Vec3(-1, 0, 0)));
        Place(p, Vec3(0, 1, 0));
        View(p, Vec3(30, 1, 0), p);
        const Vec3 d = Step(p);
        if (selected)
            EXPECT_GT(platform::Length(d), 0.0f);
        else
            EXPECT_NEAR(platform::Length(d), 0.0f, 1e-6);
    }
}

TEST_F(Movement, NeitherMovedNorPushedWhileAKickClipPlays) {
    PlayerController* p = Home(6);
    Place(p, Vec3(0, 1, 0));
    View(p, Vec3(10, 1, 0), p);
    p->CollidingDirection = Vec3(1, 0, 0);
    p->object()->GetComponentInChildren<platform::Animator>()->Play("Chute");
    EXPECT_EQ(Step(p), Vec3(0.0f));
}

TEST_F(Movement, OutsidePlayFootballersOnlyYieldToPushesUnlessWalkingOff) {
    mc->PlayingMatch = false;
    PlayerController* p = Home(6);
    Place(p, Vec3(0, 1, 0));
    View(p, Vec3(10, 1, 0), p);
    EXPECT_EQ(Step(p), Vec3(0.0f));
    p->CollidingDirection = Vec3(0, 0, -1);
    EXPECT_NEAR(Step(p).z, -p->PlayerSpeed * kFrame, 1e-5);
    p->CollidingDirection = Vec3(0.0f);
    Place(p, Vec3(0, 1, 0));
    mc->GoToBanch = true;
    const Vec3 toBench = mc->HomeBanchTransform->position() - p->object()->position();
    EXPECT_NEAR(platform::Dot(Dir(Step(p)), Dir(toBench)), 1.0f, 1e-3);
}

TEST_F(Movement, TheGoalkeeperRushesOnlyWithinEightWhenTheOtherSideHasIt) {
    PlayerController* keeper = Home(0);
    struct Case {
        const char* name;
        float ballX;
        bool otherSideHasIt, rushes;
    };
    // Off his defence place, so holding it and rushing the ball differ in direction.
    for (Case c : {Case{"6 away, theirs: rush", -47.0f, true, true},
                   Case{"13 away, theirs: stays", -40.0f, true, false},
                   Case{"6 away, ours: stays", -47.0f, false, false}}) {
        SCOPED_TRACE(c.name);
        Place(keeper, Vec3(-52, 1, -3));
        mc->IsHomeBall = !c.otherSideHasIt;
        mc->LastPlayerTouch = c.otherSideHasIt ? Away(9) : Home(9);
        View(keeper, Vec3(c.ballX, 1, 0), nullptr);
        const Vec3 d = Step(keeper);
        const float towardBall = platform::Dot(Dir(d), Dir(Vec3(c.ballX + 52, 0, 3)));
        if (c.rushes)
            EXPECT_NEAR(towardBall, 1.0f, 1e-3);
        else
            EXPECT_LT(towardBall, 0.999f);
    }
}

TEST_F(Movement, TheSupportingDefenderChasesAPointOnThePitch) {
    // The second closest of the defending side runs at the pressing point, which looks ahead by
    // a tenth of the ball's speed squared: for a fast ball that is far beyond the lines.
    PlayerController* p = Home(6);
    mc->IsHomeBall = false;
    mc->LastPlayerTouch = Away(9);
    Place(p, Vec3(40, 1, -20));
    View(p, Vec3(50, 0.25f, -20), Home(7), p);
    mc->BallRigidbody()->SetVelocity(Vec3(21.2f, 0, 21.2f));  // unclamped: (113.6, 43.6)
    const Vec3 d = Step(p);
    EXPECT_NEAR(platform::Dot(Dir(d), Dir(Vec3(60 - 40, 0, 41 + 20))), 1.0f, 1e-3)
        << "at the corner of the pitch the point is held in";
}

TEST_F(Movement, NearItsFormationTargetAFootballerSlowsInProportionOrStaysPut) {
    PlayerController* p = Home(7);
    mc->IsHomeBall = true;
    mc->LastPlayerTouch = Home(9);
    const Vec3 spot = p->AttackPosition->position();
    struct Case {
        float pull;   // distance of the target from his spot: a fifth of the ball's
        float speed;  // units per second
    };
    // 2.5 units per second for each unit left, at most the attack speed; a standing footballer
    // whose place has moved less than that asks of a run stays where he is.
    for (Case c : {Case{0.3f, 0.0f}, Case{1.0f, 2.5f}, Case{10.0f, 0.8f * p->PlayerSpeed}}) {
        SCOPED_TRACE(c.pull);
        p->ResetPlayer();
        Place(p, spot);
        View(p, spot + Vec3(0, 0, 5.0f * c.pull), Home(9));
        const Vec3 d = Step(p);
        EXPECT_NEAR(platform::Length(d), c.speed * kFrame, 1e-4);
    }
}

TEST_F(Movement, AFootballerReachingHisSpotSettlesWithinASecondAndStaysIdle) {
    PlayerController* p = Home(7);
    mc->IsHomeBall = true;
    mc->LastPlayerTouch = Home(9);
    // The ball rests at Home(9)'s feet, far away, so he is his squad's chaser, not Home(7).
    SetBall(Home(9)->object()->position() + Vec3(0.0f, -0.5f, 1.0f));
    engine.Frame(kFrame);
    // He heads for his place plus a fifth of his own offset to the ball: he rests where the two
    // balance.
    const Vec3 target = (p->AttackPosition->position() + mc->BallPosition() * 0.2f) / 1.2f;
    Place(p, target + Vec3(-5, 0, 2));
    std::string clip;
    int switches = 0;
    double arrived = -1.0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine.Frame(kFrame);
        const std::string now = p->CurrentClipName();
        if ((now == "Run" || now == "Idle") && now != clip) {
            if (!clip.empty() && arrived >= 0.0) ++switches;
            clip = now;
        }
        const float left = platform::Length(Vec3(target.x, 1, target.z) - p->object()->position());
        if (arrived < 0.0 && left < 1.0f) arrived = frame * kFrame;
    }
    ASSERT_GE(arrived, 0.0) << "he gets there";
    EXPECT_LT(arrived, 3.0);
    EXPECT_EQ(clip, "Idle");
    EXPECT_LE(switches, 1) << "one stop after arriving, no flicker";
    EXPECT_LT(platform::Length(Vec3(target.x, 1, target.z) - p->object()->position()), 0.5f);
}

}  // namespace
}  // namespace football
