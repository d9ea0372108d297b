#pragma once
// The rules of a cup or a league, over the preference store and the run's random generator:
// who plays whom in each round, the simulated results of the fixtures the user does not play,
// the standings with their tie-breaks, the knock-out bracket and the champion. Nothing here
// touches a scene: the game controller forwards its tournament operations to this class, and
// tests drive it with a store of their own.
//
// The store holds every result; fixture lists, tables and the bracket are rebuilt from it on
// each call. Only the knock-out slots of the quarter-finals onwards live in memory, refreshed
// from the stored results by UpdateFinals2.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class PreferenceStore;
class Random;
}  // namespace platform

namespace football {

class TournamentRules {
  public:
    // One fixture with its stored result.
    struct Match {
        int HomeTeamID = 0;
        int AwayTeamID = 0;
        int ScoreHome = 0;
        int ScoreAway = 0;
        int Played = 0;
    };
    // One standings row.
    struct TeamRanked {
        int TeamID = 0;
        int TeamPts = 0;
        int TeamW = 0;
        int TeamL = 0;
        int TeamD = 0;
        int TeamGb = 0;  // goal difference; kept at 0 in the league, which does not rank by it
        int TeamGF = 0;  // goals scored and conceded, both modes, for the tables' columns
        int TeamGA = 0;
    };
    // A team's strength by id, for the simulation.
    using Strength = std::function<float(int teamID)>;

    // Team id marker: no fixture for a team this round, or a slot not decided yet.
    static constexpr int kNoTeam = 99;
    // More teams than this: cup mode (built for 32); this many or fewer: league mode (for 20).
    static constexpr int kLeagueMaxTeams = 20;
    static constexpr int kCupTeams = 32;
    static constexpr int kLeagueTeams = 20;
    static constexpr int kCupRounds = 7;
    static constexpr int kLeagueRounds = 19;
    static constexpr int kLeagueFixturesPerRound = 10;
    static constexpr int kGroups = 8;
    static constexpr int kGroupRounds = 3;
    static constexpr int kGroupMatches = 48;
    static constexpr int kCupMatches = 64;
    static constexpr int kFirstKnockOutMatch = 48;
    static constexpr int kFirstSlotMatch = 56;
    static constexpr int kFinalMatch = 63;

    TournamentRules(platform::PreferenceStore& store, platform::Random& random, int teams);
    // Bound to nothing: Bind before any other call.
    TournamentRules() = default;

    // Points the rules at another store, generator or database size; the slots stay.
    void Bind(platform::PreferenceStore& store, platform::Random& random, int teams);

    bool IsCupMode() const { return teams_ > kLeagueMaxTeams; }
    int teams() const { return teams_; }

    // --- Store and rounds ---
    // Zeroes every fixture key of the mode; "tournament" and "tournamentTeamID" stay.
    void ResetTournament();
    // Cup: 0-2 group rounds, 3 round of 16, 4 quarter-finals, 5 semi-finals, 6 third place and
    // final, 7 over. League: rounds played so far, 19 when over.
    int GetCurrentRound() const;
    int RoundCount() const { return IsCupMode() ? kCupRounds : kLeagueRounds; }
    bool IsOver() const { return GetCurrentRound() >= RoundCount(); }

    // --- Fixtures ---
    // League: 190 fixtures, entry 10r + k is fixture k of round r. Cup: the 48 group matches.
    std::vector<Match> Matches() const;
    // The round of 16 (matches 48 to 55) from the group standings as they are now.
    std::vector<Match> MatchesFinals() const;
    // Matches 56 to 63 from the knock-out slots.
    std::vector<Match> MatchesFinals2() const;
    void UpdateFinals2();
    // The fixtures of a round in order; `first` gets the number of the first one (cup: its
    // match number; league: 0, the index within the round). Empty for a round that does not
    // exist. Knock-out rounds read the slots as they are: call UpdateFinals2 first.
    std::vector<Match> RoundFixtures(int round, int& first) const;
    // What the pre-match screen calls round `round` (match number matchID in the cup):
    // "Group matchday 2 of 3", "Round of 16", "Quarter-final", "Semi-final",
    // "Match for third place", "Final", "League matchday 5 of 19".
    std::string RoundName(int round, int matchID) const;
    // Where a side of round-of-16 match 48 + e comes from: {group 0 to 7, place 0 or 1}.
    static std::pair<int, int> RoundOf16Source(int e, bool home);
    // Knock-out matches 48 to 63 only; 99 while unplayed.
    int GetWinnerTeamID(int matchID) const;
    int GetLoserTeamID(int matchID) const;

    // --- Results ---
    // Stores a cup match's result; the shoot-out goals only when `penalties` is set.
    void StoreCupResult(int matchID, int home, int away, const int* penalties = nullptr);
    // The stored shoot-out of a played knock-out match that ended level, home goals first;
    // none for other matches (and for a level match stored without a decider).
    std::optional<std::pair<int, int>> ShootOut(int matchID) const;
    // "2 - 1", or "1 - 1 (4 - 3 p)" after a shoot-out, of cup match matchID with its fixture;
    // with `twoLines` the shoot-out goes under the score, for narrow boxes.
    std::string ResultText(int matchID, const Match& m, bool twoLines = false) const;
    void StoreLeagueResult(int round, int index, int home, int away);

    // --- Simulation ---
    // Draws a result for every fixture of the round not yet played, from goal tables chosen by
    // the difference in strength of the two teams. A knock-out match that ends level is decided
    // by a simulated shoot-out, stored like a played one.
    void SimulateMatches(int round, const Strength& strength);
    // Five kicks a side, then sudden death, each kick scoring three times in four; stops as
    // soon as one side cannot be caught. Home goals first.
    std::pair<int, int> SimulateShootOut() const;
    int GetHomeScore(float forceDiference) const;
    int GetAwayScore(float forceDiference) const;

    // --- Standings ---
    // Cup: group groupID (0 to 7) by points, then goal difference, then source order.
    // League: by points, then fewer wins, then team id.
    std::vector<TeamRanked> TeamsRanked(int groupID) const;
    // The winner of the final or the top of the league table once the tournament is over,
    // else 99.
    int Champion() const;

    // Goal tables of the simulation: strong, even and weak side, one entry drawn with equal
    // chance.
    std::vector<int> higScores{2, 3, 4, 2, 3, 4, 3, 3, 2, 3, 4, 1, 5, 4};
    std::vector<int> medScores{1, 2, 1, 2, 0, 3, 1, 2, 2, 1, 0, 1, 2, 3};
    std::vector<int> lowScores{0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 2};
    // Teams of matches 56 + e (e = 0 to 7; a ninth entry is spare), filled by UpdateFinals2.
    std::vector<int> FinalsMatchesHomeTeam = std::vector<int>(9, 0);
    std::vector<int> FinalsMatchesAwayTeam = std::vector<int>(9, 0);

  private:
    Match CupMatch(int home, int away, int n) const;
    // The fixture of a knock-out match (48 to 63) with its stored result.
    Match KnockOutFixture(int matchID) const;
    int KnockOutResult(int matchID, bool winner) const;
    int Draw(const std::vector<int>& table) const;

    platform::PreferenceStore* store_ = nullptr;
    platform::Random* random_ = nullptr;
    int teams_ = 0;
};

}  // namespace football
