#pragma once
// One of the eleven places of a squad: its kick-off place and the formation places it runs to
// when its side has the ball or defends, with the speed factors for each.

#include <string_view>

#include "platform/core/Math.h"

namespace football {

struct SquadPlace {
    std::string_view role;  // e.g. "Goalkeeper", "Right Back": names the place's scene objects
    platform::Vec3 InitialPosition{0.0f};
    platform::Vec3 AttackPosition{0.0f};
    platform::Vec3 DefensePosition{0.0f};
    float GoToAttackSpeed = 1.0f;
    float GoToDefenseSpeed = 1.0f;
};

}  // namespace football
