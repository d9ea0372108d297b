#pragma once
// A `GoalkeeperSideJump` volume beside a goal: a corner dive for the goal's keeper, or a
// deflection of the ball wide (isAddForce).

#include "scenes/VolumeDesc.h"

namespace football {

struct SideJumpVolumeDesc {
    VolumeDesc volume;
    bool homeGoal = true;  // serves the home goalkeeper (the goal at negative x)
    bool isRightJump = false;
    bool isAddForce = false;
};

}  // namespace football
