// Who plays whom, and who goes through: the tournament rules, over this scene's database and the
// store and generator of the run.
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace football {

// Answers each tournament question by forwarding it to one rules object, which Rules() binds anew
// on every call to the preference store, the generator and the current number of teams. A call
// therefore works on the database as it stands at that moment. The reference handed out is not
// const, so even the const methods here can change the rules' state.
TournamentRules& GameController::Rules() const {
    rules_.Bind(platform::PreferenceStore::Get(), platform::Rng(),
                static_cast<int>(TeamDataObjects.size()));
    return rules_;
}

std::vector<GameController::Match> GameController::Matches() const {
    return Rules().Matches();
}

std::vector<GameController::Match> GameController::MatchesFinals() const {
    return Rules().MatchesFinals();
}

std::vector<GameController::Match> GameController::MatchesFinals2() const {
    return Rules().MatchesFinals2();
}

int GameController::GetWinnerTeamID(int matchID) const {
    return Rules().GetWinnerTeamID(matchID);
}

int GameController::GetLoserTeamID(int matchID) const {
    return Rules().GetLoserTeamID(matchID);
}

// Call it before reading MatchesFinals2() whenever results may have changed.
void GameController::UpdateFinals2() {
    Rules().UpdateFinals2();
}

int GameController::GetCurrentRound() const {
    return Rules().GetCurrentRound();
}

void GameController::ResetTournament() {
    Rules().ResetTournament();
}

std::vector<GameController::TeamRanked> GameController::TeamsRanked(int groupID) const {
    return Rules().TeamsRanked(groupID);
}

}  // namespace football
