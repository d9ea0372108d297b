/*
 * Checks how a footballer wires itself to its model on activation, what a reset restores, and how
 * it refreshes its cached view of the ball. The tests put footballers and the ball in place, let
 * simulated time run long enough for the periodic refreshes, then read the results, using
 * PlayerControllerAccess for the ball view and the closest footballers.
 */
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "platform/animation/Animator.h"
#include "platform/render/TextLabel3D.h"

namespace football {
namespace {

using platform::SceneObject;
using platform::Vec3;
using Access = PlayerControllerAccess;

// Based on MatchFixture rather than InPlayFixture: play is not running until a test calls
// RunMatch, which the outside-play checks rely on.
class FootballerCore : public MatchFixture {};

TEST_F(FootballerCore, ActivationFindsTheModelPartsByLayerAndHidesTheName) {
    PlayerController* p = Home(6);
    SceneObject* model = p->object()->FindChild("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(p->BodyShapeObject, model->FindChild("Body"));
    EXPECT_EQ(p->BootsShapeObject, model->FindChild("Boots"));
    EXPECT_EQ(p->HairShapeObjectsParent, model->FindChild("Hair"));
    EXPECT_EQ(p->GoalkeeperBallParent, model->FindChild("Hands"));
    // The parent's own node first, so hair type k is entry k + 1.
    ASSERT_EQ(p->HairShapeObjects.size(), 10u);
    EXPECT_EQ(p->HairShapeObjects[0], p->HairShapeObjectsParent);
    EXPECT_EQ(p->HairShapeObjects[4], model->FindChild("Hair 3"));
    for (PlayerController* f : mc->HomeTeamPlayers) EXPECT_EQ(f->PlayerName->characterSize, 0.0f);
    for (PlayerController* f : mc->AwayTeamPlayers) EXPECT_EQ(f->PlayerName->characterSize, 0.0f);
}

TEST_F(FootballerCore, ReactivationKeepsAFilledHairArrayAndASceneSetBallHoldingPoint) {
    PlayerController* p = Home(3);
    SceneObject* model = p->object()->FindChild("Model");
    SceneObject* scenePoint = p->object()->CreateChild("Scene hands");
    p->object()->SetActive(false);
    // One entry instead of the usual ten, so a refill on activation would show in the size. The
    // edits come while he is inactive because SetActive(true) runs the lookup again.
    p->HairShapeObjects = {model->FindChild("Hair 5")};
    model->FindChild("Hands")->SetLayer(0);  // the model has no layer-24 node now
    p->GoalkeeperBallParent = scenePoint;
    p->object()->SetActive(true);
    EXPECT_EQ(p->HairShapeObjects.size(), 1u);
    EXPECT_EQ(p->GoalkeeperBallParent, scenePoint);
}

TEST_F(FootballerCore, ResetPlayerFacesTheCentreAndLeavesTheNodeUnturned) {
    PlayerController* p = Away(5);
    SceneObject* model = p->object()->FindChild("Model");
    // Turned along -z first, so the facing check depends on the reset turning the model. Only this
    // child turns; the footballer's own node must keep the identity rotation.
    model->SetRotation(platform::LookRotation(Vec3(0, 0, -1)));
    Place(p, Vec3(5, 1, 5));
    p->IsCelebrating = true;
    p->Tackled = true;
    p->ResetPlayer();
    const Vec3 start = p->InitialPosition->position();
    EXPECT_EQ(p->object()->position(), start);
    EXPECT_FALSE(p->IsCelebrating);
    EXPECT_FALSE(p->Tackled);
    const Vec3 facing = model->forward();
    const Vec3 toCentre = platform::Normalized(Vec3(-start.x, 0, -start.z));
    EXPECT_NEAR(platform::Dot(facing, toCentre), 1.0f, 1e-4);
    EXPECT_EQ(p->object()->rotation(), platform::Identity());
    EXPECT_TRUE(model->GetComponent<platform::Animator>()->IsTriggerSet("idle"));
}

TEST_F(FootballerCore, OutsidePlayTheBallViewPointsAtTheCentreAndHeightIsFree) {
    PlayerController* p = Home(8);
    Place(p, Vec3(-10, 3, 4));
    SetBall(Vec3(20, 0.5f, 0));
    Seconds(0.15);
    EXPECT_EQ(p->object()->position().y, 3.0f);
    // Centre (0, 1, 0) minus his place (-10, 3, 4). Aimed at the ball, x would be 30.
    EXPECT_EQ(Access::BallDirection(*p), Vec3(10, -2, -4));

    mc->RunMatch();
    Seconds(0.15);
    const Vec3 at = p->object()->position();
    EXPECT_EQ(at.y, 1.0f);
    // He may move between the last refresh and this read, hence the tolerance.
    EXPECT_NEAR(Access::BallDirection(*p).x, 20.0f - at.x, 0.2f);
    EXPECT_EQ(Access::BallDirection(*p).y, 0.0f);
    EXPECT_NE(Access::closestTeam(*p), nullptr);
    EXPECT_NE(Access::closestOpponent(*p), nullptr);
    EXPECT_NE(Access::secondClosest(*p), nullptr);
}

TEST_F(FootballerCore, BallLagPositionLooksAheadByDistanceOver25) {
    PlayerController* p = Home(8);
    Place(p, Vec3(0, 1, 0));
    SetBall(Vec3(50, 1, 0));
    Seconds(0.3);
    EXPECT_NEAR(p->BallFuturePosition.x, 50.0f, 1e-3) << "a resting ball predicts itself";

    // Give the ball a velocity just before the next cycle (every 0.25 s).
    Seconds(0.15);
    SetBall(Vec3(50, 1, 0), Vec3(10, 0, 0));
    // The waits so far total 0.45 s; this one runs to 0.55 s, across the cycle due at 0.5 s. The
    // expected value is 50 + 10 * 50 / 25 = 70. Measured after a full 0.1 s of rolling, the ball
    // is at 51 and gives 51 + 10 * 51 / 25 = 71.4, still within 1.5.
    Seconds(0.1);
    // The ball rolls on for up to a tenth of a second before the cycle measures it.
    EXPECT_NEAR(p->BallFuturePosition.x, 50.0f + 10.0f * 50.0f / 25.0f, 1.5f);
}

}  // namespace
}  // namespace football
