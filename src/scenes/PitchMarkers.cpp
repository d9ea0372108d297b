#include "scenes/PitchMarkers.h"

#include "vocabulary/PitchLayout.h"

namespace football {

using platform::Vec3;
using namespace pitch;

namespace {
// Restart spots sit a little inside the lines so a ball resting on one touches no volume.
constexpr float kCornerInset = 0.4f;
constexpr float kTargetDepth = 0.4f;  // aiming points lie just behind the goal line
}  // namespace

std::array<Vec3, 4> PitchMarkers::CornerSpots() {
    const float x = kGoalLineX - kCornerInset, z = kTouchLineZ - kCornerInset,
                y = kRestartSpotHeight;
    return {Vec3{-x, y, z}, Vec3{-x, y, -z}, Vec3{x, y, -z}, Vec3{x, y, z}};
}

std::array<Vec3, 4> PitchMarkers::GoalKickSpots() {
    // The corners of the goal areas.
    const float x = kGoalLineX - kGoalAreaDepth, z = kGoalAreaHalfWidth, y = kRestartSpotHeight;
    return {Vec3{-x, y, z}, Vec3{-x, y, -z}, Vec3{x, y, -z}, Vec3{x, y, z}};
}

Vec3 PitchMarkers::PenaltySpot(bool homeEnd) {
    const float x = kGoalLineX - kPenaltySpotDistance;
    return {homeEnd ? -x : x, kRestartSpotHeight, 0.0f};
}

std::vector<Vec3> PitchMarkers::GoalTargets(bool homeGoal) {
    const float line = GoalLineX(homeGoal);
    const float x = line + (homeGoal ? -kTargetDepth : kTargetDepth);
    std::vector<Vec3> t = {
        {line, 1.0f, 0.0f},  // reference: centre of the goal line at play height
        {x, 0.5f, 0.0f},     // low centre
        {x, 0.9f, -3.0f},    // penalty right
        {x, 0.9f, 3.0f},     // penalty left
        {x, 2.2f, -3.1f},    // high right
        {x, 2.2f, 3.1f},     // high left
        {x, 1.5f, 0.0f},     // penalty centre
        {x, 0.5f, -3.7f},    // inside the post, negative z
        {x, 0.5f, 3.7f},     // inside the post, positive z
    };
    return t;
}

Vec3 PitchMarkers::Bench(bool home) {
    return {home ? -8.0f : 8.0f, kPlayHeight, 47.0f};
}

Vec3 PitchMarkers::Exit() {
    return {0.0f, kPlayHeight, 50.0f};
}

Vec3 PitchMarkers::RefereeStart() {
    return {-5.0f, kPlayHeight, -12.0f};
}

}  // namespace football
