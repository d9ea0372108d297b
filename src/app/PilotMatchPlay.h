#pragma once
// The autoplay pilot's football: what a capable player does with the stick and the buttons in
// open play. ReadSituation takes a snapshot of the match from the user's side (positions on
// the pitch plane, pitch x as the plane's x and pitch z as its y); ChooseMatchInput turns a
// snapshot into the inputs of this frame. The choice is a pure function of the snapshot, so a
// table of situations tests it without a match.
//
// On the ball: shoot from a shooting position at the goal's side away from the keeper; pass
// forward to a free team-mate when closed down (or when one stands well ahead in space);
// otherwise dribble toward goal through the widest gap, sprinting in open space.
// Defending: run at the ball, press (hold the sprint button) only near the carrier, tackle
// when the ball is within reach and can be taken, hand over to a team-mate much nearer the
// ball. With the ball on its way to a team-mate: run forward into space to offer a pass.

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace football {

class MatchController;

enum class PilotTap { None, Shoot, Pass };

struct PilotMate {
    platform::Vec2 at{0.0f};
    float closestOpponent = 0.0f;  // distance to his nearest opponent
    platform::Vec2 velocity{0.0f};
};

struct PilotSituation {
    enum class Play { OnTheBall, OurBall, Defending };
    Play play = Play::Defending;
    platform::Vec2 me{0.0f};
    platform::Vec2 ball{0.0f};
    platform::Vec2 ballVelocity{0.0f};
    platform::Vec2 goal{0.0f};                // centre of the goal line we attack
    platform::Vec2 ownGoal{0.0f};             // centre of the goal line we defend
    std::vector<platform::Vec2> goalTargets;  // the points of that goal a shot can be aimed at
    std::optional<platform::Vec2> keeper;     // the other side's goalkeeper
    float closestOpponent = 100.0f;           // from the selected footballer
    std::vector<PilotMate> mates;             // outfield team-mates, the selected one left out
    std::vector<platform::Vec2> opponents;    // the other side's outfield footballers
    bool canTap = true;                       // the last tap is long enough ago
    bool canChange = true;                    // the last change of footballer is long enough ago
    bool shotPending = false;
    bool passPending = false;
    bool tackleCooling = false;  // a tackle's cool-down is running
    // The other side touched the ball last: a tackle wins it only under the control speed.
    bool opponentsBall = false;
};

struct PilotChoice {
    std::optional<platform::Vec2> stick;  // direction to push the joystick; none lets it go
    PilotTap tap = PilotTap::None;
    bool sprint = false;
};

PilotChoice ChooseMatchInput(const PilotSituation& s);

// The user's side seen from the selected footballer; none when there is nothing to play (no
// selected footballer, a restart, a goal, a keeper holding the ball).
std::optional<PilotSituation> ReadSituation(const MatchController& mc);
// The same snapshot written over `into`, whose lists keep their storage: the pilot reads one
// every frame of play. False (and `into` left as it was) when there is nothing to play.
bool ReadSituation(const MatchController& mc, PilotSituation& into);

}  // namespace football
