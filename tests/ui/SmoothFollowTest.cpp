/*
 * Drives the match camera frame by frame and checks where it stands and how it is turned. The mode
 * in positionID decides what a frame does: ease towards the ball, pan slowly sideways, snap to a
 * numbered pose or hold a given view. The fixture runs one frame before each test, because the
 * follow goal and the return to following build on the pose recorded then. Tests set the ball, the
 * possession flag or the mode, run a frame and compare the camera with a goal worked out by hand.
 */
#include "ui/SmoothFollow.h"

#include <gtest/gtest.h>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;
using namespace football;

namespace {

constexpr Vec3 kCameraStart{0.0f, 20.0f, -24.0f};

// A camera rig with nine numbered poses (entry i at x = 100 + i), a followed object and a
// match controller for the possession flag.
struct FollowRig : ::testing::Test {
    Engine engine;
    SmoothFollow* rig = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* ball = nullptr;
    MatchController* mc = nullptr;
    Quat startRotation = Euler(30.0f, 0.0f, 0.0f);

    void SetUp() override {
        engine.RegisterScene(0, "Rig", [this](Scene& s) {
            mc = s.CreateObject("MatchController")->AddComponent<MatchController>();
            // Disabled so that the controller does not run a match of its own; the tests write the
            // flag directly.
            mc->SetEnabled(false);  // only its possession flag is read here
            ball = s.CreateObject("Ball");
            camera = s.CreateObject("Camera");
            camera->SetPosition(kCameraStart);
            camera->SetRotation(startRotation);
            rig = camera->AddComponent<SmoothFollow>();
            rig->objectToFollow = ball;
            rig->isActive = true;
            for (int i = 0; i < 9; ++i) {
                SceneObject* pose = s.CreateObject("Pose" + std::to_string(i));
                pose->SetPosition({100.0f + static_cast<float>(i), 5.0f, 7.0f});
                // Turns run from 10 to 90 degrees, so a wrong entry shows in the rotation as well
                // as in the position.
                pose->SetRotation(Euler(0.0f, 10.0f * static_cast<float>(i + 1), 0.0f));
                rig->cameraTransforms.push_back(pose);
            }
        });
        engine.LoadScene(0);
        engine.Frame(1.0 / 60);  // first frame: the rig records its starting pose
        ASSERT_EQ(rig->initialPosition, kCameraStart);
        ASSERT_FLOAT_EQ(rig->initialZ, kCameraStart.z);
    }
    void Frame(double dt = 1.0 / 60) { engine.Frame(dt); }
    static void ExpectNear(const Vec3& a, const Vec3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    static void ExpectSameRotation(const Quat& a, const Quat& b) { EXPECT_LT(Angle(a, b), 0.01f); }
    // Takes the list index from 0, not a mode number, which is one higher.
    Vec3 Entry(int i) const {
        return rig->cameraTransforms[static_cast<std::size_t>(i)]->position();
    }
};

TEST_F(FollowRig, FollowGoalClampsThenLeadsTowardsTheSideInPossessionAndFloorsZ) {
    struct Case {
        float ballX, ballZ;
        bool homeBall;
        float goalX, goalZ;
    };
    // The ball's x is clamped to 53 either way, then shifted 5 towards the side in possession: 60
    // becomes 58 for home and 48 for away. The clamp comes first, so the camera can pass 53. The
    // goal's z is the ball's z less 24, but not below -62: 30 gives 6, while -41 would give -65
    // and stops at -62.
    const Case cases[] = {
        {60.0f, 0.0f, true, 58.0f, -24.0f},   {60.0f, 0.0f, false, 48.0f, -24.0f},
        {-60.0f, 0.0f, true, -48.0f, -24.0f}, {-60.0f, 0.0f, false, -58.0f, -24.0f},
        {10.0f, 30.0f, true, 15.0f, 6.0f},    {0.0f, -41.0f, false, -5.0f, -62.0f},
    };
    rig->speed = 1e6f;  // the interpolation factor clamps to 1: one frame reaches the goal
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball x " << c.ballX << " z " << c.ballZ
                                        << (c.homeBall ? " home" : " away"));
        mc->IsHomeBall = c.homeBall;
        ball->SetPosition({c.ballX, 0.25f, c.ballZ});
        // Turned away from the starting rotation, so the check below proves that following
        // restores it.
        camera->SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
        Frame();
        ExpectNear(camera->position(), {c.goalX, kCameraStart.y, c.goalZ});
        ExpectSameRotation(camera->rotation(), startRotation);
    }
}

TEST_F(FollowRig, FollowMovesAFractionOfTheWayEachFrameAndStandsStillWhilePaused) {
    mc->IsHomeBall = true;
    ball->SetPosition({20.0f, 0.25f, 10.0f});
    const Vec3 goal{25.0f, kCameraStart.y, -14.0f};
    // Read from the camera, not taken from kCameraStart, because the frame run in SetUp may
    // already have moved it.
    const Vec3 from = camera->position();
    Frame();
    // The fraction is the follow speed of 2 times the frame's 1/60 second, about 0.033. From x 0
    // towards the goal at 25 that is a first step of about 0.83.
    const float t = 2.0f / 60.0f;
    ExpectNear(camera->position(), from + (goal - from) * t);

    const Vec3 before = camera->position();
    // Frames still run, but game time does not advance, so the fraction is zero. The comparisons
    // are exact because not even a tiny drift is allowed, in following or in the pan.
    engine.time().scale = 0.0;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(camera->position(), before);
    rig->positionID = camera_mode::kIntroPan;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(camera->position(), before);
}

TEST_F(FollowRig, IntroPanSlidesAlongXAtATwelfthOfTheFollowRate) {
    rig->SetInitialPositionByID(3);
    const Quat held = camera->rotation();
    rig->positionID = camera_mode::kIntroPan;
    Frame();
    const float t = 2.0f / 60.0f / 12.0f;
    // The pan starts at x 103 and ends at 91. The first frame covers 1/360 of those 12 units,
    // about 0.033.
    const float targetX = Entry(3).x - 12.0f;
    ExpectNear(camera->position(), {Entry(3).x + (targetX - Entry(3).x) * t, 5.0f, 7.0f});
    ExpectSameRotation(camera->rotation(), held);
    // A minute of frames shrinks the remaining distance to a tiny part of the 12 units, well
    // inside the tolerance. The target must stay fixed for this: one measured from the moving
    // camera would never be reached.
    for (int i = 0; i < 60 * 60; ++i) Frame();
    EXPECT_NEAR(camera->position().x, targetX, 0.01f);
}

// Mode 1 holds entry 0 at x 100 and mode 9 holds entry 8 at x 108. These modes jump there in a
// single frame, with no easing.
TEST_F(FollowRig, PresetModesHoldTheEntryBeforeTheirNumber) {
    for (int mode : {1, 2, 3, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(mode);
        rig->positionID = mode;
        Frame();
        ExpectNear(camera->position(), Entry(mode - 1));
        ExpectSameRotation(camera->rotation(),
                           rig->cameraTransforms[static_cast<std::size_t>(mode - 1)]->rotation());
    }
}

TEST_F(FollowRig, SetInitialPositionByIdUsesTheIndexAsItIsAndLeavesTheMode) {
    rig->positionID = 7;
    // Index 3 is the pose at x 103, whereas mode 3 below holds the one at 102. The call moves the
    // camera at once, but the next frame places it again according to the mode.
    rig->SetInitialPositionByID(3);
    ExpectNear(camera->position(), Entry(3));
    EXPECT_EQ(rig->positionID, 7);
    rig->positionID = 3;
    Frame();
    ExpectNear(camera->position(), Entry(2));

    LogCapture log;
    // With nine poses the last index is 8, so 9 is just past the end and -1 just before the start.
    // Both must be refused without moving the camera.
    rig->SetInitialPositionByID(9);
    rig->SetInitialPositionByID(-1);
    ExpectNear(camera->position(), Entry(2));
    EXPECT_TRUE(log.Contains("SmoothFollow: no camera pose 9; the camera stays where it is"));
}

TEST_F(FollowRig, ModesWithoutAnEntryAndAnInactiveRigLeaveTheCameraStill) {
    camera->SetPosition({1.0f, 2.0f, 3.0f});
    // Mode 10 would need entry 9, the first one past the end of the list; 20 and -1 are further
    // out. The camera starts at a spot that matches no pose, so any move would show.
    for (int mode : {20, 10, -1}) {
        rig->positionID = mode;
        Frame();
        EXPECT_EQ(camera->position(), Vec3(1.0f, 2.0f, 3.0f)) << "mode " << mode;
    }
    rig->positionID = 0;
    // The ball is moved as well, so that a rig still following would give itself away.
    rig->isActive = false;
    ball->SetPosition({30.0f, 0.0f, 30.0f});
    Frame();
    EXPECT_EQ(camera->position(), Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(FollowRig, HeldViewAndTheReturnToFollow) {
    rig->tempPosition = {-8.0f, 3.0f, 12.0f};
    rig->tempRotation = Euler(0.0f, -40.0f, 0.0f);
    rig->positionID = camera_mode::kHeldView;
    Frame();
    ExpectNear(camera->position(), rig->tempPosition);
    ExpectSameRotation(camera->rotation(), rig->tempRotation);

    // Back to following: from the rest pose, with the starting rotation.
    ball->SetPosition({0.0f, 0.25f, 0.0f});
    mc->IsHomeBall = false;
    // Puts the camera back at its starting position immediately, before a frame runs, so following
    // does not ease in from the held view.
    rig->ReturnToFollow();
    EXPECT_EQ(rig->positionID, camera_mode::kFollow);
    EXPECT_EQ(camera->position(), kCameraStart);
    Frame();
    // The ball is at x 0 and the away side has possession, so the goal is x -5. One frame from 0
    // is enough to go slightly negative, which shows that following has resumed.
    EXPECT_LT(camera->position().x, 0.0f);
    ExpectSameRotation(camera->rotation(), startRotation);
}

}  // namespace
