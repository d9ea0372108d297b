/*
 * Works out cup and league fixtures, simulated scores, tables and the knock-out bracket from
 * results kept in the preference store. Pairings are computed from constant tables and formulas,
 * then joined with the stored scores; standings count those fixtures, and the standings feed the
 * round of 16. From the quarter-finals on, teams come from two slot vectors in memory, so
 * UpdateFinals2 has to run after a knock-out round is stored and before the next one is read. The
 * current round is itself derived from the played flags, so storing the first match of a round
 * moves the whole tournament on.
 */
#include "game/TournamentRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace football {

namespace {

using Match = TournamentRules::Match;
using TeamRanked = TournamentRules::TeamRanked;

constexpr int kGroups = TournamentRules::kGroups;
constexpr int kGroupRounds = TournamentRules::kGroupRounds;
// Eight serves twice: the round-of-16 matches 48 to 55, and the later matches 56 to 63 whose teams
// sit in the slot vectors.
constexpr int kSlots = 8;

// Home and away offsets within group g (teams 4g to 4g+3) of fixture f of group round b.
constexpr int kGroupPairs[kGroupRounds][2][2] = {
    {{0, 3}, {1, 2}},
    {{2, 0}, {1, 3}},
    {{0, 1}, {2, 3}},
};

// Round of 16, match 48 + e: (group, place) of the home side, then of the away side.
constexpr int kRoundOf16[kSlots][2][2] = {
    {{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}, {{1, 0}, {0, 1}}, {{3, 0}, {2, 1}},
    {{4, 0}, {5, 1}}, {{6, 0}, {7, 1}}, {{5, 0}, {4, 1}}, {{7, 0}, {6, 1}},
};

// The first match of each cup round: the round is stored once its first match is.
constexpr int kFirstMatchOfRound[TournamentRules::kCupRounds] = {0, 16, 32, 48, 56, 60, 62};

// Mathematical modulo: always 0 to 18.
int Mod19(int v) {
    // In C++ the remainder takes the sign of the dividend, so -5 % 19 is -5; adding 19 gives 14,
    // and the outer % brings non-negative inputs back below 19.
    return ((v % 19) + 19) % 19;
}

// An index outside the vector reads as an undecided team, so slot vectors that were set too short
// still yield fixtures, with kNoTeam for the absent sides.
int Slot(const std::vector<int>& slots, int e) {
    return e >= 0 && e < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(e)]
                                                        : TournamentRules::kNoTeam;
}

// Only the upper bound is tested, so place must not be negative; the callers take it from
// kRoundOf16, where it is 0 or 1. An empty table gives kNoTeam.
int TeamAt(const std::vector<TeamRanked>& rows, int place) {
    return place < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(place)].TeamID
                                                 : TournamentRules::kNoTeam;
}

// Points, wins, losses and draws of one result; goal difference when keeping it.
template <std::size_t N>
void Count(std::array<TeamRanked, N>& rows, const Match& m, bool goalDifference) {
    // Team ids index the rows directly. An id outside the table, such as kNoTeam (99), drops the
    // whole result, so neither side gets points from it.
    if (m.HomeTeamID < 0 || m.HomeTeamID >= static_cast<int>(N) || m.AwayTeamID < 0 ||
        m.AwayTeamID >= static_cast<int>(N))
        return;
    auto& home = rows[static_cast<std::size_t>(m.HomeTeamID)];
    auto& away = rows[static_cast<std::size_t>(m.AwayTeamID)];
    if (m.ScoreHome > m.ScoreAway) {
        home.TeamPts += 3;
        ++home.TeamW;
        ++away.TeamL;
    } else if (m.ScoreHome == m.ScoreAway) {
        ++home.TeamPts;
        ++away.TeamPts;
        ++home.TeamD;
        ++away.TeamD;
    } else {
        away.TeamPts += 3;
        ++away.TeamW;
        ++home.TeamL;
    }
    // The cup passes true because its groups are ranked by TeamGb. A 3 - 1 home win adds 2 to the
    // home row and -2 to the away row.
    if (goalDifference) {
        home.TeamGb += m.ScoreHome - m.ScoreAway;
        away.TeamGb += m.ScoreAway - m.ScoreHome;
    }
    home.TeamGF += m.ScoreHome;
    home.TeamGA += m.ScoreAway;
    away.TeamGF += m.ScoreAway;
    away.TeamGA += m.ScoreHome;
}

}  // namespace

// Only the addresses are kept, so the store and the generator must outlive this object or be
// replaced through Bind.
TournamentRules::TournamentRules(platform::PreferenceStore& store, platform::Random& random,
                                 int teams)
    : store_(&store), random_(&random), teams_(teams) {}

// The mode follows from teams, so rebinding with another count can switch between cup and league,
// and with it the set of store keys in use.
void TournamentRules::Bind(platform::PreferenceStore& store, platform::Random& random, int teams) {
    store_ = &store;
    random_ = &random;
    teams_ = teams;
}

// --- Store and rounds ---

void TournamentRules::ResetTournament() {
    auto& store = *store_;
    if (IsCupMode()) {
        for (int n = 0; n < kCupMatches; ++n) {
            store.SetInt(keys::CupKey(keys::kHome, n), 0);
            store.SetInt(keys::CupKey(keys::kAway, n), 0);
            store.SetInt(keys::CupKey(keys::kPlayed, n), 0);
            // Only knock-out matches have shoot-out keys. They must be cleared too, since a later
            // result stored without penalties leaves the old pair in place.
            if (n >= kFirstKnockOutMatch) {
                store.SetInt(keys::CupKey(keys::kPenaltyHome, n), 0);
                store.SetInt(keys::CupKey(keys::kPenaltyAway, n), 0);
            }
        }
        return;
    }
    for (int r = 0; r < kLeagueRounds; ++r)
        for (int k = 0; k < kLeagueFixturesPerRound; ++k) {
            store.SetInt(keys::LeagueKey(keys::kHome, r, k), 0);
            store.SetInt(keys::LeagueKey(keys::kAway, r, k), 0);
            store.SetInt(keys::LeagueKey(keys::kPlayed, r, k), 0);
        }
}

// The round is the number of set flags, not the position of the first gap, so rounds must be
// stored in order. With matches 0, 16, 32 and 48 played the count is 4, which means the
// quarter-finals are next.
int TournamentRules::GetCurrentRound() const {
    const auto& store = *store_;
    int round = 0;
    if (IsCupMode()) {
        for (int first : kFirstMatchOfRound)
            if (store.GetInt(keys::CupKey(keys::kPlayed, first), 0) == 1) ++round;
        return round;
    }
    // A round's fixtures are stored together, so its first fixture tells.
    for (int r = 0; r < kLeagueRounds; ++r)
        if (store.GetInt(keys::LeagueKey(keys::kPlayed, r, 0), 0) == 1) ++round;
    return round;
}

// --- Fixtures ---

Match TournamentRules::CupMatch(int home, int away, int n) const {
    // The store keeps scores by match number but no team ids, so the caller must supply the
    // pairing that belongs to match n.
    Match m;
    m.HomeTeamID = home;
    m.AwayTeamID = away;
    m.ScoreHome = store_->GetInt(keys::CupKey(keys::kHome, n), 0);
    m.ScoreAway = store_->GetInt(keys::CupKey(keys::kAway, n), 0);
    m.Played = store_->GetInt(keys::CupKey(keys::kPlayed, n), 0);
    return m;
}

// The order of the list is a contract: RoundFixtures and TeamsRanked index into it by arithmetic.
// A cup entry sits at its own match number: round 1, group 2, fixture 1 is 16 + 4 + 1 = 21,
// between teams 8 + 1 = 9 and 8 + 3 = 11.
std::vector<Match> TournamentRules::Matches() const {
    std::vector<Match> list;
    if (IsCupMode()) {
        list.reserve(kGroupMatches);
        for (int b = 0; b < kGroupRounds; ++b)
            for (int g = 0; g < kGroups; ++g)
                for (int f = 0; f < 2; ++f)
                    list.push_back(CupMatch(4 * g + kGroupPairs[b][f][0],
                                            4 * g + kGroupPairs[b][f][1], 16 * b + 2 * g + f));
        return list;
    }
    const auto& store = *store_;
    list.reserve(kLeagueRounds * kLeagueFixturesPerRound);
    for (int r = 0; r < kLeagueRounds; ++r)
        for (int k = 0; k < kLeagueFixturesPerRound; ++k) {
            // Circle schedule with team 0 fixed; sides swap every round.
            int a = 0;
            // For k above 0 the two ids add up to -2r modulo 19. Team 19 - r would have to meet
            // itself under that rule, so it is the one that plays team 0.
            int b = kLeagueTeams - 1 - r;
            if (k > 0) {
                a = Mod19(k - r);
                b = Mod19(-k - r);
                // Residue 0 stands for team 19, because id 0 is the fixed team. In round 1 with k
                // = 1, a = 0 becomes 19 and b = -2 becomes 17; the round is odd, so 17 is at home
                // to 19.
                if (a == 0) a = 19;
                if (b == 0) b = 19;
            }
            const bool even = r % 2 == 0;
            Match m;
            m.HomeTeamID = even ? a : b;
            m.AwayTeamID = even ? b : a;
            m.ScoreHome = store.GetInt(keys::LeagueKey(keys::kHome, r, k), 0);
            m.ScoreAway = store.GetInt(keys::LeagueKey(keys::kAway, r, k), 0);
            m.Played = store.GetInt(keys::LeagueKey(keys::kPlayed, r, k), 0);
            list.push_back(m);
        }
    return list;
}

std::vector<Match> TournamentRules::MatchesFinals() const {
    std::vector<std::vector<TeamRanked>> groups;
    groups.reserve(kGroups);
    // All eight tables are built once up front because each group feeds two matches: the winner of
    // group 0 plays in match 48 and its runner-up in match 50.
    for (int g = 0; g < kGroups; ++g) groups.push_back(TeamsRanked(g));
    std::vector<Match> list;
    list.reserve(kSlots);
    for (int e = 0; e < kSlots; ++e) {
        const auto& h = kRoundOf16[e][0];
        const auto& a = kRoundOf16[e][1];
        list.push_back(CupMatch(TeamAt(groups[static_cast<std::size_t>(h[0])], h[1]),
                                TeamAt(groups[static_cast<std::size_t>(a[0])], a[1]),
                                kFirstKnockOutMatch + e));
    }
    return list;
}

std::pair<int, int> TournamentRules::RoundOf16Source(int e, bool home) {
    // The fallback {0, 0} is also the real answer for the home side of match 48, so a caller
    // cannot use it to detect a bad e.
    if (e < 0 || e >= kSlots) return {0, 0};
    const auto& side = kRoundOf16[e][home ? 0 : 1];
    return {side[0], side[1]};
}

// Entry e is match 56 + e. The list has eight entries whatever the slot vectors hold, which
// RoundFixtures relies on when it cuts out a round.
std::vector<Match> TournamentRules::MatchesFinals2() const {
    std::vector<Match> list;
    list.reserve(kSlots);
    for (int e = 0; e < kSlots; ++e)
        list.push_back(CupMatch(Slot(FinalsMatchesHomeTeam, e), Slot(FinalsMatchesAwayTeam, e),
                                kFirstSlotMatch + e));
    return list;
}

std::vector<Match> TournamentRules::RoundFixtures(int round, int& first) const {
    first = 0;
    std::vector<Match> fixtures;
    if (!IsCupMode()) {
        if (round < 0 || round >= kLeagueRounds) return fixtures;
        const std::vector<Match> all = Matches();
        // Each round is a run of ten entries, so round 4 covers entries 40 to 49. The range check
        // above keeps both iterators inside the list.
        const auto begin = all.begin() + kLeagueFixturesPerRound * round;
        fixtures.assign(begin, begin + kLeagueFixturesPerRound);
        return fixtures;
    }
    if (round >= 0 && round < kGroupRounds) {
        const std::vector<Match> all = Matches();
        fixtures.assign(all.begin() + 16 * round, all.begin() + 16 * round + 16);
        first = 16 * round;
    } else if (round == kGroupRounds) {
        fixtures = MatchesFinals();
        first = kFirstKnockOutMatch;
    } else if (round > kGroupRounds && round < kCupRounds) {
        // Quarter-finals, semi-finals, then the match for third place with the final.
        const std::vector<Match> all = MatchesFinals2();
        // Offsets into matches 56 to 63: round 4 takes 0 to 3 (56 to 59), round 5 takes 4 and 5
        // (60 and 61), round 6 takes 6 and 7 (62 and 63).
        const int from = round == 4 ? 0 : round == 5 ? 4 : 6;
        const int count = round == 4 ? 4 : 2;
        fixtures.assign(all.begin() + from, all.begin() + from + count);
        first = kFirstSlotMatch + from;
    }
    return fixtures;
}

std::string TournamentRules::RoundName(int round, int matchID) const {
    if (!IsCupMode())
        return "League matchday " + std::to_string(round + 1) + " of " +
               std::to_string(kLeagueRounds);
    // Rounds count from 0 in the code and from 1 on screen, so cup round 1 reads "Group matchday 2
    // of 3".
    if (round < kGroupRounds)
        return "Group matchday " + std::to_string(round + 1) + " of " +
               std::to_string(kGroupRounds);
    switch (round) {
        case 3:
            return "Round of 16";
        case 4:
            return "Quarter-final";
        case 5:
            return "Semi-final";
        // The last cup round holds two matches, so the round number alone cannot name them;
        // matchID decides, and anything but 63 is named as the match for third place.
        default:
            return matchID == kFinalMatch ? "Final" : "Match for third place";
    }
}

Match TournamentRules::KnockOutFixture(int matchID) const {
    // The id must lie in 48 to 63, which KnockOutResult checks before calling; a smaller one would
    // give a negative index into kRoundOf16 below.
    if (matchID >= kFirstSlotMatch) {
        const int e = matchID - kFirstSlotMatch;
        return CupMatch(Slot(FinalsMatchesHomeTeam, e), Slot(FinalsMatchesAwayTeam, e), matchID);
    }
    // Only the two groups that feed this match need their standings.
    const int e = matchID - kFirstKnockOutMatch;
    const auto& h = kRoundOf16[e][0];
    const auto& a = kRoundOf16[e][1];
    return CupMatch(TeamAt(TeamsRanked(h[0]), h[1]), TeamAt(TeamsRanked(a[0]), a[1]), matchID);
}

// Answers both the winner and the loser question, so the two public methods cannot disagree about
// who went through.
int TournamentRules::KnockOutResult(int matchID, bool winner) const {
    if (matchID < kFirstKnockOutMatch || matchID > kFinalMatch) {
        platform::DebugLog("GameController: match " + std::to_string(matchID) +
                           " is not a knock-out match; no winner");
        return kNoTeam;
    }
    const auto& store = *store_;
    // An unplayed match has zero goals stored, which would otherwise look like a level match and
    // send the away side through.
    if (store.GetInt(keys::CupKey(keys::kPlayed, matchID), 0) != 1) return kNoTeam;
    const int h = store.GetInt(keys::CupKey(keys::kHome, matchID), 0);
    const int a = store.GetInt(keys::CupKey(keys::kAway, matchID), 0);
    bool homeWins = h > a;
    if (h == a) {
        // Level: the shoot-out decides; a level shoot-out or none stored goes to the away side.
        const int ph = store.GetInt(keys::CupKey(keys::kPenaltyHome, matchID), 0);
        const int pa = store.GetInt(keys::CupKey(keys::kPenaltyAway, matchID), 0);
        homeWins = pa < ph;
    }
    // The ids are looked up at this moment, from the group tables or the slots. For matches from
    // 56 on the answer is only as current as the last UpdateFinals2.
    const Match m = KnockOutFixture(matchID);
    // When the two flags agree, the home side is the one asked for. After a 1 - 2 home defeat,
    // asking for the loser compares false with false and returns the home team.
    return homeWins == winner ? m.HomeTeamID : m.AwayTeamID;
}

int TournamentRules::GetWinnerTeamID(int matchID) const {
    return KnockOutResult(matchID, true);
}

int TournamentRules::GetLoserTeamID(int matchID) const {
    return KnockOutResult(matchID, false);
}

// Fills the slots in bracket order, because each later step reads slots written by an earlier one:
// GetWinnerTeamID(56) takes its teams from slot 0. Slots of rounds not yet reached are left
// untouched.
void TournamentRules::UpdateFinals2() {
    if (!IsCupMode()) return;
    const int r = GetCurrentRound();
    if (r < 3) return;
    // Slots set from outside may be short; they hold 8.
    if (FinalsMatchesHomeTeam.size() < kSlots) FinalsMatchesHomeTeam.resize(9, kNoTeam);
    if (FinalsMatchesAwayTeam.size() < kSlots) FinalsMatchesAwayTeam.resize(9, kNoTeam);
    auto& home = FinalsMatchesHomeTeam;
    auto& away = FinalsMatchesAwayTeam;
    // Neighbouring round-of-16 matches meet: e = 1 puts the winners of 50 and 51 into match 57. A
    // match still to be played yields kNoTeam.
    for (int e = 0; e < 4; ++e) {
        home[static_cast<std::size_t>(e)] = GetWinnerTeamID(48 + 2 * e);
        away[static_cast<std::size_t>(e)] = GetWinnerTeamID(49 + 2 * e);
    }
    // Slots 4 and 5 are the semi-finals, matches 60 and 61. At round 4 itself the quarter-finals
    // are still open, so the entries become kNoTeam until those results are in.
    if (r >= 4) {
        home[4] = GetWinnerTeamID(56);
        away[4] = GetWinnerTeamID(57);
        home[5] = GetWinnerTeamID(58);
        away[5] = GetWinnerTeamID(59);
    }
    if (r >= 5) {
        // Slot 6 is match 62, for the two beaten semi-finalists, and slot 7 is match 63, the
        // final, for the two winners.
        home[6] = GetLoserTeamID(60);
        away[6] = GetLoserTeamID(61);
        home[7] = GetWinnerTeamID(60);
        away[7] = GetWinnerTeamID(61);
    }
}

// --- Results ---

void TournamentRules::StoreCupResult(int matchID, int home, int away, const int* penalties) {
    auto& store = *store_;
    store.SetInt(keys::CupKey(keys::kHome, matchID), home);
    store.SetInt(keys::CupKey(keys::kAway, matchID), away);
    // Setting this flag on match 0, 16, 32, 48, 56, 60 or 62 also raises GetCurrentRound by one.
    store.SetInt(keys::CupKey(keys::kPlayed, matchID), 1);
    // When given, penalties must point to two values, home first. Without it any stored pair
    // stays, but the readers consult it only when the goals are level.
    if (penalties) {
        store.SetInt(keys::CupKey(keys::kPenaltyHome, matchID), penalties[0]);
        store.SetInt(keys::CupKey(keys::kPenaltyAway, matchID), penalties[1]);
    }
}

// Index is the fixture's place within the round, 0 to 9; storing index 0 is what makes the round
// count as played.
void TournamentRules::StoreLeagueResult(int round, int index, int home, int away) {
    auto& store = *store_;
    store.SetInt(keys::LeagueKey(keys::kHome, round, index), home);
    store.SetInt(keys::LeagueKey(keys::kAway, round, index), away);
    store.SetInt(keys::LeagueKey(keys::kPlayed, round, index), 1);
}

std::optional<std::pair<int, int>> TournamentRules::ShootOut(int matchID) const {
    // Group matches may end level without a decider and have no shoot-out keys, so they are ruled
    // out before the store is read.
    if (matchID < kFirstKnockOutMatch || matchID > kFinalMatch) return std::nullopt;
    const auto& store = *store_;
    if (store.GetInt(keys::CupKey(keys::kPlayed, matchID), 0) != 1) return std::nullopt;
    if (store.GetInt(keys::CupKey(keys::kHome, matchID), 0) !=
        store.GetInt(keys::CupKey(keys::kAway, matchID), 0))
        return std::nullopt;
    const int ph = store.GetInt(keys::CupKey(keys::kPenaltyHome, matchID), 0);
    const int pa = store.GetInt(keys::CupKey(keys::kPenaltyAway, matchID), 0);
    // Every shoot-out has a winner: a level pair is the zeroes of a match without one.
    if (ph == pa) return std::nullopt;
    return std::make_pair(ph, pa);
}

// The goals come from m but the shoot-out is read from the store by matchID, so both must describe
// the same match.
std::string TournamentRules::ResultText(int matchID, const Match& m, bool twoLines) const {
    std::string text = std::to_string(m.ScoreHome) + " - " + std::to_string(m.ScoreAway);
    if (const auto pens = ShootOut(matchID))
        text += (twoLines ? "\n(" : " (") + std::to_string(pens->first) + " - " +
                std::to_string(pens->second) + " p)";
    return text;
}

// --- Simulation ---

std::pair<int, int> TournamentRules::SimulateShootOut() const {
    constexpr int kKicks = 5;
    // Range leaves out its upper bound, so the draw is 0 to 3 and three of the four values score.
    auto scores = [this] { return random_->Range(0, 4) != 0; };
    int home = 0;
    int away = 0;
    for (int kick = 0; kick < kKicks; ++kick) {
        home += scores() ? 1 : 0;
        // Decided once the side behind cannot catch up with the kicks it has left.
        if (home > away + (kKicks - kick) || away > home + (kKicks - kick - 1)) break;
        away += scores() ? 1 : 0;
        if (home > away + (kKicks - kick - 1) || away > home + (kKicks - kick - 1)) break;
    }
    // An early stop leaves the scores unequal and skips this loop. Otherwise both sides kick in
    // every pass, so sudden death is won by exactly one goal.
    while (home == away) {
        home += scores() ? 1 : 0;
        away += scores() ? 1 : 0;
    }
    return {home, away};
}

int TournamentRules::Draw(const std::vector<int>& table) const {
    // The goal tables are public and may be emptied from outside; the check avoids drawing an
    // index from an empty range.
    if (table.empty()) return 0;
    // Repeated entries act as weights: 1 fills five of the 14 places in medScores, so it comes up
    // five times in 14.
    return table[static_cast<std::size_t>(random_->Range(0, static_cast<int>(table.size())))];
}

// The bounds 3 and 6 belong to the band nearer zero.
int TournamentRules::GetHomeScore(float forceDiference) const {
    // The argument is home strength minus away strength. At 4 the home side still draws from
    // medScores while the away side drops to lowScores; only above 6 does the home side move up to
    // higScores.
    if (forceDiference > 6.0f) return Draw(higScores);
    if (forceDiference >= -3.0f) return Draw(medScores);
    return Draw(lowScores);
}

// Takes the same home-minus-away difference as GetHomeScore, with the signs mirrored: at -7 the
// away side draws from higScores and the home side from lowScores.
int TournamentRules::GetAwayScore(float forceDiference) const {
    if (forceDiference < -6.0f) return Draw(higScores);
    if (forceDiference <= 3.0f) return Draw(medScores);
    return Draw(lowScores);
}

void TournamentRules::SimulateMatches(int round, const Strength& strength) {
    int first = 0;
    // The pairings are fixed here, before any result of this round is stored, so the stores below
    // cannot change them. An invalid round gives an empty list and nothing happens.
    const std::vector<Match> fixtures = RoundFixtures(round, first);
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const Match& m = fixtures[i];
        // In the cup this is the match number; in the league first is 0, so it is the index within
        // the round that StoreLeagueResult expects.
        const int n = first + static_cast<int>(i);
        if (m.Played == 1) continue;  // the user's match, or a round simulated before
        if (m.HomeTeamID < 0 || m.HomeTeamID >= teams_ || m.AwayTeamID < 0 ||
            m.AwayTeamID >= teams_) {
            // An undecided slot or a team the database lacks: no result to invent.
            const std::string fixture =
                IsCupMode() ? keys::CupKey(keys::kHome, n) : keys::LeagueKey(keys::kHome, round, n);
            platform::DebugLog("GameController: fixture " + fixture + " has no two teams (" +
                               std::to_string(m.HomeTeamID) + ", " + std::to_string(m.AwayTeamID) +
                               "); not simulated");
            continue;
        }
        // Strength is asked only for ids from 0 to teams_ - 1, thanks to the check above.
        const float d = strength(m.HomeTeamID) - strength(m.AwayTeamID);
        const int h = GetHomeScore(d);
        const int a = GetAwayScore(d);
        if (IsCupMode()) {
            // A knock-out match needs a decider: KnockOutResult would give a level one without a
            // shoot-out to the away side. Group matches keep their draw.
            if (h == a && n >= kFirstKnockOutMatch) {
                const auto [ph, pa] = SimulateShootOut();
                const int penalties[2] = {ph, pa};
                StoreCupResult(n, h, a, penalties);
            } else {
                StoreCupResult(n, h, a);
            }
        } else
            StoreLeagueResult(round, n, h, a);
    }
}

// --- Standings ---

std::vector<TeamRanked> TournamentRules::TeamsRanked(int groupID) const {
    std::vector<TeamRanked> list;
    if (IsCupMode()) {
        if (groupID < 0 || groupID >= kGroups) {
            platform::DebugLog("GameController: group " + std::to_string(groupID) +
                               " does not exist; no standings");
            return list;
        }
        const int g = groupID;
        std::array<TeamRanked, kCupTeams> rows{};
        // The current round runs up to 7 in the cup, but only the first three rounds count towards
        // a group, so the standings stay fixed during the knock-out stage.
        const int rounds = std::min(GetCurrentRound(), kGroupRounds);
        const std::vector<Match> all = Matches();
        // Count does not look at Played, so an unstored fixture of a counted round enters as a 0 -
        // 0 draw. The table is final for a round only once all its matches are stored.
        for (int j = 0; j < rounds; ++j)
            for (int f = 0; f < 2; ++f)
                Count(rows, all[static_cast<std::size_t>(16 * j + 2 * g + f)], true);
        // Source order: the teams of the first group round's two fixtures.
        for (int team : {4 * g, 4 * g + 3, 4 * g + 1, 4 * g + 2}) {
            TeamRanked row = rows[static_cast<std::size_t>(team)];
            // Count addresses rows by position and never writes TeamID, so the id has to be set
            // before sorting separates the row from its index.
            row.TeamID = team;
            list.push_back(row);
        }
        // The sort must be stable: teams level on points and goal difference keep the order above,
        // which for group 1 is 4, 7, 5, 6.
        std::stable_sort(list.begin(), list.end(), [](const TeamRanked& a, const TeamRanked& b) {
            if (a.TeamPts != b.TeamPts) return a.TeamPts > b.TeamPts;
            return a.TeamGb > b.TeamGb;
        });
        return list;
    }
    // The league has a single table, so groupID is not used here.
    std::array<TeamRanked, kLeagueTeams> rows{};
    const int rounds = std::min(GetCurrentRound(), kLeagueRounds);
    const std::vector<Match> all = Matches();
    for (int j = 0; j < rounds; ++j)
        for (int k = 0; k < kLeagueFixturesPerRound; ++k)
            Count(rows, all[static_cast<std::size_t>(kLeagueFixturesPerRound * j + k)], false);
    for (int team = 0; team < kLeagueTeams; ++team) {
        TeamRanked row = rows[static_cast<std::size_t>(team)];
        row.TeamID = team;
        list.push_back(row);
    }
    // Level on points, the team with fewer wins ranks higher.
    std::stable_sort(list.begin(), list.end(), [](const TeamRanked& a, const TeamRanked& b) {
        if (a.TeamPts != b.TeamPts) return a.TeamPts > b.TeamPts;
        // Six points from one win and three draws rank above six from two wins. Teams still level
        // keep ascending id order through the stable sort.
        return a.TeamW < b.TeamW;
    });
    return list;
}

int TournamentRules::Champion() const {
    // The cup counts as over once match 62 is stored. If the final is still unplayed then,
    // GetWinnerTeamID returns kNoTeam.
    if (!IsOver()) return kNoTeam;
    // The finalists come from slot 7, so UpdateFinals2 must have run after the semi-finals were
    // stored.
    if (IsCupMode()) return GetWinnerTeamID(kFinalMatch);
    const std::vector<TeamRanked> table = TeamsRanked(0);
    return table.empty() ? kNoTeam : table.front().TeamID;
}

}  // namespace football
