#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "../match/GameMatchFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "players/TraveObject.h"

namespace football {
namespace {

using platform::Vec3;

// Points inside each out-of-play volume of the headless scene (goal lines at x = +-55, touch
// lines at z = +-41, goal mouths 8.4 wide).
struct VolumeCase {
    const char* name;
    Vec3 inside;
    bool sideExit;
    bool goal;
    bool homeFlag;  // isHomeGoal for a goal, isHomeSide for a goal-line exit
};
const VolumeCase kVolumes[] = {
    {"touch line plus z", {10.0f, 0.5f, 43.0f}, true, false, false},
    {"touch line minus z", {-20.0f, 0.5f, -43.0f}, true, false, false},
    {"home goal (layer 11)", {-56.5f, 1.0f, 0.0f}, false, true, false},
    {"away goal (layer 12)", {56.5f, 1.0f, 1.0f}, false, true, true},
    {"home goal line (layer 13)", {-57.0f, 0.5f, 20.0f}, false, false, true},
    {"away goal line (layer 14)", {57.0f, 0.5f, -20.0f}, false, false, false},
    {"above the away bar (layer 14)", {57.0f, 4.0f, 0.0f}, false, false, false},
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.name;
}

class BallVolumes : public GameMatchFixture {
  protected:
    void SetUp() override {
        GameMatchFixture::SetUp();
        ParkEveryone();
        mc->LastPlayerTouch = Home(5);
    }
};

class BallVolume : public BallVolumes, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(BallVolume, MakesItsCallOnceUntilPlayRestarts) {
    const VolumeCase& c = GetParam();
    SetBall(c.inside);
    engine.Frame(kFrame);
    EXPECT_TRUE(ball->JustCollide);
    EXPECT_EQ(mc->IsBallExit, !c.goal);
    EXPECT_EQ(mc->IsGoalScored, c.goal);
    ASSERT_EQ(mc->GoalRecords.size(), c.goal ? 1u : 0u);
    if (c.goal) {
        EXPECT_EQ(mc->GoalRecords[0].isHomeGoal, c.homeFlag);
        EXPECT_EQ(c.homeFlag ? game->HomeScore : game->AwayScore, 1);
    } else if (!c.sideExit) {
        // A goal-line exit: the restart hands the ball to the side whose end it did not leave.
        EXPECT_EQ(mc->IsHomeBall, !c.homeFlag);
    } else {
        EXPECT_FALSE(mc->IsHomeBall) << "the away squad throws after a home touch";
    }
    // While the stoppage is handled, every other volume is ignored, a goal included.
    for (const VolumeCase& other : kVolumes) {
        SetBall(other.inside);
        engine.Frame(kFrame);
    }
    EXPECT_EQ(mc->GoalRecords.size(), c.goal ? 1u : 0u);
    EXPECT_EQ(game->HomeScore + game->AwayScore, c.goal ? 1 : 0);
    EXPECT_EQ(Plays(MatchController::kWhistleSource), 1) << "one whistle for one stoppage";
}

INSTANTIATE_TEST_SUITE_P(Layers, BallVolume, ::testing::ValuesIn(kVolumes),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

TEST_F(BallVolumes, ARearmedBallReportsTheNextExit) {
    SetBall({10.0f, 0.5f, 43.0f});
    engine.Frame(kFrame);
    ASSERT_TRUE(ball->JustCollide);
    Seconds(4.5);  // the throw-in is taken and the ball re-armed
    ASSERT_FALSE(ball->JustCollide);
    ASSERT_FALSE(mc->IsBallExit);
    SetBall({56.5f, 1.0f, 0.0f});
    engine.Frame(kFrame);
    EXPECT_TRUE(ball->JustCollide);
    EXPECT_EQ(game->HomeScore, 1);
}

TEST_F(BallVolumes, OtherVolumesAreNotOutOfPlay) {
    // A footballer's volume (layer 8) is met, but it is no exit.
    SetBall(Home(5)->object()->position());
    engine.Frame(kFrame);
    EXPECT_FALSE(ball->JustCollide);
    EXPECT_FALSE(mc->IsBallExit);
}

TEST_F(BallVolumes, ACarriedBallFollowsItsNodeWhateverItsBodyDoes) {
    platform::SceneObject* hands = engine.scene()->CreateObject("Hands");
    ball->ParentTransform = hands;
    ball->FollowParent = true;
    mc->BallRigidbody()->SetVelocity({0.0f, 0.0f, 25.0f});
    for (int frame = 0; frame < 10; ++frame) {
        hands->SetPosition(Vec3(-20.0f + frame, 1.5f, 3.0f));
        engine.Frame(kFrame);
        EXPECT_EQ(mc->BallPosition(), hands->position()) << frame;
    }
    // Held for a keeper's two seconds, it gathers no fall speed to take along when let go.
    Seconds(2.0);
    ball->FollowParent = false;
    EXPECT_LT(platform::Length(mc->BallRigidbody()->velocity()), 1.0f);
    mc->BallRigidbody()->SetVelocity({0.0f, 0.0f, 25.0f});
    Seconds(0.2);
    EXPECT_GT(mc->BallPosition().z, hands->position().z + 2.0f) << "released, the body moves it";
}

// A keeper's hold point hangs off a bone, and bones are otherwise posed only when a picture is
// drawn: the held ball must sit in the hands of the current pose either way, or a headless run
// and a windowed one (or two windowed ones drawing different frames) throw it from different
// places and play different matches.
TEST_F(BallVolumes, AHeldBallSitsInTheHandsOfThePoseWhetherOrNotAPictureIsDrawn) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "Hold swing";
    clip->length = 1.0f;
    clip->looping = true;
    clip->tracks = {platform::BoneTrack{
        "Arm", {{0.0f, platform::Identity()}, {1.0f, platform::Euler(0, 90, 0)}}, {}}};
    platform::ClipLibrary::Global().Register(clip);
    auto controller = platform::AnimatorController::Parse(
        R"({"name": "hold", "default": "Hold",
            "states": [{"name": "Hold", "clip": "Hold swing", "length": 1.0, "loop": true}]})",
        "hold.json");
    ASSERT_TRUE(controller.controller) << controller.error;
    // The keeper's model, and a twin of it that the test poses itself to see where the hands are.
    auto model = [&](const char* name) {
        platform::SceneObject* m = engine.scene()->CreateObject(name);
        m->SetPosition(Vec3(-30.0f, 0.0f, 5.0f));
        m->AddComponent<platform::Animator>(controller.controller);
        platform::SceneObject* arm = m->CreateChild("Arm");
        arm->SetLocalPosition({0.0f, 1.0f, 0.0f});
        platform::SceneObject* hold = arm->CreateChild("Hold");
        hold->SetLocalPosition({1.0f, 0.0f, 0.0f});
        return hold;
    };
    platform::SceneObject* hold = model("Keeper model");
    platform::SceneObject* twinHold = model("Twin");
    auto* twin = twinHold->GetComponentInParent<platform::Animator>();
    const Vec3 bindHold = hold->position();
    ball->ParentTransform = hold;
    ball->FollowParent = true;
    float furthest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        engine.Frame(kFrame);
        if (frame % 5 == 0) platform::Animator::ApplyAllPoses();  // now and then a picture
        const Vec3 held = mc->BallPosition();
        twin->ApplyPose();
        // The arm turns 1.5 degrees a frame: within a frame of the pose of now.
        EXPECT_LT(platform::Length(held - twinHold->position()), 0.03f) << frame;
        furthest = std::max(furthest, platform::Length(held - bindHold));
    }
    EXPECT_GT(furthest, 0.5f) << "the arm swung the ball away from the bind pose's hands";
}

// The goal frame sounds once for each new contact of the ball, never for anything else.
TEST_F(BallVolumes, TheBallHittingTheFramePlaysTheHitSound) {
    constexpr int kHit = TraveObject::kFrameHitSoundSource;
    // Drops a body onto a crossbar (x +-55.12, top at 3.04), clear of every volume, and runs until
    // it bounces off (at most 1 s).
    auto drop = [this](platform::Rigidbody* body, Vec3 from) {
        body->object()->SetPosition(from);
        body->SetVelocity(Vec3(0.0f));
        for (int frame = 0; frame < 60; ++frame) {
            engine.Frame(kFrame);
            if (body->velocity().y > 0.0f) return true;
        }
        return false;
    };
    EXPECT_TRUE(drop(mc->BallRigidbody(), {55.12f, 4.5f, 0.0f}));
    EXPECT_EQ(Plays(kHit), 1);
    SetBall({0.0f, 0.25f, 0.0f});
    Seconds(0.3);
    EXPECT_EQ(Plays(kHit), 1);
    EXPECT_TRUE(drop(mc->BallRigidbody(), {55.12f, 4.5f, 0.0f}));
    EXPECT_EQ(Plays(kHit), 2) << "a new contact sounds again";
    EXPECT_FALSE(ball->JustCollide) << "the frame is no out-of-play volume";

    // Another body hitting the frame is silent.
    SetBall({0.0f, 0.25f, 0.0f});
    platform::SceneObject* other = engine.scene()->CreateObject("Other ball");
    auto* body = other->AddComponent<platform::Rigidbody>();
    other->AddComponent<platform::SphereCollider>()->radius = 0.25f;
    EXPECT_TRUE(drop(body, {-55.12f, 4.5f, 0.0f})) << "the other ball bounced off the home bar";
    EXPECT_EQ(Plays(kHit), 2);
}

}  // namespace
}  // namespace football
