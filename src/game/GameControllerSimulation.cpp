// A team's strength for the simulation of the fixtures the user does not play: the mean of its
// players' ratings.
#include <string>

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/core/Log.h"

namespace football {

namespace {

// A player's value: the mean of his six ratings, the fraction dropped.
int PlayerValue(const PlayerDataObject& p) {
    const int sum = p.PlayerControl + p.PlayerDribble + p.PlayerFinishing + p.PlayerMarking +
                    p.PlayerStamina + p.PlayerSpeed;
    // Ratings of 80, 75, 70, 60, 85 and 90 add up to 460 and give 76.
    return sum / 6;
}

}  // namespace

// An unknown team or one without players has strength 0, which also avoids a division by zero. The
// mean over the players keeps its fraction, unlike PlayerValue: 70, 71 and 73 give 71.33.
float GameController::GetTeamForce(int TeamID) const {
    const TeamDataObject* team = Team(TeamID);
    if (!team) return 0.0f;
    if (team->TeamPlayers.empty()) {
        platform::DebugLog("GameController: team " + std::to_string(TeamID) +
                           " has no players; its strength is 0");
        return 0.0f;
    }
    int sum = 0;
    for (const PlayerDataObject* p : team->TeamPlayers)
        if (p) sum += PlayerValue(*p);
    return static_cast<float>(sum) / static_cast<float>(team->TeamPlayers.size());
}

// PlayerID is a position in the team's own list. One out of range or with a null entry is logged
// and gives 0, while an unknown team gives 0 without a log line here.
float GameController::GetPlayerForce(int TeamID, int PlayerID) const {
    const TeamDataObject* team = Team(TeamID);
    if (!team) return 0.0f;
    if (PlayerID < 0 || PlayerID >= static_cast<int>(team->TeamPlayers.size()) ||
        !team->TeamPlayers[static_cast<std::size_t>(PlayerID)]) {
        platform::DebugLog("GameController: team " + std::to_string(TeamID) + " has no player " +
                           std::to_string(PlayerID) + "; strength 0");
        return 0.0f;
    }
    return static_cast<float>(PlayerValue(*team->TeamPlayers[static_cast<std::size_t>(PlayerID)]));
}

int GameController::GetHomeScore(float forceDiference) const {
    return Rules().GetHomeScore(forceDiference);
}

int GameController::GetAwayScore(float forceDiference) const {
    return Rules().GetAwayScore(forceDiference);
}

// The callback supplies each strength from this scene's database, so the rules need only team ids.
void GameController::SimulateMatches(int round) {
    Rules().SimulateMatches(round, [this](int team) { return GetTeamForce(team); });
}

}  // namespace football
