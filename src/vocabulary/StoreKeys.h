#pragma once
// Keys of the preference store. The store holds run-time state only, all integers.

#include <string>

namespace football::keys {

inline constexpr const char* kTournament = "tournament";
inline constexpr const char* kTournamentTeamID = "tournamentTeamID";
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
