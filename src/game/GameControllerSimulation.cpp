// The fixtures the user does not play: a result drawn from small goal tables chosen by the two
// teams' difference in strength.
#include <string>

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace football {

namespace {

// A player's value: the mean of his six ratings, the fraction dropped.
int PlayerValue(const PlayerDataObject& p) {
    const int sum = p.PlayerControl + p.PlayerDribble + p.PlayerFinishing + p.PlayerMarking +
                    p.PlayerStamina + p.PlayerSpeed;
    return sum / 6;
}

int Draw(const std::vector<int>& table) {
    if (table.empty()) return 0;
    return table[static_cast<std::size_t>(
        platform::Rng().Range(0, static_cast<int>(table.size())))];
}

}  // namespace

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

// The bounds 3 and 6 belong to the band nearer zero.
int GameController::GetHomeScore(float forceDiference) const {
    if (forceDiference > 6.0f) return Draw(higScores);
    if (forceDiference >= -3.0f) return Draw(medScores);
    return Draw(lowScores);
}

int GameController::GetAwayScore(float forceDiference) const {
    if (forceDiference < -6.0f) return Draw(higScores);
    if (forceDiference <= 3.0f) return Draw(medScores);
    return Draw(lowScores);
}

void GameController::SimulateMatches(int round) {
    auto& store = platform::PreferenceStore::Get();
    const int teams = static_cast<int>(TeamDataObjects.size());
    auto simulate = [&](const Match& m, const std::string& home, const std::string& away,
                        const std::string& played) {
        if (m.Played == 1) return;  // the user's match, or a round simulated before
        if (m.HomeTeamID < 0 || m.HomeTeamID >= teams || m.AwayTeamID < 0 ||
            m.AwayTeamID >= teams) {
            // An undecided slot or a team the database lacks: no result to invent.
            platform::DebugLog("GameController: fixture " + home + " has no two teams (" +
                               std::to_string(m.HomeTeamID) + ", " + std::to_string(m.AwayTeamID) +
                               "); not simulated");
            return;
        }
        const float d = GetTeamForce(m.HomeTeamID) - GetTeamForce(m.AwayTeamID);
        const int h = GetHomeScore(d);
        const int a = GetAwayScore(d);
        store.SetInt(home, h);
        store.SetInt(away, a);
        store.SetInt(played, 1);
    };

    if (!IsCupMode()) {
        if (round < 0 || round >= kLeagueRounds) return;
        const std::vector<Match> all = Matches();
        for (int k = 0; k < 10; ++k)
            simulate(all[static_cast<std::size_t>(10 * round + k)],
                     keys::LeagueKey(keys::kHome, round, k), keys::LeagueKey(keys::kAway, round, k),
                     keys::LeagueKey(keys::kPlayed, round, k));
        return;
    }

    std::vector<Match> fixtures;
    int first = 0;
    if (round >= 0 && round < 3) {
        const std::vector<Match> all = Matches();
        fixtures.assign(all.begin() + 16 * round, all.begin() + 16 * round + 16);
        first = 16 * round;
    } else if (round == 3) {
        fixtures = MatchesFinals();
        first = kFirstKnockOutMatch;
    } else if (round >= 4 && round <= 6) {
        const std::vector<Match> all = MatchesFinals2();
        const int from = round == 4 ? 0 : round == 5 ? 4 : 6;
        const int count = round == 4 ? 4 : 2;
        fixtures.assign(all.begin() + from, all.begin() + from + count);
        first = 56 + from;
    }
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const int n = first + static_cast<int>(i);
        simulate(fixtures[i], keys::CupKey(keys::kHome, n), keys::CupKey(keys::kAway, n),
                 keys::CupKey(keys::kPlayed, n));
    }
}

}  // namespace football
