#pragma once
// What the tournament's fixtures page lists for one round: each fixture with its result or
// "v", the user's own fixtures marked (drawn bold) and the one PLAY MATCH starts next marked
// (drawn highlighted). Built from the rules and the store on every call, like the tables.

#include <string>
#include <vector>

#include "game/TournamentRules.h"

namespace football {

struct FixtureLine {
    int matchID = 0;  // cup: match number 0 to 63; league: index 0 to 9 within the round
    // Team ids; TournamentRules::kNoTeam while a knock-out slot is not decided, with `homeFrom`
    // and `awayFrom` saying where the team will come from ("Winner group A").
    int homeID = TournamentRules::kNoTeam;
    int awayID = TournamentRules::kNoTeam;
    std::string homeFrom, awayFrom;
    std::string result;   // "2 - 1", "1 - 1 (4 - 3 p)", or "v" before it is played
    std::string caption;  // "GROUP A" over a group's first fixture, "FINAL", ...; else empty
    bool played = false;
    bool mine = false;  // the user's team plays in it
    bool next = false;  // the user's match PLAY MATCH starts now
};

struct FixturesRound {
    int round = 0;
    std::string title;  // "Group matchday 1 of 3", "Quarter-finals", "Matchday 5 of 19", ...
    std::vector<FixtureLine> lines;
};

// The round the page opens on: the one in progress, or the last once the tournament is over.
int FixturesOpeningRound(const TournamentRules& rules);

// Round `round` (clamped to the tournament's rounds) as the page shows it for `userTeam`.
// Fills the knock-out slots from the stored results first.
FixturesRound FixturesOfRound(TournamentRules& rules, int round, int userTeam);

}  // namespace football
