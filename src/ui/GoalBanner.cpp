#include "ui/GoalBanner.h"

#include <cstdlib>

#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/ui/Text.h"

namespace football {

int GoalBanner::GoalMinute(int half, const std::string& clock) {
    const int minutes = std::atoi(clock.c_str());
    const int inHalf = minutes + 1 > 45 ? 45 : minutes + 1;
    return inHalf + (half >= 2 ? 45 : 0);
}

std::string GoalBanner::ScorerLine(const std::string& name, int minute, bool ownGoal) {
    return name + " " + std::to_string(minute) + "'" + (ownGoal ? " (own goal)" : "");
}

std::string GoalBanner::ScoreLine(const std::string& home, int homeScore, int awayScore,
                                  const std::string& away) {
    return home + " " + std::to_string(homeScore) + " - " + std::to_string(awayScore) + " " + away;
}

void GoalBanner::OnEnable() {
    const MatchController* mc = MatchController::instance;
    if (!mc) return;
    const GameController* game = mc->gameController;
    if (heading) heading->text = "GOAL!";
    if (scorer) {
        scorer->text.clear();
        if (!mc->GoalRecords.empty()) {
            const MatchController::GoalRecord& g = mc->GoalRecords.back();
            const bool own = g.scorerIndex >= 0 && g.scorerHome != g.isHomeGoal;
            scorer->text = ScorerLine(g.scorer, GoalMinute(g.half, g.clock), own);
        }
    }
    if (score && game) {
        const TeamDataObject* home = game->Team(game->CurrentHomeTeamID);
        const TeamDataObject* away = game->Team(game->CurrentAwayTeamID);
        score->text = ScoreLine(home ? home->TeamName : "", game->HomeScore, game->AwayScore,
                                away ? away->TeamName : "");
    }
}

void GoalBanner::RemapReferences(const platform::CloneMap& map) {
    map.Remap(heading);
    map.Remap(scorer);
    map.Remap(score);
}

}  // namespace football
