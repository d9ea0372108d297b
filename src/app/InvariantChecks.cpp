/*
 * Tests the state of the running game against a list of rules and returns a description of the
 * first one broken, or an empty string. Rules about a single frame come first; the clock and score
 * rules compare with figures kept from the previous call, so one InvariantChecks object has to
 * serve the whole run. Those figures are replaced only when a call gets through every rule.
 */
#include "app/InvariantChecks.h"

#include <cmath>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "vocabulary/PitchLayout.h"

namespace football {
namespace {

bool Finite(platform::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Text(platform::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

}  // namespace

bool InvariantChecksBuiltIn() {
#ifdef FOOTBALL_CHECK_INVARIANTS
    return true;
#else
    return false;
#endif
}

std::string InvariantChecks::Check(platform::Engine& engine) {
    // Comes before the match lookup so that the limit also holds in scenes without a match.
    if (engine.routines().Count() > kMaxRoutines)
        return std::to_string(engine.routines().Count()) + " routines are waiting, more than " +
               std::to_string(kMaxRoutines);

    MatchController* mc = MatchController::instance;
    GameController* game = GameController::instance;
    if (!mc || !game || !mc->BallTransform) {
        // Forgetting the match here means the next one is not compared with old figures, even if
        // its controller lands at the same address.
        match_ = nullptr;
        return {};
    }

    // Positions and the ball.
    int selected = 0;
    for (const auto* squad : {&mc->HomeTeamPlayers, &mc->AwayTeamPlayers})
        for (const PlayerController* p : *squad) {
            if (!p || !p->object()) continue;
            const platform::Vec3 at = p->object()->position();
            if (!Finite(at)) return "footballer " + p->object()->name() + " is at " + Text(at);
            if (p->SelectedPlayer) ++selected;
        }
    const platform::Vec3 ball = mc->BallPosition();
    const platform::Vec3 velocity = mc->BallVelocity();
    // Has to precede the bounds test: comparisons with NaN are false, so a NaN position would pass
    // as inside the pitch.
    if (!Finite(ball)) return "the ball is at " + Text(ball);
    if (!Finite(velocity)) return "the ball moves at " + Text(velocity);
    const BallObject* ballObject = mc->Ball();
    const bool carried = ballObject && ballObject->FollowParent;
    const bool inPlay = mc->PlayingMatch && !mc->IsBallExit && !mc->IsGoalScored;
    const float margin = inPlay ? kInPlayMargin : kOutOfPlayMargin;
    if (!carried &&
        (std::abs(ball.x) > pitch::kGoalLineX + margin ||
         std::abs(ball.z) > pitch::kTouchLineZ + margin || ball.y < -pitch::kBallRadius))
        return std::string("the ball is off the pitch ") + (inPlay ? "in play" : "out of play") +
               " at " + Text(ball);
    if (mc->PlayingMatch && selected != 1)
        return std::to_string(selected) + " footballers are selected during play";

    // The clock and the scores of the match being followed; a new match starts them afresh.
    const int half = game->MatchHalf;
    const int played = GameController::kClockStart - game->MatchTimer;
    // The same controller can begin another match, so an untouched clock and a 0-0 score in the
    // first half skip the comparison below.
    const bool fresh = half <= 1 && played == 0 && game->HomeScore == 0 && game->AwayScore == 0;
    if (match_ == mc && !fresh) {
        // Half counts before seconds: from half 1 at 40 s, half 2 at 0 s is progress, while half 1
        // at 39 s is reported.
        if (half < half_ || (half == half_ && played < played_))
            return "the clock went back from half " + std::to_string(half_) + " " +
                   std::to_string(played_) + " s to half " + std::to_string(half) + " " +
                   std::to_string(played) + " s";
        if (game->HomeScore < homeScore_ || game->AwayScore < awayScore_)
            return "the score went back from " + std::to_string(homeScore_) + "-" +
                   std::to_string(awayScore_) + " to " + std::to_string(game->HomeScore) + "-" +
                   std::to_string(game->AwayScore);
    }
    match_ = mc;
    half_ = half;
    played_ = played;
    homeScore_ = game->HomeScore;
    awayScore_ = game->AwayScore;
    return {};
}

}  // namespace football
