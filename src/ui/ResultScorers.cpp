#include "ui/ResultScorers.h"

#include <cmath>

#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/ui/Text.h"
#include "ui/GoalBanner.h"

namespace football {

std::string ResultScorers::Verdict(const std::string& home, int homeScore, int awayScore,
                                   const std::string& away, bool shootOut, int homePens,
                                   int awayPens) {
    if (shootOut) {
        const bool homeWon = homePens > awayPens;
        const int w = homeWon ? homePens : awayPens, l = homeWon ? awayPens : homePens;
        return (homeWon ? home : away) + " win " + std::to_string(w) + "-" + std::to_string(l) +
               " on penalties";
    }
    if (homeScore == awayScore) return "Draw";
    return (homeScore > awayScore ? home : away) + " win";
}

ResultScorers::FigureColumns ResultScorers::Figures(const SideStats& home, const SideStats& away) {
    const double live = home.possessionSeconds + away.possessionSeconds;
    std::string homeShare = "-", awayShare = "-";
    if (live > 0.0) {
        const int h = static_cast<int>(std::lround(100.0 * home.possessionSeconds / live));
        homeShare = std::to_string(h) + "%";
        awayShare = std::to_string(100 - h) + "%";
    }
    auto column = [](const SideStats& s, const std::string& share) {
        return std::to_string(s.shots) + "\n" + std::to_string(s.onTarget) + "\n" + share;
    };
    return {column(home, homeShare), column(away, awayShare)};
}

void ResultScorers::OnEnable() {
    const MatchController* mc = MatchController::instance;
    if (!mc || !mc->gameController) return;
    const GameController& game = *mc->gameController;
    std::string lines[2];
    for (const MatchController::GoalRecord& g : mc->GoalRecords) {
        if (g.match != game.matchesFinished) continue;
        const bool own = g.scorerIndex >= 0 && g.scorerHome != g.isHomeGoal;
        std::string& side = lines[g.isHomeGoal ? 0 : 1];
        if (!side.empty()) side += "\n";
        side += GoalBanner::ScorerLine(g.scorer, GoalBanner::GoalMinute(g.half, g.clock), own);
    }
    if (home) home->text = lines[0];
    if (away) away->text = lines[1];
    const FigureColumns figures = Figures(mc->Stats.ThisMatch(true), mc->Stats.ThisMatch(false));
    if (homeFigures) homeFigures->text = figures.home;
    if (awayFigures) awayFigures->text = figures.away;
    if (figureCaptions) figureCaptions->text = kFigureCaptions;
    if (!verdict) return;
    verdict->text.clear();
    if (game.MatchHalf < 2) return;
    const TeamDataObject* h = game.Team(game.CurrentHomeTeamID);
    const TeamDataObject* a = game.Team(game.CurrentAwayTeamID);
    verdict->text =
        Verdict(h ? h->TeamName : "Home", game.HomeScore, game.AwayScore, a ? a->TeamName : "Away",
                mc->IsPenaltyShooting, game.HomePenaltyScore, game.AwayPenaltyScore);
}

void ResultScorers::RemapReferences(const platform::CloneMap& map) {
    map.Remap(home);
    map.Remap(away);
    map.Remap(verdict);
    map.Remap(homeFigures);
    map.Remap(figureCaptions);
    map.Remap(awayFigures);
}

}  // namespace football
