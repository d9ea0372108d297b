/*
 * Checks what a footballer's contact with the ball does: control, dribble, pass, shot, robbing an
 * opponent, and a keeper's catch or parry. Apart from the direction search, which is called
 * directly, each test places the footballers, sets the state that decides the outcome, puts the
 * ball within reach and calls Touch, then reads the ball's velocity and the flags on mc. A touch
 * changes that shared state, so looping tests set it up again for each case. Home is the user's
 * side and attacks towards x = 55; away is the computer's and attacks towards x = -55.
 */
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "game/GameController.h"
#include "platform/animation/Animator.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/Collider.h"

namespace football {
namespace {

using platform::Vec3;
using Access = PlayerControllerAccess;

class BallContact : public InPlayFixture {
  protected:
    // Hands the ball's own collider straight to the contact handler without waiting for a physics
    // step, so a contact happens exactly once and at the moment the test chooses.
    void Touch(PlayerController* p) {
        Access::BallCollide(*p, *mc->BallTransform->GetComponent<platform::Collider>());
    }
    // Returns the animator found below the footballer's object. The result is dereferenced
    // unchecked, so the footballer must have a model.
    static platform::Animator& Model(PlayerController* p) {
        return *p->object()->GetComponentInChildren<platform::Animator>();
    }
};

TEST_F(BallContact, TheControlGate) {
    struct Case {
        const char* name;
        float speed;
        int lastTouch;  // 0 team-mate, 1 opponent
        const char* clip;
        bool controlled;
    };
    // The limit depends on who touched the ball last: 49 and 50 bracket it for a team-mate, 29 and
    // 40 for an opponent. The last two cases are slow enough to control and are refused only
    // because of the clip being played.
    const Case cases[] = {
        {"a team-mate's pass at 49", 49.0f, 0, "", true},
        {"a team-mate's shot at 50 passes through", 50.0f, 0, "", false},
        {"an opponent's pass at 40 passes through", 40.0f, 1, "", false},
        {"any ball under 30", 29.0f, 1, "", true},
        {"no second touch while the shot plays", 5.0f, 0, "Chute", false},
        {"no second touch while the pass plays", 5.0f, 0, "Passe", false},
    };
    PlayerController* p = Home(6);
    Place(p, Vec3(0, 1, 0));
    Place(Home(7), Vec3(-20, 1, 0));
    Place(Away(7), Vec3(20, 1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController* last = c.lastTouch == 0 ? Home(7) : Away(7);
        mc->LastPlayerTouch = last;
        Model(p).Play(*c.clip ? c.clip : "Idle");
        SetBall(Vec3(0.5f, 0.5f, 0), Vec3(c.speed, 0, 0));
        // Set beforehand so that the check for false below proves the touch cleared it, even when
        // the ball passes through.
        p->Tackling = true;
        Touch(p);
        // Taking control shows as the footballer becoming the last toucher. A ball that passes
        // through leaves the earlier one in place.
        EXPECT_EQ(mc->LastPlayerTouch, c.controlled ? p : last);
        EXPECT_FALSE(p->Tackling) << "cleared on every path";
    }
}

TEST_F(BallContact, TheRobbedOpponentFallsOnlyWithinFiveUnits) {
    for (float gap : {4.9f, 5.0f}) {
        SCOPED_TRACE(gap);
        // The pass at 4.9 leaves the flag set, so it is cleared before the pass at exactly 5.0,
        // which must not set it.
        Away(9)->Tackled = false;
        Place(Home(6), Vec3(0, 1, 0));
        Place(Away(9), Vec3(gap, 1, 0));
        mc->LastPlayerTouch = Away(9);
        SetBall(Vec3(0.5f, 0.5f, 0), Vec3(-5, 0, 0));
        Touch(Home(6));
        EXPECT_EQ(Away(9)->Tackled, gap < 5.0f);
    }
    Seconds(1.05);
    EXPECT_FALSE(Away(9)->Tackled) << "up again after a second";
}

TEST_F(BallContact, TheComputerShootsOnlyAfterADribbleExceptByTheCloseShotRule) {
    struct Case {
        const char* name;
        int touches;
        float distanceFromGoal;
        bool shoots;
    };
    const Case cases[] = {
        {"no touch yet at 28: dribbles", 0, 28.0f, false},
        {"one touch at 28: shoots", 1, 28.0f, true},
        {"no touch yet at 24: the close shot", 0, 24.0f, true},
    };
    PlayerController* p = Away(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Position and DistanceFromGoal are set to agree: 28 from the goal line at x = -55 puts
        // him at x = -27.
        Place(p, Vec3(-55.0f + c.distanceFromGoal, 1, 0));
        p->DistanceFromGoal = c.distanceFromGoal;
        // With the nearest opponent 50 away, pressure plays no part and only touches and distance
        // decide.
        p->ClosestOpponent = 50.0f;
        p->BallTouches = c.touches;
        mc->IsHomeBall = false;
        mc->LastPlayerTouch = p;
        mc->FirstShootOK = false;
        SetBall(p->object()->position() + Vec3(-0.5f, -0.5f, 0), Vec3(0.0f));
        Touch(p);
        // Speed tells the two outcomes apart, as a dribble touch leaves at 9 and a shot at 40 or
        // more.
        const float speed = platform::Length(mc->BallVelocity());
        EXPECT_EQ(mc->FirstShootOK, c.shoots);
        if (c.shoots)
            EXPECT_GE(speed, 40.0f);
        else
            EXPECT_NEAR(speed, 9.0f, 1e-3) << "a dribble touch";
    }
}

// Distance 20 and two touches would favour a shot. What prevents it is an opponent 3 units away at
// the moment he wins the ball from the other side; he still takes possession.
TEST_F(BallContact, ThePressedComputerFootballerDoesNotShoot) {
    PlayerController* p = Away(9);
    Place(p, Vec3(-35, 1, 0));
    p->DistanceFromGoal = 20.0f;
    p->BallTouches = 2;
    p->ClosestOpponent = 3.0f;
    mc->IsHomeBall = true;  // his side did not have the ball
    mc->LastPlayerTouch = Home(2);
    Place(Home(2), Vec3(-20, 1, 20));
    SetBall(Vec3(-35.5f, 0.5f, 0), Vec3(0.0f));
    Touch(p);
    EXPECT_FALSE(mc->FirstShootOK);
    EXPECT_EQ(mc->LastPlayerTouch, p);
    EXPECT_FALSE(mc->IsHomeBall);
}

// Neither the press nor a near opponent is enough alone: level 2 with the opponent 20 away still
// allows the shot, and so does an opponent at 3 without a press. Level 1 together with an opponent
// at 3 stops it.
TEST_F(BallContact, TheUsersPressStopsAShotOnlyWithAnOpponentOnTheShooter) {
    struct Case {
        const char* name;
        int pressure;
        float closestOpponent;
        bool shoots;
    };
    const Case cases[] = {
        {"no press, nobody near", 0, 20.0f, true},
        {"a press from across the pitch", 1, 20.0f, true},
        {"a hard press from across the pitch", 2, 20.0f, true},
        {"a press with an opponent on him", 1, 3.0f, false},
        {"no press, an opponent on him while his side kept the ball", 0, 3.0f, true},
    };
    PlayerController* p = Away(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(p, Vec3(-35, 1, 0));
        p->DistanceFromGoal = 20.0f;
        p->BallTouches = 1;
        p->ClosestOpponent = c.closestOpponent;
        mc->PressureLevel = c.pressure;
        // His side already has the ball, which keeps the rule for a freshly won ball out of these
        // cases.
        mc->IsHomeBall = false;  // his side has the ball
        mc->LastPlayerTouch = p;
        mc->FirstShootOK = false;
        SetBall(Vec3(-35.5f, 0.5f, 0), Vec3(0.0f));
        Touch(p);
        EXPECT_EQ(mc->FirstShootOK, c.shoots);
    }
}

TEST_F(BallContact, ALeadingComputerSideShootsSlowerAndFlatter) {
    auto* game = engine.scene()->CreateObject("Game")->AddComponent<GameController>();
    PlayerController* p = Away(9);
    p->object()->SetActive(false);  // the activation step takes the game controller
    p->object()->SetActive(true);
    for (bool leading : {false, true}) {
        SCOPED_TRACE(leading ? "leading" : "level");
        game->AwayScore = leading ? 1 : 0;
        float maxSpeed = 0.0f, minLift = 10.0f, maxLift = 0.0f;
        // Shots vary in speed and lift, so a dozen are taken for each score and the extremes are
        // compared instead of a single value.
        for (int shot = 0; shot < 12; ++shot) {
            Place(p, Vec3(-35, 1, 0));
            p->DistanceFromGoal = 20.0f;
            p->BallTouches = 1;
            p->ClosestOpponent = 50.0f;
            mc->IsHomeBall = false;
            mc->LastPlayerTouch = p;
            SetBall(Vec3(-35.5f, 0.5f, 0));
            Touch(p);
            const Vec3 v = mc->BallVelocity();
            // Lift is measured as a slope, vertical speed over horizontal speed, so it can be
            // compared between slow and fast shots.
            const float along = platform::Length(Vec3(v.x, 0, v.z));
            maxSpeed = std::max(maxSpeed, along);
            minLift = std::min(minLift, v.y / along);
            maxLift = std::max(maxLift, v.y / along);
        }
        // When leading, no shot may exceed about 40 or a slope of 0.2. When level, the fastest
        // must pass 45 and the flattest must still reach about 0.2.
        if (leading) {
            EXPECT_LE(maxSpeed, 40.01f);
            EXPECT_LE(maxLift, 0.21f);
        } else {
            EXPECT_GT(maxSpeed, 45.0f);
            EXPECT_GE(minLift, 0.19f);
        }
    }
}

// The arguments are the position, the direction to the goal, how many directions to try, the index
// used last and the opponents. Ties go to the lowest index that was not used last; -1 matches no
// index and so rules none out.
TEST_F(BallContact, DribbleDirectionSearch) {
    const Vec3 g(1, 0, 0);
    // Every tried direction off the field: all scores 0, straight at goal wins.
    EXPECT_EQ(PlayerController::ChooseDribbleIndex(Vec3(70, 1, 0), g, 17, 5, {}), 0);
    // Every tried direction equal to the last one: index 0 again.
    EXPECT_EQ(PlayerController::ChooseDribbleIndex(Vec3(0, 1, 0), g, 1, 0, {}), 0);
    // With nobody near, every direction scores the cap; the first one not last used wins.
    EXPECT_EQ(PlayerController::ChooseDribbleIndex(Vec3(0, 1, 0), g, 17, 0, {}), 1);
    EXPECT_EQ(PlayerController::ChooseDribbleIndex(Vec3(0, 1, 0), g, 17, 3, {}), 0);
    // An opponent straight ahead pushes the choice to the side away from him.
    const std::vector<Vec3> ahead{Vec3(0.5f, 1, 0.1f)};
    const int i = PlayerController::ChooseDribbleIndex(Vec3(0, 1, 0), g, 17, -1, ahead);
    // The opponent stands slightly to the plus z side, so the chosen direction must turn towards
    // minus z. Passing that index back in as the last one must then give another.
    EXPECT_LT(platform::RotateYaw(g, PlayerController::DribbleOffsets()[i]).z, 0.0f);
    EXPECT_NE(PlayerController::ChooseDribbleIndex(Vec3(0, 1, 0), g, 17, i, ahead), i);
}

TEST_F(BallContact, TheComputerNeverRepeatsItsLastDribbleDirection) {
    PlayerController* p = Away(6);
    Place(p, Vec3(0, 1, 0));
    p->DistanceFromGoal = 55.0f;
    p->ClosestOpponent = 50.0f;
    int last = Access::LastDribbleIndex(*p);
    for (int touch = 0; touch < 6; ++touch) {
        // Clearing the touches keeps him dribbling on each contact. Only neighbouring touches are
        // compared, so an earlier direction may come back later.
        p->BallTouches = 0;
        mc->LastPlayerTouch = p;
        SetBall(Vec3(0.5f, 0.5f, 0));
        Touch(p);
        const int now = Access::LastDribbleIndex(*p);
        EXPECT_NE(now, last);
        last = now;
    }
}

// The ball arrives moving, so a zero velocity shows that a centred stick stops it instead of
// leaving it alone.
TEST_F(BallContact, TheUsersTouchFollowsTheJoystickAndACentredOneStopsTheBall) {
    PlayerController* p = Home(6);
    Place(p, Vec3(0, 1, 0));
    mc->LastPlayerTouch = p;
    SetBall(Vec3(0.5f, 0.5f, 0), Vec3(8, 0, 3));
    Touch(p);
    EXPECT_EQ(mc->BallVelocity(), Vec3(0.0f));
    EXPECT_EQ(mc->LastPlayerTouch, p);
    EXPECT_TRUE(mc->IsHomeBall);

    Joystick(0, 1);
    Touch(p);
    EXPECT_NEAR(mc->BallVelocity().z, 9.0f, 1e-4);
    // The same stick direction sends the ball at 12 instead of 9 while this flag is set.
    mc->IsDribbling = true;
    Touch(p);
    EXPECT_NEAR(mc->BallVelocity().z, 12.0f, 1e-4);
}

TEST_F(BallContact, TheUsersPassFallsBackFromAimToFreestToStraightAhead) {
    PlayerController* p = Home(2);
    Place(p, Vec3(0, 1, 0));
    p->DistanceFromGoal = 55.0f;
    mc->SelectPlayer(2);
    for (int i = 5; i < 11; ++i) Home(i)->DistanceFromGoal = 200.0f;  // nobody free
    // Arms a pass, makes the contact and checks that the request was used up. It returns the
    // horizontal direction as a unit vector, so lift and speed do not affect the comparisons.
    auto pass = [&] {
        mc->LastPlayerTouch = p;
        mc->IsPassPending = true;
        SetBall(Vec3(0.5f, 0.5f, 0));
        Touch(p);
        EXPECT_FALSE(mc->IsPassPending);
        EXPECT_EQ(mc->LastPlayerPosse, p);
        return platform::Normalized(Vec3(mc->BallVelocity().x, 0, mc->BallVelocity().z));
    };
    // A team-mate along the joystick.
    Joystick(1, 0);
    Place(Home(4), Vec3(20, 1, 2));
    // The pass goes at the team-mate, not along the stick: z is 2 / 20.1 = 0.0995 where the stick
    // alone would give 0. The line is taken from the passer, since from the ball it would be about
    // 0.102.
    EXPECT_NEAR(pass().z, platform::Normalized(Vec3(20, 0, 2)).z, 1e-3);
    // Nobody along it: the joystick direction itself.
    Joystick(0, -1);
    EXPECT_NEAR(pass().z, -1.0f, 1e-3);
    // No joystick: the freest team-mate.
    Joystick(0, 0);
    mc->SelectPlayer(2);
    Place(Home(8), Vec3(-10, 1, 10));
    Home(8)->DistanceFromGoal = 50.0f;
    EXPECT_NEAR(pass().x, platform::Normalized(Vec3(-10, 0, 10)).x, 1e-3);
    // Nobody free: straight ahead of the model.
    Home(8)->DistanceFromGoal = 200.0f;
    mc->SelectPlayer(2);
    // Turning the model towards plus z makes its facing the only source of the expected direction.
    p->object()->FindChild("Model")->SetRotation(platform::LookRotation(Vec3(0, 0, 1)));
    EXPECT_NEAR(pass().z, 1.0f, 1e-3);
}

TEST_F(BallContact, AUserPassTravelsAtThirtyPlusHalfItsAimLength) {
    PlayerController* p = Home(2);
    Place(p, Vec3(0, 1, 0));
    mc->SelectPlayer(2);
    Joystick(1, 0);
    Place(Home(4), Vec3(20, 1, 0));
    mc->LastPlayerTouch = p;
    mc->IsPassPending = true;
    SetBall(Vec3(0.5f, 0.5f, 0));
    Touch(p);
    // The aim includes 0.2 of height, which makes it about 20.001 long and the pass about 40 fast.
    const float aim = platform::Length(Vec3(20, 0.2f, 0));
    EXPECT_NEAR(platform::Length(mc->BallVelocity()), 30.0f + aim / 2.0f, 1e-3);
}

TEST_F(BallContact, TheUsersShotGoesAtTheGoalAtFifty) {
    PlayerController* p = Home(9);
    Place(p, Vec3(30, 1, 0));
    mc->LastPlayerTouch = p;
    mc->IsShootPending = true;
    Joystick(1, 0);
    SetBall(Vec3(30.5f, 0.5f, 0));
    Touch(p);
    EXPECT_FALSE(mc->IsShootPending);
    const Vec3 v = mc->BallVelocity();
    EXPECT_GT(v.x, 45.0f);
    // The expected rise is 50 * 0.23 = 11.5, give or take 0.5.
    EXPECT_NEAR(v.y, 50.0f * 0.23f, 0.5f);
    EXPECT_LT(std::abs(v.z), 50.0f * 0.2f) << "within a few degrees of the goal";
    EXPECT_FALSE(mc->FirstShootOK) << "only the computer's shots set it";
}

TEST_F(BallContact, TheKeepersSideKeepsTheBallWhileHeHoldsAndThrowsIt) {
    for (bool userKeeper : {true, false}) {
        SCOPED_TRACE(userKeeper ? "the user's keeper" : "the computer's keeper");
        PlayerController* keeper = Player(userKeeper, 0);
        // Mirrors the setup, so the user's keeper stands at x = -52 and the computer's at x = 52,
        // each in front of his own goal.
        const float end = userKeeper ? -1.0f : 1.0f;
        Place(keeper, Vec3(52 * end, 1, 0));
        // The ball starts with the other side, so the catch itself has to change possession.
        mc->IsHomeBall = !userKeeper;
        mc->LastPlayerTouch = Player(!userKeeper, 9);
        // A shot at the kicks' usual pace, slowed on its way, is caught.
        SetBall(Vec3(51.5f * end, 0.5f, 0), Vec3(40 * end, 0, 0));
        Touch(keeper);
        ASSERT_TRUE(mc->IsGoalkeeperBall);
        EXPECT_EQ(mc->IsHomeBall, userKeeper) << "his squad has it";
        // The catch is credited to squad place 2 of the keeper's side and not to the keeper
        // himself.
        EXPECT_EQ(mc->LastPlayerTouch, Player(userKeeper, 2));
        EXPECT_TRUE(keeper->IsRoutineRunning("GoalkeeperDefendRoutine"));
        // The ball resting in his hands touches him again and again: still his side's ball,
        // so the user's buttons keep their attacking meaning (pass is a pass, not a change).
        for (int i = 0; i < 6; ++i) {
            // Six waits of 0.3 s come to 1.8 s, which stays inside the two-second hold.
            Seconds(0.3);
            Touch(keeper);
            EXPECT_EQ(mc->IsHomeBall, userKeeper) << "while held, " << i;
        }
        if (userKeeper) {
            PlayerController* selected = mc->SelectedPlayer;
            mc->ButtonPassClick();
            EXPECT_TRUE(mc->IsPassPending);
            EXPECT_EQ(mc->SelectedPlayer, selected);
            // Withdrawn so that the pass request does not outlive this check.
            mc->IsPassPending = false;
        }
        // Held for 2 s, thrown to squad place 1-4, play resumes a second later.
        Seconds(0.4);
        // At 1.8 + 0.4 = 2.2 s the throw is about 0.2 s old, so the bound of 35 leaves room for
        // some slowing.
        EXPECT_GT(platform::Length(mc->BallVelocity()), 35.0f) << "thrown at 40";
        EXPECT_TRUE(mc->IsGoalkeeperBall);
        EXPECT_EQ(mc->IsHomeBall, userKeeper) << "thrown";
        // This brings the total to 3.2 s, just past the moment play resumes.
        Seconds(1.0);
        EXPECT_FALSE(mc->IsGoalkeeperBall);
        EXPECT_FALSE(mc->IsBallExit);
        ParkEveryone();
    }
}

// At a speed of about 49 the ball is too fast to hold, unlike the 40 caught in the test above. The
// parry leaves possession with the attacking side, though the last touch now belongs to the
// keeper's.
TEST_F(BallContact, AFastBallIsParried) {
    PlayerController* keeper = Away(0);
    Place(keeper, Vec3(52, 1, 0));
    mc->IsHomeBall = true;
    mc->LastPlayerTouch = Home(9);
    SetBall(Vec3(51.5f, 0.5f, 0), Vec3(48, 4, 8));
    Touch(keeper);
    EXPECT_FALSE(mc->IsGoalkeeperBall);
    EXPECT_TRUE(keeper->IsGoalkeeperJumping);
    const Vec3 v = mc->BallVelocity();
    // The x speed is turned round at a quarter, 48 to -12, and z keeps its direction at a quarter,
    // 8 to 2.
    EXPECT_NEAR(v.x, -12.0f, 1e-4);
    EXPECT_NEAR(v.y, 6.0f, 1e-4);
    EXPECT_NEAR(v.z, 2.0f, 1e-4);
    EXPECT_TRUE(mc->IsHomeBall);
    EXPECT_EQ(mc->LastPlayerTouch, Away(2));
    Seconds(0.75);
    EXPECT_FALSE(keeper->IsGoalkeeperJumping);
}

TEST_F(BallContact, KickOffTakersFirstTouchIsAPass) {
    mc->ResetPlayers(true);
    PlayerController* taker = Home(10);
    // Placed relative to the taker, because the reset decides where he stands.
    SetBall(taker->object()->position() + Vec3(0, -0.5f, -0.5f));
    Touch(taker);
    EXPECT_FALSE(taker->PassOnFirstTouch);
    // A positive dot product only requires the ball to leave on the receiver's side of the taker,
    // not exactly at him.
    const Vec3 toReceiver = Home(1)->object()->position() - taker->object()->position();
    EXPECT_GT(platform::Dot(mc->BallVelocity(), toReceiver), 0.0f);
    EXPECT_NEAR(platform::Length(mc->BallVelocity()), 30.5f, 0.1f);
}

}  // namespace
}  // namespace football
