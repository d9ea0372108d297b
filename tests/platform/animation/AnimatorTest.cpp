#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// A footballer in miniature: idle and run loop, a half-second shot returns to idle, a fall can
// only be left by "getup" from the floor.
const char* kController = R"({
  "name": "test", "default": "Idle",
  "states": [
    {"name": "Idle", "clip": "Idle", "length": 1.0, "loop": true},
    {"name": "Run", "clip": "Run", "length": 0.6, "loop": true},
    {"name": "Shot", "clip": "Chute", "length": 0.5, "exit": "Idle", "exitFade": 0.1},
    {"name": "Down", "clip": "Down", "length": 1.0},
    {"name": "Up", "clip": "Up", "length": 0.5, "speed": 2.0, "exit": "Idle"}
  ],
  "transitions": [
    {"trigger": "shoot", "to": "Shot", "fade": 0.05},
    {"trigger": "idle", "to": "Idle", "fade": 0.2, "except": ["Shot", "Down"]},
    {"trigger": "run", "to": "Run", "fade": 0.2, "except": ["Shot", "Down"]},
    {"trigger": "fall", "to": "Down"},
    {"trigger": "getup", "to": "Up", "from": ["Down"]}
  ]
})";

std::shared_ptr<const AnimatorController> TestController() {
    auto r = AnimatorController::Parse(kController, "test.json");
    EXPECT_TRUE(r.controller) << r.error;
    return r.controller;
}

struct AnimatorFixture : ::testing::Test {
    Engine engine{1};
    Animator* animator = nullptr;
    SceneObject* model = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "A", [this](Scene& s) {
            model = s.CreateObject("Model");
            animator = model->AddComponent<Animator>(TestController());
            model->CreateChild("Hips")->CreateChild("Spine");
        });
        engine.LoadScene(0);
    }
    void TearDown() override { ClipLibrary::Global().Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(AnimatorFixture, ShotClipIsReportedWhileItPlaysAndGoneWhenItEnds) {
    Frames(1);
    EXPECT_EQ(animator->CurrentClipName(), "Idle");
    animator->SetTrigger("shoot");
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying("Chute"));
    EXPECT_FALSE(animator->IsTriggerSet("shoot"));  // consumed
    // "run" while the shot plays does not cut it; it waits.
    animator->SetTrigger("run");
    Frames(28);  // 29 frames of 1/60 s played
    EXPECT_TRUE(animator->IsPlaying("Chute"));
    Frames(1);  // the 30th frame ends the half second
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsPlaying("Chute"));
    Frames(1);  // the pending run now plays
    EXPECT_EQ(animator->CurrentClipName(), "Run");
}

TEST_F(AnimatorFixture, TriggerWithNoMatchingTransitionStaysPendingUntilReset) {
    animator->SetTrigger("getup");  // only from Down
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("getup"));
    animator->ResetTrigger("getup");
    animator->SetTrigger("fall");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Down");
    Frames(120);  // no exit: the last pose holds
    EXPECT_EQ(animator->CurrentStateName(), "Down");
    // Pending before the state that uses it: fires once that state is reached.
    animator->ResetTrigger("fall");
    animator->Play("Idle");
    animator->SetTrigger("getup");
    Frames(1);
    EXPECT_TRUE(animator->IsTriggerSet("getup"));
    animator->SetTrigger("fall");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Up");
    // Up runs at speed 2: its 0.5 s last 0.25 s.
    Frames(15);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, FiringTheStatePlayingConsumesTheTriggerWithoutRestarting) {
    animator->SetTrigger("run");
    Frames(1);
    ASSERT_EQ(animator->CurrentStateName(), "Run");
    for (int i = 0; i < 20; ++i) {
        animator->ResetTrigger("idle");
        animator->SetTrigger("run");  // as a running footballer does every frame
        Frames(1);
    }
    EXPECT_FALSE(animator->IsTriggerSet("run"));
    EXPECT_NEAR(animator->stateTime(), 21.0 / 60, 1e-9);
}

TEST_F(AnimatorFixture, UnknownTriggerIsLoggedOnceAndIgnored) {
    LogCapture log;
    animator->SetTrigger("dance");
    animator->SetTrigger("dance");
    EXPECT_FALSE(animator->IsTriggerSet("dance"));
    EXPECT_EQ(
        log.Count("animator of \"Model\": controller \"test\" has no trigger \"dance\"; ignored"),
        1);
}

TEST_F(AnimatorFixture, TimeIsGameTimeAndStandsStillAtScaleZero) {
    animator->SetTrigger("shoot");
    engine.time().scale = 0.0;
    Frames(100);
    EXPECT_EQ(animator->CurrentStateName(), "Shot");
    EXPECT_EQ(animator->stateTime(), 0.0);
    engine.time().scale = 0.5;
    Frames(60);  // half a second of game time
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

std::shared_ptr<AnimationClip> SwingClip(const char* name, float degrees) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->looping = true;
    BoneTrack spine{"Spine", {{0.0f, Identity()}, {1.0f, Euler(0, degrees, 0)}}, {}};
    BoneTrack hips{"Hips", {{0.0f, Identity()}}, {{0.0f, {0, 1, 0}}, {1.0f, {0, 2, 0}}}};
    clip->tracks = {spine, hips};
    return clip;
}

TEST_F(AnimatorFixture, PosesAreSampledOnlyWhenAppliedAndCrossFade) {
    ClipLibrary::Global().Register(SwingClip("Idle", 90));
    ClipLibrary::Global().Register(SwingClip("Run", -90));
    SceneObject* spine = model->FindChild("Spine");
    const auto version = spine->poseVersion();
    Frames(30);  // the headless loop never touches the bones
    EXPECT_EQ(spine->poseVersion(), version);

    animator->ApplyPose();  // Idle at 0.5 of its second: half of 90 degrees
    EXPECT_NEAR(EulerAngles(spine->localRotation()).y, 45.0f, 1e-3f);
    EXPECT_NEAR(model->FindChild("Hips")->localPosition().y, 1.5f, 1e-5f);

    animator->SetTrigger("run");  // fade of 0.2 s into Run
    Frames(7);                    // 0.1 s of it (6 frames after the transition's own)
    ASSERT_TRUE(animator->InTransition());
    Animator::ApplyAllPoses();
    // Idle at 0.6 s (54 degrees), Run at 0.1166 s (-10.5 degrees), weighted about half-half.
    const float y = EulerAngles(spine->localRotation()).y;
    const float signedY = y > 180 ? y - 360 : y;
    EXPECT_GT(signedY, 10.0f);
    EXPECT_LT(signedY, 30.0f);
}

// The pose is a function of the state and its time alone: a bone only the faded-out clip moved is
// back at its bind pose after the fade, whether or not a pose was applied half-way through (a
// picture drawn or not).
TEST_F(AnimatorFixture, ABoneOnlyTheOldClipMovedIsAtItsBindPoseAfterTheFade) {
    ClipLibrary::Global().Register(SwingClip("Idle", 90));
    auto run = std::make_shared<AnimationClip>();
    run->name = "Run";
    run->length = 1.0f;
    run->looping = true;
    run->tracks = {BoneTrack{"Hips", {{0.0f, Identity()}}, {{0.0f, {0, 1, 0}}}}};
    ClipLibrary::Global().Register(run);
    SceneObject* spine = model->FindChild("Spine");
    Frames(30);
    animator->SetTrigger("run");
    Frames(7);
    animator->ApplyPose();  // mid-fade: the spine part way back from Idle's swing
    ASSERT_GT(std::abs(EulerAngles(spine->localRotation()).y), 1.0f);
    Frames(30);  // the fade is over
    ASSERT_FALSE(animator->InTransition());
    animator->ApplyPose();
    EXPECT_NEAR(EulerAngles(spine->localRotation()).y, 0.0f, 1e-3f);
}

TEST_F(AnimatorFixture, ClonedAnimatorStartsFreshAndSharesTheController) {
    animator->SetTrigger("fall");
    Frames(1);
    SceneObject* copy = engine.scene()->Instantiate(*model, nullptr);
    Animator* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->controller(), animator->controller());
    EXPECT_EQ(other->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->CurrentStateName(), "Down");
}

TEST(AnimationClipSampling, KeysInterpolateHoldAtTheEndsAndWrapWhenLooping) {
    AnimationClip clip;
    clip.length = 2.0f;
    clip.tracks = {BoneTrack{"B", {}, {{0.5f, {0, 0, 0}}, {1.5f, {10, 0, 0}}}}};
    EXPECT_FLOAT_EQ(clip.Sample(0, 0.0).position.x, 0.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1.0).position.x, 5.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1.9).position.x, 10.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0, 7.0).position.x, 10.0f);  // clamped
    clip.looping = true;
    EXPECT_FLOAT_EQ(clip.Sample(0, 3.0).position.x, 5.0f);  // 3 wraps to 1
    EXPECT_FALSE(clip.Sample(5, 1.0).hasPosition);          // no such track: bind pose
}

TEST(AnimatorControllerLoading, BrokenControllersNameTheFileAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{", "bad.json: not valid JSON"},
        {R"({"name": "c", "default": "A", "states": []})",
         "bad.json: \"states\" must be a non-empty list"},
        {R"({"name": "c", "default": "B", "states": [{"name": "A", "clip": "a"}]})",
         "bad.json: \"default\": state \"B\" does not exist"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a"}, {"name": "A", "clip": "b"}]})",
         "bad.json: state \"A\" is defined twice"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "length": -1}]})",
         "bad.json: state \"A\": \"length\" must be 0 or more"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "exit": "Z"}]})",
         "bad.json: state \"A\": state \"Z\" does not exist"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "loop": true, "exit": "A"}]})",
         "bad.json: state \"A\" loops, so it cannot have an exit"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a"}],
             "transitions": [{"trigger": "t", "to": "A", "from": ["A"], "except": ["A"]}]})",
         "bad.json: transition \"t\": give \"from\" or \"except\", not both"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a"}],
             "transitions": [{"trigger": "t", "to": "Q"}]})",
         "bad.json: transition \"t\": state \"Q\" does not exist"},
        // Numbers the JSON library cannot hold make it throw outside its parse errors.
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "length": 1e400}]})",
         "bad.json: not a usable controller"},
        // Beyond a float: must be refused before the conversion, not turned into infinity.
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "speed": 1e300}]})",
         "bad.json: state \"A\": \"speed\" must be at most 3600"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a", "length": 18446744073709551615}]})",
         "bad.json: state \"A\": \"length\" must be at most 3600"},
        {R"({"name": "c", "default": "A", "states": [{"name": "A", "clip": "a"}],
             "transitions": [{"trigger": "t", "to": "A", "fade": -0.0e5, "from": [1]}]})",
         "bad.json: transition \"t\": \"from\" must list state names"},
        {R"({"name": 7})", "bad.json: controller: \"name\" must be a non-empty string"},
        {"[]", "bad.json: the top level must be an object"},
    };
    for (const Case& c : cases) {
        auto r = AnimatorController::Parse(c.text, "bad.json");
        EXPECT_FALSE(r.controller) << c.text;
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    }
    auto missing = AnimatorController::LoadFile("no/such/controller.json");
    EXPECT_FALSE(missing.controller);
    EXPECT_EQ(missing.error, "no/such/controller.json: cannot be read (No such file or directory)");
    // Only regular files are read: a directory is named as one, not called broken JSON.
    auto directory = AnimatorController::LoadFile(".");
    EXPECT_FALSE(directory.controller);
    EXPECT_EQ(directory.error, ".: is a directory, not a regular file");
}

}  // namespace
