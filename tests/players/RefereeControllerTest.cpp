/*
 * Checks how the referee follows play: he keeps within a band of distances from a goal point at
 * two thirds of the ball's position, with separate start and stop distances. The RefereeRun tests
 * pass plain values to the controller's static functions. The Referee fixture steps a match scene
 * instead and reads his position, clip, figure and facing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../match/GameMatchFixture.h"

namespace football {
namespace {

using platform::Vec3;

// No earlier motion is passed in, so these cases show where a standing referee sets off. The last
// place is 25 along x and 12 along z from the goal point, about 27.7 away.
TEST(RefereeRun, KeepsBetweenSevenAndFifteenUnitsFromTwoThirdsOfTheBall) {
    // The ball at (30, 0.5, 0): the goal point is (20, 1/3, 0).
    const Vec3 ball{30.0f, 0.5f, 0.0f};
    struct Case {
        Vec3 referee;
        float expectedSign;  // +1 toward the goal point, -1 away, 0 stands
    };
    const Case cases[] = {
        {{20.0f, 1.0f, -6.0f}, -1.0f},  // 6 away: backs off
        {{20.0f, 1.0f, -7.5f}, 0.0f},   // just inside the band
        {{20.0f, 1.0f, -14.9f}, 0.0f},  // still inside
        {{20.0f, 1.0f, -16.0f}, 1.0f},  // beyond 15: closes in
        {{-5.0f, 1.0f, -12.0f}, 1.0f},  // the kick-off place
    };
    const Vec3 goal = RefereeController::GoalPoint(ball);
    EXPECT_NEAR(goal.x, 20.0f, 1e-5f);
    for (const Case& c : cases) {
        const Vec3 m = RefereeController::RunDirection(c.referee, ball);
        EXPECT_EQ(m.y, 0.0f);
        if (c.expectedSign == 0.0f) {
            EXPECT_EQ(m, Vec3(0.0f)) << c.referee.z;
            continue;
        }
        EXPECT_NEAR(platform::Length(m), 1.0f, 1e-5f) << "full speed on the ground";
        // Both vectors have unit length, so the dot product is 1 straight towards the goal point
        // and -1 straight away from it; a sideways drift would move it towards 0.
        const Vec3 toGoal =
            platform::Normalized(Vec3(goal.x - c.referee.x, 0.0f, goal.z - c.referee.z));
        EXPECT_NEAR(platform::Dot(m, toGoal), c.expectedSign, 1e-5f) << c.referee.z;
    }
}

// The next motion depends on the last: 1 closes in, -1 backs off, 0 stands. At 14 a standing man
// stays put, but one closing in runs on until 9; one backing off goes on until 10. A motion that
// has overshot ends in standing, as with closing in at 6, and does not reverse at once.
TEST(RefereeRun, OnceRunningHeGoesOnIntoTheBandBeforeStanding) {
    struct Case {
        int motion;
        float distance;
        int next;
    };
    const Case cases[] = {
        {0, 15.5f, 1},  {1, 14.0f, 1},  {1, 9.5f, 1},   {1, 9.0f, 0}, {0, 14.0f, 0}, {0, 6.5f, -1},
        {-1, 8.0f, -1}, {-1, 9.9f, -1}, {-1, 10.0f, 0}, {0, 8.0f, 0}, {1, 6.0f, 0},  {-1, 16.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefereeController::NextMotion(c.motion, c.distance), c.next)
            << c.motion << " at " << c.distance;
}

class Referee : public GameMatchFixture {
  protected:
    RefereeController* controller() const { return referee->GetComponent<RefereeController>(); }
    int Figures() const {
        int n = 0;
        for (const auto& child : referee->children())
            n += child->GetComponent<platform::Animator>() != nullptr;
        return n;
    }
};

TEST_F(Referee, RunsAtEightUnitsASecondOnlyWhilePlayIsOn) {
    ParkEveryone();
    SetBall({30.0f, 0.25f, 0.0f});
    referee->SetPosition({20.0f, 1.0f, -30.0f});  // 30 from the goal point
    Seconds(0.5);
    EXPECT_EQ(referee->position(), Vec3(20.0f, 1.0f, -30.0f)) << "outside play he stands";

    mc->PlayingMatch = true;
    const Vec3 before = referee->position();
    Seconds(0.5);
    // Half a second at 8 units a second gives 4 units, all along z because he already shares the
    // goal point's x.
    const Vec3 step = referee->position() - before;
    EXPECT_NEAR(step.y, 0.0f, 1e-5f);
    EXPECT_NEAR(step.z, 4.0f, 0.02f) << "straight at his goal point";
    EXPECT_NEAR(step.x, 0.0f, 0.02f);

    // Within the band he stops; too close he backs off.
    referee->SetPosition({20.0f, 1.0f, -8.5f});
    Seconds(0.5);
    EXPECT_EQ(referee->position(), Vec3(20.0f, 1.0f, -8.5f));
    referee->SetPosition({20.0f, 1.0f, -3.0f});
    // A quarter of a second at 8 units a second takes him from 3 away to 5, still short of the 10
    // where backing off ends.
    Seconds(0.25);
    EXPECT_NEAR(referee->position().z, -5.0f, 0.02f);
}

TEST_F(Referee, AtTheEdgeOfHisBandHeSettlesInsteadOfFlickering) {
    // The ball creeps away, so his goal point drifts past the far edge of his band again and
    // again; he should run into the band and stand, not start and stop with every frame.
    ParkEveryone();
    mc->PlayingMatch = true;
    auto* animator = referee->GetComponentInChildren<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    Vec3 ball{0.0f, 0.25f, 0.0f};
    referee->SetPosition({0.0f, 1.0f, -14.9f});
    std::string clip;
    int switches = 0;
    const double seconds = 10.0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        // The goal point drifts at two thirds of this, 1 unit a second. He gains about 7 a second
        // while running from 15 in to 9, then stands for some 6 seconds, so ten seconds hold only
        // a few clip switches.
        ball.z += 1.5f * static_cast<float>(kFrame);
        SetBall(ball);
        engine.Frame(kFrame);
        const std::string now = animator->CurrentClipName();
        if (now != clip) {
            if (!clip.empty()) ++switches;
            clip = now;
        }
    }
    EXPECT_LE(switches / seconds, 1.0);
    EXPECT_GT(switches, 0) << "he did follow the ball";
}

TEST_F(Referee, HisFigureIsBuiltOnceWithSkinAndEyesFromTheMaterials) {
    ASSERT_EQ(Figures(), 1);
    platform::SceneObject* figure = referee->child(0);
    EXPECT_EQ(figure->localPosition(), Vec3(0.0f, -1.0f, 0.0f));
    auto* body = figure->GetComponentInChildren<platform::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    const auto materials = body->materials();
    ASSERT_GE(materials.size(), 2u);
    const auto& skins = game->PlayerBodyType0Materials;
    const auto& eyes = game->PlayerEyesMaterials;
    EXPECT_NE(std::find(skins.begin(), skins.end(), materials[0]), skins.end());
    EXPECT_NE(std::find(eyes.begin(), eyes.end(), materials[1]), eyes.end());

    // Every activation records a new reset position, but never builds a second figure.
    referee->SetActive(false);
    referee->SetPosition({3.0f, 1.0f, 4.0f});
    referee->SetActive(true);
    EXPECT_EQ(Figures(), 1);
    referee->SetPosition({9.0f, 1.0f, 9.0f});
    controller()->ResetPosition();
    EXPECT_EQ(referee->position(), Vec3(3.0f, 1.0f, 4.0f));
}

TEST_F(Referee, ResetPositionTurnsHimOneStepTowardTheBall) {
    platform::SceneObject* model = referee->child(0);
    SetBall({0.0f, 0.25f, 20.0f});
    referee->SetPosition({0.0f, 1.0f, 0.0f});
    referee->SetActive(false);
    referee->SetActive(true);  // resets to the origin from here on
    model->SetRotation(platform::LookRotation({0.0f, 0.0f, -1.0f}));  // his back to the ball
    engine.Frame(kFrame);
    controller()->ResetPosition();
    // The ball is straight behind him, so a snap would read 180 degrees. The angle covers both the
    // frame above and the reset, which together may turn him only one frame's share of 360 degrees
    // a second.
    const float turned =
        platform::Angle(platform::LookRotation({0.0f, 0.0f, -1.0f}), model->rotation());
    EXPECT_NEAR(turned, 360.0f * static_cast<float>(kFrame), 0.1f)
        << "one frame's turn, not a snap";
}

}  // namespace
}  // namespace football
