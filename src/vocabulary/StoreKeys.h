#pragma once
// Keys of the preference store, all integers. The store is kept across scene loads and runs.

#include <string>

namespace football::keys {

inline constexpr const char* kTournament = "tournament";
inline constexpr const char* kTournamentTeamID = "tournamentTeamID";
// Which kind of tournament "tournament" and "tournamentTeamID" belong to: the store outlives the
// game scene, and the cup and the league scenes share it. Absent in stores written before it.
inline constexpr const char* kTournamentMode = "tournamentMode";
inline constexpr int kTournamentModeCup = 1;
inline constexpr int kTournamentModeLeague = 2;
inline constexpr const char* kAdsTimer = "xtimer";
inline constexpr const char* kPlayTime = "PlayTime";

// --- Tournament results: one record per fixture ---
// Cup: prefix + match number ("home-12"); league: prefix + round + "-" + index ("home-4-7").
inline constexpr const char* kHome = "home-";
inline constexpr const char* kAway = "away-";
inline constexpr const char* kPlayed = "played-";
inline constexpr const char* kPenaltyHome = "penalty-home-";  // cup knock-out matches only
inline constexpr const char* kPenaltyAway = "penalty-away-";

inline std::string CupKey(const char* prefix, int match) {
    return prefix + std::to_string(match);
}
inline std::string LeagueKey(const char* prefix, int round, int index) {
    return prefix + std::to_string(round) + "-" + std::to_string(index);
}

}  // namespace football::keys
