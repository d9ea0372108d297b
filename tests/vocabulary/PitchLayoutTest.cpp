#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "scenes/LayerCollisionMatrix.h"
#include "scenes/PitchMarkers.h"
#include "scenes/PitchVolumes.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {
namespace {

using platform::Vec3;
using namespace pitch;

// Does a ball centred at c overlap the volume (its bounds)?
bool BallTouches(const VolumeDesc& v, const Vec3& c) {
    const Vec3 lo = v.Min(), hi = v.Max();
    const Vec3 nearest = glm::clamp(c, lo, hi);
    const Vec3 d = c - nearest;
    return glm::dot(d, d) < kBallRadius * kBallRadius;
}

// Layers of the out-of-play volumes a ball centred at c overlaps.
std::set<int> LayersTouched(const Vec3& c) {
    std::set<int> out;
    for (const VolumeDesc& v : PitchVolumes::OutOfPlay())
        if (BallTouches(v, c)) out.insert(v.layer);
    return out;
}

TEST(PitchLayout, BallInPlayTouchesNoOutOfPlayVolume) {
    // Every place of the ball in play, up to a ball half over a line, on the ground or in the air.
    for (float x = -kGoalLineX; x <= kGoalLineX; x += 2.5f)
        for (float z = -kTouchLineZ; z <= kTouchLineZ; z += 2.0f)
            for (float y : {kBallRadius, 3.0f, 15.0f}) {
                const Vec3 c{x, y, z};
                EXPECT_TRUE(LayersTouched(c).empty()) << c.x << " " << c.y << " " << c.z;
            }
    // The edges exactly: the ball's centre on each line.
    for (float z = -kTouchLineZ; z <= kTouchLineZ; z += 1.0f) {
        EXPECT_TRUE(LayersTouched({-kGoalLineX, kBallRadius, z}).empty()) << z;
        EXPECT_TRUE(LayersTouched({kGoalLineX, kBallRadius, z}).empty()) << z;
    }
}

TEST(PitchLayout, BallWhollyOverALineTouchesTheVolumeOfThatLine) {
    const float over = 2.0f * kBallRadius + 0.05f;  // centre this far past the line
    struct Case {
        const char* what;
        Vec3 centre;
        int layer;
    };
    const Case cases[] = {
        {"touch line +z", {10.0f, kBallRadius, kTouchLineZ + over}, layers::kSideLine},
        {"touch line -z, in the air", {-30.0f, 6.0f, -kTouchLineZ - over}, layers::kSideLine},
        {"into the home goal", {-kGoalLineX - over, 1.0f, 2.0f}, layers::kGoalNotHome},
        {"into the away goal", {kGoalLineX + over, 1.0f, -3.5f}, layers::kGoalHome},
        {"home goal line beside the goal",
         {-kGoalLineX - over, kBallRadius, 5.0f},
         layers::kGoalLineHome},
        {"home goal line near the corner",
         {-kGoalLineX - over, kBallRadius, -40.0f},
         layers::kGoalLineHome},
        {"over the home crossbar",
         {-kGoalLineX - over, kGoalHeight + 0.6f, 0.0f},
         layers::kGoalLineHome},
        {"away goal line beside the goal",
         {kGoalLineX + over, 2.0f, -20.0f},
         layers::kGoalLineAway},
        {"over the away crossbar", {kGoalLineX + over, 8.0f, 1.0f}, layers::kGoalLineAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayersTouched(c.centre), std::set<int>{c.layer});
    }
}

// A ball at the hardest kick's speed is seen inside the volume it crosses at some physics step,
// whatever the phase of the steps and the angle of crossing.
TEST(PitchLayout, NoBallCrossesAnOutOfPlayVolumeBetweenTwoSteps) {
    struct Case {
        const char* what;
        Vec3 crossing;  // a point on the line
        Vec3 outward;
        int layer;
    };
    const Case cases[] = {
        {"touch line", {0.0f, kBallRadius, kTouchLineZ}, {0, 0, 1}, layers::kSideLine},
        {"goal line beside the goal",
         {kGoalLineX, kBallRadius, -15.0f},
         {1, 0, 0},
         layers::kGoalLineAway},
        {"goal mouth", {-kGoalLineX, 1.2f, 0.0f}, {-1, 0, 0}, layers::kGoalNotHome},
        {"over the bar", {-kGoalLineX, 6.0f, 0.0f}, {-1, 0, 0}, layers::kGoalLineHome},
    };
    const float stepLength = kMaxBallSpeed * kPhysicsStep;
    for (const Case& c : cases) {
        for (float angle : {0.0f, 30.0f, 60.0f}) {
            const float a = glm::radians(angle);
            const Vec3 along = glm::cross(c.outward, Vec3(0, 1, 0));
            const Vec3 dir = c.outward * std::cos(a) + along * std::sin(a);
            for (int phase = 0; phase < 10; ++phase) {
                bool seen = false;
                for (int k = -3; k < 6 && !seen; ++k) {
                    const Vec3 p = c.crossing + dir * (stepLength * (k + phase / 10.0f));
                    for (const VolumeDesc& v : PitchVolumes::OutOfPlay())
                        seen = seen || (v.layer == c.layer && BallTouches(v, p));
                }
                EXPECT_TRUE(seen) << c.what << " at " << angle << " degrees, phase " << phase;
            }
        }
    }
}

TEST(PitchLayout, OutOfPlayVolumesAreTriggersThatMeetOnlyTheBall) {
    for (const VolumeDesc& v : PitchVolumes::OutOfPlay()) {
        SCOPED_TRACE(v.name);
        EXPECT_TRUE(v.trigger);
        EXPECT_EQ(LayerCollisionMatrix::MaskFor(v.layer), 1u << layers::kBall);
    }
    for (const SideJumpVolumeDesc& s : PitchVolumes::GoalkeeperSideJumps())
        EXPECT_EQ(LayerCollisionMatrix::MaskFor(s.volume.layer), 1u << layers::kBall);
    for (const VolumeDesc& v : PitchVolumes::GoalFrames()) {
        EXPECT_FALSE(v.trigger) << v.name;
        EXPECT_TRUE(LayerCollisionMatrix::Meet(v.layer, layers::kBall));
    }
}

TEST(PitchLayout, LayerMatrixFootballersAndBlockers) {
    using namespace layers;
    const std::uint32_t bodies = (1u << kHomeBody) | (1u << kAwayBody);
    EXPECT_EQ(LayerCollisionMatrix::MaskFor(kHomeBody), bodies | (1u << kBall));
    EXPECT_EQ(LayerCollisionMatrix::MaskFor(kAwayBody), bodies | (1u << kBall));
    // Blockers are found only by the pass-lane ray; they must not stop the ball or footballers.
    EXPECT_EQ(LayerCollisionMatrix::MaskFor(kAwayPassBlocker), 0u);
    EXPECT_EQ(LayerCollisionMatrix::MaskFor(kHomePassBlocker), 0u);
    EXPECT_EQ(PitchVolumes::PassLaneBlocker(true).layer, kAwayPassBlocker);
    EXPECT_EQ(PitchVolumes::PassLaneBlocker(false).layer, kHomePassBlocker);
    EXPECT_EQ(PitchVolumes::FootballerVolume(true).layer, kHomeBody);
    EXPECT_EQ(PitchVolumes::FootballerVolume(false).layer, kAwayBody);
    for (int a = 0; a < kCount; ++a)
        for (int b = 0; b < kCount; ++b)
            EXPECT_EQ(LayerCollisionMatrix::Meet(a, b), LayerCollisionMatrix::Meet(b, a));
    EXPECT_FALSE(LayerCollisionMatrix::Meet(-1, kBall));
    EXPECT_EQ(LayerCollisionMatrix::MaskFor(40), 0u);
}

TEST(PitchLayout, KickOffAndPenaltyGeometry) {
    EXPECT_EQ(kBallKickOff, Vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(kHomeKickOffTaker, Vec3(0.0f, 1.0f, 1.7f));
    EXPECT_EQ(kAwayKickOffTaker, Vec3(0.0f, 1.0f, -1.7f));
    EXPECT_LT(GoalLineX(true), 0.0f);  // the home squad defends the goal at negative x
    EXPECT_EQ(PitchMarkers::PenaltySpot(true).x, -kGoalLineX + 12.0f);
    EXPECT_EQ(PitchMarkers::PenaltySpot(false).x, kGoalLineX - 12.0f);
    // The shoot-out's keeper stands 12 units goal-wards of the spot: on the goal line.
    EXPECT_EQ(PitchMarkers::PenaltyShootSpot().x - 12.0f, -kGoalLineX);
    // The home goal's volume and frame lie at negative x.
    for (const VolumeDesc& v : PitchVolumes::OutOfPlay())
        if (v.layer == layers::kGoalNotHome || v.layer == layers::kGoalLineHome) {
            EXPECT_LT(v.Max().x, -kGoalLineX) << v.name;
        }
}

TEST(PitchLayout, RestartSpotsFollowTheirLayout) {
    const auto corners = PitchMarkers::CornerSpots();
    const auto kicks = PitchMarkers::GoalKickSpots();
    // Entry: home end?, side z >= 0?
    const bool homeEnd[4] = {true, true, false, false};
    const bool positiveZ[4] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (const Vec3& s : {corners[i], kicks[i]}) {
            EXPECT_EQ(s.x < 0, homeEnd[i]);
            EXPECT_EQ(s.z >= 0, positiveZ[i]);
            EXPECT_TRUE(LayersTouched(s).empty()) << "a ball on the spot is in play";
        }
        // Corners sit in the corners; goal kicks at the edge of the goal area.
        EXPECT_GT(std::abs(corners[i].x), kGoalLineX - 1.0f);
        EXPECT_GT(std::abs(corners[i].z), kTouchLineZ - 1.0f);
        EXPECT_NEAR(std::abs(kicks[i].x), kGoalLineX - kGoalAreaDepth, 1e-4);
        // The goal-kick taker stands 2 units towards his own goal line, at the play height.
        const Vec3 keeper = kicks[i] + Vec3(homeEnd[i] ? -2.0f : 2.0f, 0.61f, 0.0f);
        EXPECT_NEAR(keeper.y, kPlayHeight, 1e-4);
        EXPECT_LT(std::abs(keeper.x), kGoalLineX);
        // The corner taker stands one unit beyond the touch line.
        const Vec3 taker = corners[i] + Vec3(0.0f, 1.0f, positiveZ[i] ? 1.0f : -1.0f);
        EXPECT_GT(std::abs(taker.z), kTouchLineZ);
    }
}

TEST(PitchLayout, GoalTargetsAimIntoTheirGoalMouth) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home goal" : "away goal");
        const auto t = PitchMarkers::GoalTargets(home);
        ASSERT_GE(t.size(), 7u);
        EXPECT_EQ(t[goal_target::kReference], Vec3(GoalLineX(home), kPlayHeight, 0.0f));
        for (std::size_t i = 1; i < t.size(); ++i) {
            EXPECT_EQ(t[i].x < 0, home) << i;
            EXPECT_GE(std::abs(t[i].x), kGoalLineX) << i;
            EXPECT_LT(std::abs(t[i].z), kGoalHalfWidth - kBallRadius) << i;
            EXPECT_GT(t[i].y, kBallRadius) << i;
            EXPECT_LT(t[i].y, kGoalHeight - kBallRadius) << i;
        }
        // The three penalty spots: the keeper's right (negative z at the home goal), left, centre.
        EXPECT_LT(t[goal_target::kPenaltyRight].z, -1.0f);
        EXPECT_GT(t[goal_target::kPenaltyLeft].z, 1.0f);
        EXPECT_EQ(t[goal_target::kPenaltyCentre].z, 0.0f);
    }
}

TEST(PitchLayout, KeeperSideVolumesDiveTowardsTheirOwnSide) {
    int dives = 0;
    for (const SideJumpVolumeDesc& s : PitchVolumes::GoalkeeperSideJumps()) {
        SCOPED_TRACE(s.volume.name);
        const Vec3 c = s.volume.centre;
        EXPECT_EQ(c.x < 0, s.homeGoal);
        EXPECT_LT(std::abs(c.x), kGoalLineX) << "in front of the goal line";
        // Dives start in the mouth; deflections sit outside the posts, where pushing the ball
        // from the keeper towards them sends it wide.
        const bool plus = c.z > 0;
        const float inner = plus ? s.volume.Min().z : -s.volume.Max().z;
        const float outer = plus ? s.volume.Max().z : -s.volume.Min().z;
        if (s.isAddForce) {
            EXPECT_GT(inner, kGoalHalfWidth + 2 * kPostRadius);
        } else {
            EXPECT_LE(outer, kGoalHalfWidth);
        }
        // The home keeper faces +x: his right is negative z; the away keeper's is positive z.
        EXPECT_EQ(s.isRightJump, s.homeGoal ? c.z < 0 : c.z > 0);
        if (!s.isAddForce) ++dives;
    }
    EXPECT_EQ(dives, 4);
}

TEST(PitchLayout, DeflectVolumesPushWideOnlyBallsThatMissTheGoal) {
    // Straight low shots at the away goal from every angle up to 50 degrees off the line:
    // one that crosses the line between the posts never meets a deflect volume on the way in;
    // one that crosses just outside the post does.
    auto deflected = [](float crossingZ, float angle) {
        const float a = glm::radians(angle);
        const Vec3 dir(std::cos(a), 0.0f, std::sin(a));  // heading into the goal, drifting +z
        const Vec3 crossing(kGoalLineX, 0.5f, crossingZ);
        for (float back = 0.0f; back < 12.0f; back += 0.02f)
            for (const SideJumpVolumeDesc& s : PitchVolumes::GoalkeeperSideJumps())
                if (s.isAddForce && BallTouches(s.volume, crossing - dir * back)) return true;
        return false;
    };
    for (float angle : {0.0f, 20.0f, 40.0f, 50.0f}) {
        SCOPED_TRACE(angle);
        for (float z = -kGoalHalfWidth + kBallRadius; z <= kGoalHalfWidth - kBallRadius; z += 0.25f)
            EXPECT_FALSE(deflected(z, angle)) << "a goal at z " << z;
        EXPECT_TRUE(deflected(kGoalHalfWidth + 2 * kPostRadius + 0.6f, -angle))
            << "a miss coming in from the far side";
    }
}

}  // namespace
}  // namespace football
