#pragma once
// The 4-3-3 both squads play. Squad indices carry fixed roles: 0 keeps goal, 1 receives throw-ins
// and takes corners, 4 takes throw-ins, 1-4 receive the goalkeeper's throws, 5-7 receive the
// first-touch passes of restarts, 10 takes the kick-off; penalty kick n is taken by 10 - n.

#include <array>

#include "scenes/SquadPlace.h"

namespace football {

inline constexpr int kSquadSize = 11;

// Running speeds in units per second of game time. At the match's time scale of 0.65 an
// outfield footballer at 8 crosses the screen at about 4.5 m/s of pitch, a run, and keeps up
// with the referee (8) and with play; the engine's default of 4 was a walk (2.3 m/s), in which a
// footballer needed half of a 59-second half to cross the pitch. Goalkeepers keep 4: their dive
// (3.5 times their speed for 0.6 s, 8.4 units) matches the 9 units within which one starts.
inline constexpr float kOutfieldSpeed = 8.0f;
inline constexpr float kGoalkeeperSpeed = 4.0f;

namespace squad {
inline constexpr int kGoalkeeper = 0;
inline constexpr int kThrowInReceiver = 1;
inline constexpr int kCornerTaker = 1;
inline constexpr int kThrowInTaker = 4;
inline constexpr int kKickOffTaker = 10;
}  // namespace squad

class Formation {
  public:
    // The home squad, defending the goal at negative x.
    static const std::array<SquadPlace, kSquadSize>& Home();
    // The away squad: the home squad's places turned half a turn about the centre spot, so each
    // role keeps its side relative to the goal it attacks.
    static const std::array<SquadPlace, kSquadSize>& Away();
    static const std::array<SquadPlace, kSquadSize>& For(bool home) {
        return home ? Home() : Away();
    }
};

}  // namespace football
