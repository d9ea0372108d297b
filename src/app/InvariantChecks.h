#pragma once
// The game's invariants, checked after every frame of a run in the sanitizer build (and by the
// soak script through it): a violation stops the run with its frame and seed, so a soak over
// many seeds finds faults that no single test reaches.
//
// While a match scene is live:
//   - every footballer's and the ball's position and the ball's velocity are finite;
//   - the ball is carried or inside the pitch with a margin (wider while play is stopped), and
//     above the grass;
//   - exactly one footballer is selected while a match is played;
//   - within a match the clock (half, time played) never runs backwards and the scores only
//     grow;
// and always: the number of waiting routines stays bounded.

#include <cstdint>
#include <string>

namespace platform {
class Engine;
}

namespace football {

// Whether this build checks them in every run (the sanitizer build does).
bool InvariantChecksBuiltIn();

class InvariantChecks {
  public:
    // Far above the game's own count (a few dozen), far below a leak's.
    static constexpr std::size_t kMaxRoutines = 2000;
    // How far beyond the lines the ball may be while in play: the out-of-play volumes stop play
    // within a unit of the line, so more is a ball that escaped them.
    static constexpr float kInPlayMargin = 10.0f;
    // Out of play the ball flies on until the restart places it (a hard kick covers some 60
    // units a second); beyond this it has left the stadium for good.
    static constexpr float kOutOfPlayMargin = 200.0f;

    // Checks the state the last frame left; the first violation, described, or empty.
    std::string Check(platform::Engine& engine);

  private:
    const void* match_ = nullptr;  // the match controller of the match being followed
    int half_ = 0;
    int played_ = 0;  // clock seconds played in the half
    int homeScore_ = 0;
    int awayScore_ = 0;
};

}  // namespace football
