/*
 * Drives the match controller through balls leaving the pitch and checks the restart that follows,
 * one table row per test. Each test sets who touched the ball last, reports the exit once, then
 * advances simulated time and inspects the controller in stages: possession and whistle at once,
 * ball and takers in place after one second, normal play resumed later. The waits add up, so
 * changing one shifts every later check in that test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "GameMatchFixture.h"
#include "vocabulary/AnimationNames.h"

namespace football {
namespace {

using platform::Vec3;

class Restarts : public GameMatchFixture {
  protected:
    void SetUp() override {
        GameMatchFixture::SetUp();
        ParkEveryone();
        // Starting from true gives the later EXPECT_FALSE checks their meaning: a restart that
        // never cleared the flag would fail them.
        ball->JustCollide = true;  // as the ball sets it before it reports
    }
};

// --- Throw-ins: the side that did not touch last throws, footballer 4 to footballer 1 ---

struct ThrowInCase {
    const char* name;
    bool lastTouchHome;
    Vec3 exit;
    float x;  // where the throw is taken
    // All three are z values. In the first row the thrower stands 0.7 outside the line (41.7
    // against 41) and the receiver 8 inside it (33).
    float line, throwerZ, receiverZ;
};

const ThrowInCase kThrowIns[] = {
    {"after a home touch at +z", true, {10.0f, 0.5f, 41.3f}, 10.0f, 41.0f, 41.7f, 33.0f},
    {"after an away touch at -z", false, {-20.0f, 0.5f, -41.3f}, -20.0f, -41.0f, -41.7f, -33.0f},
    // Out where the touch-line and goal-line volumes meet: thrown in from the corner.
    {"beyond the goal line", true, {57.5f, 0.5f, 42.0f}, 54.6f, 41.0f, 41.7f, 33.0f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure prints the raw bytes of the struct.
void PrintTo(const ThrowInCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrowIn : public Restarts, public ::testing::WithParamInterface<ThrowInCase> {};

TEST_P(ThrowIn, TakersStandOnTheLineAndTheThrowFliesToTheReceiver) {
    const ThrowInCase& c = GetParam();
    mc->LastPlayerTouch = c.lastTouchHome ? Home(7) : Away(7);
    const bool throwingHome = !c.lastTouchHome;
    PlayerController* thrower = Player(throwingHome, 4);
    PlayerController* receiver = Player(throwingHome, 1);

    mc->BallSideExit(c.exit);
    EXPECT_TRUE(mc->IsBallExit);
    EXPECT_EQ(mc->IsHomeBall, throwingHome) << "at once";
    EXPECT_EQ(Plays(MatchController::kWhistleSource), 1);

    Seconds(1.0);
    EXPECT_EQ(mc->BallPosition(), Vec3(c.x, 0.5f, c.line));
    EXPECT_EQ(thrower->object()->position(), Vec3(c.x, 1.0f, c.throwerZ));
    EXPECT_EQ(receiver->object()->position(), Vec3(c.x, 1.0f, c.receiverZ));
    EXPECT_TRUE(thrower->IsSideExitPlayer);
    EXPECT_TRUE(receiver->IsSideExitPlayer);
    EXPECT_TRUE(Triggered(thrower, anim::kLateralIdle));
    // Both men share the same x, so the direction between them lies along z alone: from 41.7 to 33
    // it is -1, from -41.7 to -33 it is +1.
    const Vec3 facing = platform::Forward(thrower->ModelNode()->rotation());
    EXPECT_NEAR(facing.z, c.receiverZ > c.throwerZ ? 1.0f : -1.0f, 1e-5f) << "faces the receiver";
    EXPECT_TRUE(ball->FollowParent);
    EXPECT_EQ(ball->ParentTransform, thrower->GoalkeeperBallParent);
    // The ball is attached by now but still lies on the line; it takes the position of its parent
    // in the next frame. The wait below is shortened by this frame to keep the total at 3.2 s.
    engine.Frame(kFrame);
    EXPECT_EQ(mc->BallPosition(), thrower->GoalkeeperBallParent->position()) << "in his hands";

    Seconds(2.2 - kFrame);  // 3.2 s after the ball went out
    EXPECT_FALSE(ball->FollowParent);
    EXPECT_FALSE(ball->JustCollide);
    EXPECT_FALSE(mc->IsBallExit);
    EXPECT_FALSE(receiver->IsSideExitPlayer);
    EXPECT_TRUE(thrower->IsSideExitPlayer) << "held one second more";
    const Vec3 v = mc->BallVelocity();
    EXPECT_NEAR(platform::Length(v), MatchController::kThrowInSpeed, 1e-3f);
    EXPECT_NEAR(v.z, c.receiverZ > c.throwerZ ? 30.0f : -30.0f, 1e-3f);

    Seconds(1.0);
    EXPECT_FALSE(thrower->IsSideExitPlayer);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowIn, ::testing::ValuesIn(kThrowIns),
                         [](const ::testing::TestParamInfo<ThrowInCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so two rows must not differ in spaces
                             // or punctuation alone.
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

// --- Corners and goal kicks ---

struct BottomCase {
    const char* name;
    bool isHomeSide;  // out over the home end's goal line
    bool lastTouchHome;
    float exitZ;
    bool corner;
    // Entries 0 and 1 belong to the home end, 2 and 3 to the away end. Within an end the exit's z
    // picks one: at the away end -2 gives 2 and 3 gives 3, and an exit at exactly 0 counts as the
    // positive side.
    int spot;  // entry of CornerTransform or GoalkickTransform
    bool takerHome;
    int taker;
    Vec3 takerOffset;
    // Follows the end and not the taker: false in every home-end row, even where the home
    // goalkeeper kicks, and true in every away-end row.
    bool isHomeBall;
};

// A row is a corner when the side that touched last is the one whose end the ball crossed,
// otherwise a goal kick. The other side takes it, with footballer 1 for a corner and 0 for a goal
// kick.
const BottomCase kBottomExits[] = {
    {"home end after an away touch: home goal kick",
     true,
     false,
     5.0f,
     false,
     0,
     true,
     0,
     {-2.0f, 0.61f, 0.0f},
     false},
    {"home end after an away touch at -z",
     true,
     false,
     -5.0f,
     false,
     1,
     true,
     0,
     {-2.0f, 0.61f, 0.0f},
     false},
    {"home end after a home touch: away corner",
     true,
     true,
     -5.0f,
     true,
     1,
     false,
     1,
     {0.0f, 1.0f, -1.0f},
     false},
    {"home end after a home touch at +z",
     true,
     true,
     5.0f,
     true,
     0,
     false,
     1,
     {0.0f, 1.0f, 1.0f},
     false},
    {"away end after an away touch: home corner",
     false,
     false,
     0.0f,
     true,
     3,
     true,
     1,
     {0.0f, 1.0f, 1.0f},
     true},
    {"away end after an away touch at -z",
     false,
     false,
     -2.0f,
     true,
     2,
     true,
     1,
     {0.0f, 1.0f, -1.0f},
     true},
    {"away end after a home touch: away goal kick",
     false,
     true,
     -3.0f,
     false,
     2,
     false,
     0,
     {2.0f, 0.61f, 0.0f},
     true},
    {"away end after a home touch at +z",
     false,
     true,
     3.0f,
     false,
     3,
     false,
     0,
     {2.0f, 0.61f, 0.0f},
     true},
};

void PrintTo(const BottomCase& c, std::ostream* os) {
    *os << c.name;
}

class BottomExit : public Restarts, public ::testing::WithParamInterface<BottomCase> {};

TEST_P(BottomExit, SpotTakerAndPossessionFollowTheTable) {
    const BottomCase& c = GetParam();
    mc->LastPlayerTouch = c.lastTouchHome ? Home(7) : Away(7);
    // Preset to the opposite of the expected value, so the check below passes only if the exit
    // really writes it.
    mc->IsHomeBall = !c.isHomeBall;
    mc->BallBottomExit(c.isHomeSide, Vec3(c.isHomeSide ? -57.0f : 57.0f, 0.5f, c.exitZ));
    EXPECT_TRUE(mc->IsBallExit);
    EXPECT_EQ(mc->IsCorner, c.corner);
    EXPECT_EQ(mc->IsHomeBall, c.isHomeBall);
    EXPECT_EQ(Plays(MatchController::kWhistleSource), 1);

    Seconds(1.0);
    const auto& spots = c.corner ? mc->CornerTransform : mc->GoalkickTransform;
    const Vec3 spot = spots.at(c.spot)->position();
    EXPECT_EQ(mc->BallPosition(), spot);
    PlayerController* taker = Player(c.takerHome, c.taker);
    EXPECT_EQ(taker->object()->position(), spot + c.takerOffset);
    EXPECT_TRUE(taker->PassOnFirstTouch);
    EXPECT_EQ(Triggered(taker, anim::kIdle), !c.corner) << "the goalkeeper stands for his kick";
    // The flag must mark the taker alone among all 22 footballers.
    for (bool home : {true, false})
        for (int i = 0; i < 11; ++i)
            if (Player(home, i) != taker) {
                EXPECT_FALSE(Player(home, i)->PassOnFirstTouch);
            }

    // Brackets the release at 4.5 s after the exit: one frame before it the ball is still out, one
    // frame past it play is on.
    Seconds(3.5 - kFrame);
    EXPECT_TRUE(mc->IsBallExit);
    Seconds(2 * kFrame);
    EXPECT_FALSE(mc->IsBallExit);
    EXPECT_FALSE(mc->IsCorner);
    EXPECT_FALSE(ball->JustCollide);
    EXPECT_TRUE(taker->PassOnFirstTouch) << "until his first touch";
}

INSTANTIATE_TEST_SUITE_P(Cases, BottomExit, ::testing::ValuesIn(kBottomExits),
                         [](const ::testing::TestParamInfo<BottomCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

}  // namespace
}  // namespace football
