/*
 * Checks the tables of places that both squads use at kick-off, in attack and in defence. The home
 * squad's own half is at negative x and it attacks towards positive x; a sign of 1 or -1 lets one
 * set of checks serve both sides. Distances are measured on the ground, without height.
 */
#include "scenes/Formation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vocabulary/PitchLayout.h"

namespace football {
namespace {

using platform::Vec3;
using namespace pitch;

float Ground(const Vec3& a, const Vec3& b) {
    return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

TEST(Formation, KickOffPlacesLeaveTheCentreCircleToTheKicker) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "away");
        for (const SquadPlace& p : Formation::For(home)) {
            SCOPED_TRACE(std::string(p.role));
            const Vec3& v = p.InitialPosition;
            EXPECT_EQ(v.x < 0, home) << "in the own half";
            EXPECT_GT(Ground(v, {}), kCentreCircleRadius);
            EXPECT_EQ(v.y, kPlayHeight);
        }
    }
    // The kick-off takers' spots are free of everyone else.
    for (bool home : {true, false})
        for (const SquadPlace& p : Formation::For(home)) {
            // Both takers' spots are checked against both squads, so neither side may crowd the
            // other's kicker.
            EXPECT_GT(Ground(p.InitialPosition, kHomeKickOffTaker), 3.0f);
            EXPECT_GT(Ground(p.InitialPosition, kAwayKickOffTaker), 3.0f);
        }
}

TEST(Formation, PlacesAreDistinctInsideThePitchAndSpaced) {
    std::vector<Vec3> kickOff;
    for (bool home : {true, false})
        for (const SquadPlace& p : Formation::For(home)) {
            SCOPED_TRACE(std::string(p.role));
            for (const Vec3& v : {p.InitialPosition, p.AttackPosition, p.DefensePosition}) {
                EXPECT_LT(std::abs(v.x), kGoalLineX);
                EXPECT_LT(std::abs(v.z), kTouchLineZ);
            }
            EXPECT_GT(Ground(p.AttackPosition, p.DefensePosition), 5.0f);
            // Attacking pushes towards the goal the squad attacks (+x for home).
            EXPECT_GT((p.AttackPosition.x - p.DefensePosition.x) * (home ? 1 : -1), 0.0f);
            EXPECT_GT(p.GoToAttackSpeed, 0.5f);
            EXPECT_GT(p.GoToDefenseSpeed, 0.5f);
            kickOff.push_back(p.InitialPosition);
        }
    // The list holds both squads, so opponents are compared too. Starting at i + 1 takes each pair
    // once and avoids measuring a place against itself.
    for (std::size_t i = 0; i < kickOff.size(); ++i)
        for (std::size_t j = i + 1; j < kickOff.size(); ++j)
            EXPECT_GT(Ground(kickOff[i], kickOff[j]), 4.0f) << i << " and " << j;
}

TEST(Formation, GoalkeeperGuardsTheOwnGoalAndAwayMirrorsHome) {
    for (bool home : {true, false}) {
        const auto& f = Formation::For(home);
        const Vec3 ownGoal{GoalLineX(home), kPlayHeight, 0.0f};
        // He defends from inside his goal area, in front of the mouth: behind the line he would
        // stand in his own net.
        const Vec3 keeper = f[squad::kGoalkeeper].DefensePosition;
        // Positive means into the pitch for either side. With goal lines at -50 and 50, keepers at
        // -47 and 47 would both give 3.
        const float out = (keeper.x - ownGoal.x) * (home ? 1.0f : -1.0f);
        EXPECT_GT(out, 0.0f);
        EXPECT_LT(out, kGoalAreaDepth);
        EXPECT_LT(std::abs(keeper.z), kGoalHalfWidth);
        // The keeper must have index 0: the comparison is strict, so measuring him against himself
        // would fail.
        for (int i = 1; i < kSquadSize; ++i) {
            EXPECT_LT(Ground(f[squad::kGoalkeeper].DefensePosition, ownGoal),
                      Ground(f[i].DefensePosition, ownGoal));
            EXPECT_LT(Ground(f[squad::kGoalkeeper].InitialPosition, ownGoal),
                      Ground(f[i].InitialPosition, ownGoal));
        }
    }
    for (int i = 0; i < kSquadSize; ++i) {
        const SquadPlace& h = Formation::Home()[i];
        const SquadPlace& a = Formation::Away()[i];
        EXPECT_EQ(a.role, h.role);
        // Away is home turned half round the centre spot, so x and z both change sign: (-20, 1,
        // 10) becomes (20, 1, -10). Changing x alone would swap each player's left and right.
        EXPECT_EQ(a.InitialPosition, Vec3(-h.InitialPosition.x, 1.0f, -h.InitialPosition.z));
        EXPECT_EQ(a.AttackPosition, Vec3(-h.AttackPosition.x, 1.0f, -h.AttackPosition.z));
        EXPECT_EQ(a.DefensePosition, Vec3(-h.DefensePosition.x, 1.0f, -h.DefensePosition.z));
        EXPECT_EQ(a.GoToAttackSpeed, h.GoToAttackSpeed);
    }
}

}  // namespace
}  // namespace football
