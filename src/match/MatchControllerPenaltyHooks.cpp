// MatchController: the penalty shoot-out's side of a goal. The shoot-out fills this in.
#include "match/MatchController.h"

namespace football {

void MatchController::GoalPenaltyScored(bool /*isHomeGoal*/) {}

}  // namespace football
