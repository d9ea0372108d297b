#pragma once
// The loaded team database. Its size fixes the tournament mode for the whole game: more than
// 20 teams runs the cup (built for exactly 32), 20 or fewer the league (built for exactly 20).

#include <cstddef>
#include <string>
#include <vector>

#include "vocabulary/TeamRecord.h"

namespace football {

enum class TournamentMode { Cup, League };

inline constexpr std::size_t kCupTeamCount = 32;
inline constexpr std::size_t kLeagueTeamCount = 20;
inline constexpr std::size_t kMinPlayersPerTeam = 11;

inline TournamentMode TournamentModeFor(std::size_t teamCount) {
    return teamCount > kLeagueTeamCount ? TournamentMode::Cup : TournamentMode::League;
}

struct TeamDatabase {
    std::string title;   // "Cup", "League" or a modder's name
    std::string source;  // the file it came from, for messages
    std::vector<TeamRecord> teams;

    TournamentMode Mode() const { return TournamentModeFor(teams.size()); }
};

}  // namespace football
