/*
 * Checks rotation, angle and vector helpers against values worked out by hand, then the random
 * generator's repeatability and bounds. The cases fix the conventions: angles in degrees, forward
 * along +z, up along +y, and a positive yaw turning forward towards +x. Most comparisons allow a
 * small tolerance for rounding.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, LookRotationPointsForwardAlongTheDirection) {
    struct Case {
        Vec3 dir;
    };
    for (Vec3 d : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(3, 0, 4), Vec3(1, 1, 0)}) {
        const Quat q = LookRotation(d);
        // The direction need not have unit length: (3, 0, 4) is 5 long and must give (0.6, 0,
        // 0.8).
        ExpectVec(q * kForward, glm::normalize(d));
        EXPECT_GT((q * kUp).y, 0.0f);  // stays upright
    }
    // +x is a yaw of 90 degrees; zero gives identity; straight up still gives a valid rotation.
    EXPECT_NEAR(Angle(LookRotation({1, 0, 0}), Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(Angle(LookRotation(Vec3(0.0f)), Identity()), 0.0f);
    ExpectVec(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});
}

TEST(Math, RotateTowardsStepsByAtMostTheLimitAndNeverPasses) {
    const Quat from = Identity();
    const Quat to = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(RotateTowards(from, to, 30.0f), from), 30.0f, 1e-2f);
    EXPECT_NEAR(Angle(RotateTowards(from, to, 30.0f), to), 60.0f, 1e-2f);
    // 500 is more than the 90 degrees to go, so the turn ends at the target.
    EXPECT_NEAR(Angle(RotateTowards(from, to, 500.0f), to), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(RotateTowards(from, from, 5.0f), from), 0.0f, 1e-3f);
}

TEST(Math, AnglesAreZeroTo180Degrees) {
    EXPECT_NEAR(Angle(Identity(), Euler(0, 180, 0)), 180.0f, 1e-2f);
    EXPECT_NEAR(Angle(Identity(), Euler(0, 270, 0)), 90.0f, 1e-2f);  // the short way round
    EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(0, 0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(-2, 0, 0)), 180.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(1, 0, 1)), 45.0f, 1e-4f);
    // A zero vector has no direction; the answer is 0, not NaN.
    EXPECT_EQ(Angle(Vec3(0.0f), Vec3(1, 0, 0)), 0.0f);
}

TEST(Math, YawRotationTurnsForwardTowardsPlusX) {
    ExpectVec(RotateYaw({0, 0, 1}, 90.0f), {1, 0, 0});
    ExpectVec(RotateYaw({0, 0, 1}, -90.0f), {-1, 0, 0});
    ExpectVec(RotateYaw({1, 0, 0}, 180.0f), {-1, 0, 0});
    ExpectVec(RotateYaw({1, 2, 0}, 90.0f), {0, 2, -1});  // height untouched
}

TEST(Math, EulerRoundTripsAndNormalisingZeroGivesZero) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(0, 270, 0), Vec3(350, 45, 5)}) {
        const Quat q = Euler(e);
        // Compares rotations, not the three numbers, since different Euler angles can describe one
        // rotation.
        EXPECT_NEAR(Angle(Euler(EulerAngles(q)), q), 0.0f, 1e-2f);
    }
    ExpectVec(Normalized(Vec3(0.0f)), Vec3(0.0f));
    ExpectVec(Normalized(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Distance({1, 2, 3}, {1, 2, 3}), 0.0f);
    // The root of 4 + 9 + 36 is 7; without y it would be about 6.3.
    EXPECT_FLOAT_EQ(Distance({0, 0, 0}, {2, 3, 6}), 7.0f);  // 3D length, not planar
    ExpectVec(MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0});
    ExpectVec(MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), {1, 0, 0});
}

TEST(RandomGen, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 7);
        EXPECT_EQ(x, b.Range(0, 7));
        // With seven possible values some draws match by chance, so one difference in the hundred
        // is enough.
        differs |= x != c.Range(0, 7);
    }
    EXPECT_TRUE(differs);
    Random r(3);
    int seen[4] = {};
    bool hitMin = false, hitMax = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = r.Range(0, 4);  // half-open: 0..3
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        ++seen[v];
        const float f = r.Range(-1.0f, 1.0f);  // closed
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        hitMin |= f < -0.999f;
        hitMax |= f > 0.999f;
    }
    // 20000 draws over four values average 5000 each, which leaves 500 for chance.
    for (int s : seen) EXPECT_GT(s, 4500);
    EXPECT_TRUE(hitMin && hitMax);
    // An empty range, or one whose end lies below its start, gives the start.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

}  // namespace
