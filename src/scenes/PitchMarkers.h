#pragma once
// Marker points of the pitch: restart spots, penalty spots, the goals' aiming points, benches,
// the exit and the referee's place.
//
// Corner and goal-kick spots share one layout: 0 and 1 at the home end, 2 and 3 at the away end;
// 0 and 3 on the side of positive z, 1 and 2 on the side of negative z.

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace football {

namespace goal_target {
inline constexpr int kReference = 0;  // distances to a goal are measured from here
inline constexpr int kLowCentre = 1;
inline constexpr int kPenaltyRight = 2;  // low, on the home keeper's right (negative z)
inline constexpr int kPenaltyLeft = 3;   // low, on his left (positive z)
inline constexpr int kHighRight = 4;
inline constexpr int kHighLeft = 5;
inline constexpr int kPenaltyCentre = 6;
inline constexpr int kCount = 9;
}  // namespace goal_target

class PitchMarkers {
  public:
    static std::array<platform::Vec3, 4> CornerSpots();
    static std::array<platform::Vec3, 4> GoalKickSpots();
    // Ball-height points on the spot 12 units out from the goal line.
    static platform::Vec3 PenaltySpot(bool homeEnd);
    // Where the shoot-out's kicks are taken: all at the goal the home squad defends.
    static platform::Vec3 PenaltyShootSpot() { return PenaltySpot(true); }
    // Aiming points in the goal defended by the home squad (homeGoal) or the away squad; the
    // entries are those of goal_target.
    static std::vector<platform::Vec3> GoalTargets(bool homeGoal);
    static platform::Vec3 Bench(bool home);
    static platform::Vec3 Exit();
    static platform::Vec3 RefereeStart();
};

}  // namespace football
