#pragma once
// The player's actions in a match, whatever device they come from.

#include <string_view>

namespace platform {

enum class Action {
    Pass,    // also "change footballer" while defending, as the game decides
    Shoot,   // also tackle while defending
    Sprint,  // held
    Tackle,
    ChangePlayer,
    Pause,
    PenaltyLeft,
    PenaltyCentre,
    PenaltyRight,
    Pressure,  // held: press the ball carrier while defending
    Count
};

inline constexpr int kActionCount = static_cast<int>(Action::Count);

std::string_view ActionName(Action a);

}  // namespace platform
