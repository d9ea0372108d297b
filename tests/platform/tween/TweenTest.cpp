/*
 * Checks one-axis MoveFrom tweens and the Ease curves that shape them. The tests place an object
 * under an offset parent, start a tween, advance the engine in fixed frames and compare the world
 * position with start + (home - start) * eased progress. Home is where the object stood when
 * MoveFrom was called, so it has to be in place first. Other checks count the live tweens after
 * objects or scenes go away, and the last test evaluates the curves without an engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

using namespace platform;

namespace {

struct Tweens : ::testing::Test {
    Engine engine;
    // Takes engine by reference, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    TweenSystem tweens{engine};
    SceneObject* play = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "Title", [](Scene&) {});
        engine.RegisterScene(1, "Other", [](Scene&) {});
        engine.LoadScene(0);
        SceneObject* parent = engine.scene()->CreateObject("canvas");
        parent->SetLocalPosition({10, 20, 0});
        play = parent->CreateChild("play");
        play->SetLocalPosition({300, -200, 5});  // world (310, -180, 5)
    }
    // Game time advances by dt per frame at time scale 1.
    void Run(double seconds, double dt = 0.05) {
        // Adding 0.5 before the cast rounds to the nearest whole frame; a quotient just under 7
        // would otherwise lose one.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) engine.Frame(dt);
    }
};

TEST_F(Tweens, MoveFromStandsAtTheStartThroughTheDelayThenEasesHome) {
    // The title screen's play button: y from 2000, 1 s, after 0.3 s.
    tweens.MoveFrom(play, Axis::Y, 2000, 1.0f, 0.3f, kEaseInOutQuad);
    EXPECT_FLOAT_EQ(play->position().y, 2000);  // at once
    Run(0.2);
    EXPECT_FLOAT_EQ(play->position().y, 2000);  // still waiting
    Run(0.35);  // 0.25 s into the move: ease-in-out quad gives 0.125
    // Home is the world y of -180, not the local -200: 2000 - 2180 * 0.125 = 1727.5.
    EXPECT_NEAR(play->position().y, 2000 + (-180 - 2000) * 0.125f, 0.05f);
    Run(0.25);  // halfway
    EXPECT_NEAR(play->position().y, 2000 + (-180 - 2000) * 0.5f, 0.05f);
    Run(0.5);
    EXPECT_FLOAT_EQ(play->position().y, -180);
    EXPECT_FLOAT_EQ(play->position().x, 310);
    EXPECT_FLOAT_EQ(play->position().z, 5);
    EXPECT_EQ(tweens.activeCount(), 0u);
    Run(0.5);
    EXPECT_FLOAT_EQ(play->position().y, -180);
}

TEST_F(Tweens, RunInGameTimeSoASlowerTimeScaleTakesLonger) {
    engine.time().scale = 0.5;
    tweens.MoveFrom(play, Axis::X, 3000, 0.7f, 0.3f, Ease::InOutQuad);
    Run(0.6);  // 0.3 s of game time: the delay has just passed
    EXPECT_NEAR(play->position().x, 3000, 0.05f);
    // 14 frames of 0.025 s game time make 0.35 s, half of the 0.7 s move, so x is 1655.
    Run(0.7);  // halfway through the move
    EXPECT_NEAR(play->position().x, 3000 + (310 - 3000) * 0.5f, 0.05f);
    // Scale 0 stops game time: a second of frames must leave x where it is, and the tween must
    // survive to resume from there.
    engine.time().scale = 0.0;
    Run(1.0);
    EXPECT_NEAR(play->position().x, 3000 + (310 - 3000) * 0.5f, 0.05f);
    engine.time().scale = 0.5;
    Run(0.8);
    EXPECT_FLOAT_EQ(play->position().x, 310);
}

TEST_F(Tweens, ZeroDurationArrivesRightAfterTheDelayAndAxesAreIndependent) {
    tweens.MoveFrom(play, Axis::X, 3000, 0.0f, 0.1f, Ease::Linear);
    tweens.MoveFrom(play, Axis::Y, 2000, 0.5f, 0.0f, Ease::Linear);
    Run(0.05);
    EXPECT_FLOAT_EQ(play->position().x, 3000);
    // This frame completes the 0.1 s delay, and x lands in the same frame. By then y has run 0.1 /
    // 0.5 = 0.2 of its way, to 1564.
    Run(0.05);
    EXPECT_FLOAT_EQ(play->position().x, 310);
    EXPECT_NEAR(play->position().y, 2000 + (-180 - 2000) * 0.2f, 0.05f);
}

TEST_F(Tweens, DestroyedObjectsAndUnloadedScenesDropTheirTweens) {
    tweens.MoveFrom(play, Axis::Y, 2000, 1.0f, 0.0f, Ease::InOutQuad);
    SceneObject* other = engine.scene()->CreateObject("other");
    tweens.MoveFrom(other, Axis::X, 100, 1.0f, 0.0f, Ease::InOutQuad);
    engine.scene()->Destroy(play);
    Run(0.2);  // must not touch the freed object
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_TRUE(tweens.IsTweening(other));
    // No frame runs between the load and the count, so the load itself has to drop the tween.
    engine.LoadScene(1);
    EXPECT_EQ(tweens.activeCount(), 0u);
    Run(0.2);
}

TEST_F(Tweens, UnknownEasingNamesAreLoggedAndEaseLinearly) {
    LogCapture log;
    EXPECT_NE(tweens.MoveFrom(play, Axis::Y, 1000, 1.0f, 0.0f, "easeSideways"), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
    Run(0.25);
    EXPECT_NEAR(play->position().y, 1000 + (-180 - 1000) * 0.25f, 0.05f);
    EXPECT_EQ(tweens.MoveFrom(nullptr, Axis::Y, 0, 1, 0, Ease::Linear), 0u);
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndNamesRoundTrip) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
        // Progress outside 0 to 1 gives the end values instead of extrapolating.
        EXPECT_NEAR(Evaluate(e, -1.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-6f);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    // The second half mirrors the first: 1 - 2 * 0.25 * 0.25 = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FALSE(EaseFromName("EaseInOutQuad").has_value());
}

}  // namespace
