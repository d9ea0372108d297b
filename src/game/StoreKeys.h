#pragma once
// Keys of the preference store. The store holds run-time state only, all integers.

namespace football::keys {

inline constexpr const char* kTournament = "tournament";
inline constexpr const char* kTournamentTeamID = "tournamentTeamID";
inline constexpr const char* kAdsTimer = "xtimer";
inline constexpr const char* kPlayTime = "PlayTime";

}  // namespace football::keys
