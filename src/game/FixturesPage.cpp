/*
 * Builds the page that lists one tournament round, for both the cup and the league.
 * FixturesOfRound clamps the round, brings the cup's knock-out slots up to date, then turns each
 * stored match into a line of text and marks. The helpers above it word the title, captions,
 * results and the origin of undecided teams. Nothing is cached here, so each call reflects the
 * rules' current state.
 */
#include "game/FixturesPage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace football {

namespace {

using Rules = TournamentRules;
const char* const kGroupLetters = "ABCDEFGH";

// Rounds count from 0 but are shown from 1. The cup's group rounds are handled before the switch,
// which therefore starts at round 3, the round of 16.
std::string RoundTitle(const Rules& rules, int round) {
    if (!rules.IsCupMode())
        return "Matchday " + std::to_string(round + 1) + " of " +
               std::to_string(Rules::kLeagueRounds);
    if (round < Rules::kGroupRounds)
        return "Group matchday " + std::to_string(round + 1) + " of " +
               std::to_string(Rules::kGroupRounds);
    switch (round) {
        case 3:
            return "Round of 16";
        case 4:
            return "Quarter-finals";
        case 5:
            return "Semi-finals";
        default:
            return "Third place and final";
    }
}

// Where the side of a knock-out match comes from while its team is not known yet.
std::string SideFrom(int matchID, bool home) {
    if (matchID < Rules::kFirstSlotMatch) {
        const auto [group, place] =
            Rules::RoundOf16Source(matchID - Rules::kFirstKnockOutMatch, home);
        return std::string(place == 0 ? "Winner" : "Runner-up") + " group " + kGroupLetters[group];
    }
    // Match numbers decide the origin: up to 59 a side comes from the round of 16, 60 and 61 are
    // the semi-finals, 62 takes the semi-final losers and the final their winners.
    if (matchID < 60) return "Round of 16 winner";
    if (matchID < 62) return "Quarter-final winner";
    return matchID == 62 ? "Semi-final loser" : "Semi-final winner";
}

// Each group has two neighbouring fixtures, and only the first is captioned: index 2 gives "GROUP
// B", index 3 nothing.
std::string Caption(const Rules& rules, int round, int index, int matchID) {
    if (!rules.IsCupMode()) return {};
    if (round < Rules::kGroupRounds)
        return index % 2 == 0 ? std::string("GROUP ") + kGroupLetters[index / 2] : std::string();
    if (matchID == Rules::kFinalMatch) return "FINAL";
    if (matchID == Rules::kFinalMatch - 1) return "THIRD PLACE";
    return {};
}

std::string ResultOf(const Rules& rules, const FixtureLine& line, const Rules::Match& m) {
    if (!line.played) return std::string(1, 'v');
    if (rules.IsCupMode()) return rules.ResultText(line.matchID, m);
    return std::to_string(m.ScoreHome) + " - " + std::to_string(m.ScoreAway);
}

}  // namespace

int FixturesOpeningRound(const TournamentRules& rules) {
    // Once the tournament is over the current round lies past the last one, so it is capped.
    return std::min(rules.GetCurrentRound(), rules.RoundCount() - 1);
}

FixturesRound FixturesOfRound(TournamentRules& rules, int round, int userTeam) {
    FixturesRound page;
    page.round = std::clamp(round, 0, rules.RoundCount() - 1);
    page.title = RoundTitle(rules, page.round);
    const bool cup = rules.IsCupMode();
    const int current = rules.GetCurrentRound();
    // Must come before RoundFixtures: the fixtures are copied into a local vector, which would
    // miss slots filled later.
    if (cup) rules.UpdateFinals2();
    int first = 0;
    const std::vector<Rules::Match> fixtures = rules.RoundFixtures(page.round, first);
    // A knock-out round's teams are known once it has come: before, the round of 16 would pair
    // the group leaders so far and the later slots still hold an earlier cup's teams.
    const bool decided = !cup || page.round < Rules::kGroupRounds || page.round <= current;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const Rules::Match& m = fixtures[i];
        FixtureLine line;
        line.matchID = first + static_cast<int>(i);
        line.caption = Caption(rules, page.round, static_cast<int>(i), line.matchID);
        if (decided) {
            line.homeID = m.HomeTeamID;
            line.awayID = m.AwayTeamID;
        } else {
            line.homeFrom = SideFrom(line.matchID, true);
            line.awayFrom = SideFrom(line.matchID, false);
        }
        // An undecided slot may still hold an earlier cup's match, so its played mark and teams
        // are ignored. This must be set before ResultOf, which reads it to choose between "v" and
        // a score.
        line.played = decided && m.Played == 1;
        line.result = ResultOf(rules, line, m);
        line.mine = decided && (m.HomeTeamID == userTeam || m.AwayTeamID == userTeam);
        // An unplayed match of the user's in a later round is marked as theirs but not as next.
        line.next = line.mine && !line.played && page.round == current;
        page.lines.push_back(std::move(line));
    }
    return page;
}

}  // namespace football
