// The tournament's rules on their own, over a store and a generator of the test's: the stored
// results and rounds, the fixtures, the simulated rounds, the bracket and the standings.
#include "game/TournamentRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace {

namespace keys = football::keys;
using Rules = football::TournamentRules;
using Match = Rules::Match;

// Gives each test a store, a generator and rules built over both. Use(32) or Use(20) must come
// first, as rules() dereferences an optional that is empty until then. Tests write to the store
// and reseed the generator directly, and expect the rules to see it.
class TournamentRules : public ::testing::Test {
  protected:
    platform::PreferenceStore store_{""};
    platform::Random random{1};
    std::optional<Rules> rules_;
    // Every team as strong as the others unless a test says otherwise.
    std::vector<float> strength = std::vector<float>(32, 50.0f);

    // A cup with 32 teams, a league with 20.
    void Use(int teams) { rules_.emplace(store_, random, teams); }
    Rules& rules() { return *rules_; }
    platform::PreferenceStore& store() { return store_; }

    void StoreCup(int n, int home, int away) { rules().StoreCupResult(n, home, away); }
    void StoreLeague(int r, int k, int home, int away) {
        rules().StoreLeagueResult(r, k, home, away);
    }
    // The lambda reads the vector when it is called, so later changes to strength count. It
    // captures this and must not outlive the fixture.
    Rules::Strength Strengths() {
        return [this](int team) { return strength[static_cast<std::size_t>(team)]; };
    }
    // Rounds [from, to) decided by the simulation, each with its bracket slots filled first.
    void SimulateRounds(int from, int to) {
        // A cup has rounds 0-6: three of groups, the round of sixteen, quarter-finals,
        // semi-finals, then third place and final together. A league has rounds 0-18. Without
        // UpdateFinals2 first, the rounds from the quarter-finals on would not have their teams.
        for (int r = from; r < to; ++r) {
            rules().UpdateFinals2();
            rules().SimulateMatches(r, Strengths());
        }
    }
    static std::string Key(int n) { return keys::CupKey(keys::kPlayed, n); }
    std::vector<int> Ids(const std::vector<Rules::TeamRanked>& rows) {
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.TeamID);
        return ids;
    }
    // Reset on an empty store writes `count` keys; after a played round it zeroes them all
    // and leaves the tournament's own two keys alone.
    void ExpectReset(std::size_t count) {
        store().DeleteAll();
        rules().ResetTournament();
        EXPECT_EQ(store().size(), count);

        store().SetInt(keys::kTournament, 1);
        store().SetInt(keys::kTournamentTeamID, 7);
        rules().SimulateMatches(0, Strengths());
        ASSERT_EQ(rules().GetCurrentRound(), 1);
        rules().ResetTournament();
        // Two more than before: the tournament's own keys survive, and the played round leaves no
        // extra key behind.
        EXPECT_EQ(store().size(), count + 2);
        EXPECT_EQ(rules().GetCurrentRound(), 0);
        EXPECT_EQ(store().GetInt(keys::kTournament), 1);
        EXPECT_EQ(store().GetInt(keys::kTournamentTeamID), 7);
        for (const Match& m : rules().Matches()) ASSERT_EQ(m.Played + m.ScoreHome + m.ScoreAway, 0);
    }
};

TEST_F(TournamentRules, CupResetWritesTwoHundredTwentyFourKeysAndKeepsTheTournamentKeys) {
    Use(32);
    // 224 equals 64 matches with three keys each (192) plus 16 knock-outs with two shoot-out keys
    // each (32).
    ExpectReset(224);
}

TEST_F(TournamentRules, LeagueResetWritesFiveHundredSeventyKeysAndKeepsTheTournamentKeys) {
    Use(20);
    // 570 equals 190 fixtures with three keys each.
    ExpectReset(570);
}

TEST_F(TournamentRules, CupRoundCountsTheFirstMatchOfEachRound) {
    Use(32);
    struct Case {
        std::vector<int> played;
        int round;
    };
    std::vector<int> groups(48);
    for (int n = 0; n < 48; ++n) groups[static_cast<std::size_t>(n)] = n;
    // Rounds start at matches 0, 16, 32, 48, 56, 60 and 62. Matches 1, 2 and 15 without match 0
    // leave the count at 0, the full group stage 0-47 gives 3, and adding match 62 to the six
    // earlier starters lifts the count from 6 to 7.
    const std::vector<Case> cases = {
        {{}, 0},  {{1, 2, 15}, 0},  // a round is counted by its first match only
        {{0}, 1}, {groups, 3},     {{0, 16, 32, 48, 56, 60}, 6}, {{0, 16, 32, 48, 56, 60, 62}, 7},
    };
    for (const Case& c : cases) {
        rules().ResetTournament();
        for (int n : c.played) StoreCup(n, 1, 0);
        EXPECT_EQ(rules().GetCurrentRound(), c.round) << c.played.size() << " matches";
    }
}

TEST_F(TournamentRules, LeagueRoundCountsStoredRounds) {
    Use(20);
    EXPECT_EQ(rules().GetCurrentRound(), 0);
    SimulateRounds(0, 5);
    EXPECT_EQ(rules().GetCurrentRound(), 5);
    SimulateRounds(5, 19);
    EXPECT_EQ(rules().GetCurrentRound(), 19);
}

// --- Fixtures ---

TEST_F(TournamentRules, LeagueIsASingleRoundRobinWithTheSidesOfTheCircleSchedule) {
    Use(20);
    const std::vector<Match> all = rules().Matches();
    // Twenty teams make 20 x 19 / 2 = 190 pairs, spread over 19 rounds of 10.
    ASSERT_EQ(all.size(), 190u);
    std::set<std::pair<int, int>> pairs;
    for (int r = 0; r < 19; ++r) {
        std::set<int> teams;
        for (int k = 0; k < 10; ++k) {
            const Match& m = all[static_cast<std::size_t>(10 * r + k)];
            teams.insert(m.HomeTeamID);
            teams.insert(m.AwayTeamID);
            // minmax puts the smaller id first, so 3-16 and 16-3 are the same pair and insert
            // reports a second meeting.
            EXPECT_TRUE(pairs.insert(std::minmax(m.HomeTeamID, m.AwayTeamID)).second)
                << m.HomeTeamID << "-" << m.AwayTeamID << " meet twice";
        }
        // Ten fixtures with 20 different ids, the lowest 0 and the highest 19, mean that each team
        // plays exactly once in the round.
        EXPECT_EQ(teams.size(), 20u) << "round " << r;
        EXPECT_EQ(*teams.begin(), 0);
        EXPECT_EQ(*teams.rbegin(), 19);
    }
    EXPECT_EQ(pairs.size(), 190u);

    // Each row lists home and away in turn, so fixture k takes entries 2k and 2k + 1: round 1
    // begins with 18 at home to 0, then 17 to 19. Results are stored by round and fixture, not by
    // team, so a changed order would attach stored scores to other teams.
    const std::vector<std::pair<int, std::vector<int>>> rounds = {
        {0, {0, 19, 1, 18, 2, 17, 3, 16, 4, 15, 5, 14, 6, 13, 7, 12, 8, 11, 9, 10}},
        {1, {18, 0, 17, 19, 16, 1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, 10, 7, 9, 8}},
        {2, {0, 17, 18, 16, 19, 15, 1, 14, 2, 13, 3, 12, 4, 11, 5, 10, 6, 9, 7, 8}},
        {3, {16, 0, 15, 17, 14, 18, 13, 19, 12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}},
        {18, {0, 1, 2, 19, 3, 18, 4, 17, 5, 16, 6, 15, 7, 14, 8, 13, 9, 12, 10, 11}},
    };
    for (const auto& [r, sides] : rounds)
        for (int k = 0; k < 10; ++k) {
            const Match& m = all[static_cast<std::size_t>(10 * r + k)];
            EXPECT_EQ(m.HomeTeamID, sides[static_cast<std::size_t>(2 * k)]) << r << "/" << k;
            EXPECT_EQ(m.AwayTeamID, sides[static_cast<std::size_t>(2 * k + 1)]) << r << "/" << k;
        }
    // Team 19 meets team 1 in round 9 at the last fixture.
    EXPECT_EQ(all[99].HomeTeamID, 1);
    EXPECT_EQ(all[99].AwayTeamID, 19);
}

TEST_F(TournamentRules, CupGroupsPlayARoundRobinUnderTheirMatchNumbers) {
    Use(32);
    StoreCup(16 * 1 + 2 * 5 + 0, 4, 1);  // group F, round 2, fixture 0
    const std::vector<Match> all = rules().Matches();
    ASSERT_EQ(all.size(), 48u);
    // Group g owns teams 4g to 4g + 3 and, in each of the three rounds, match 16b + 2g and the one
    // after it. Six distinct pairs among four teams are the full round robin.
    for (int g = 0; g < 8; ++g) {
        std::set<std::pair<int, int>> pairs;
        for (int b = 0; b < 3; ++b)
            for (int f = 0; f < 2; ++f) {
                const Match& m = all[static_cast<std::size_t>(16 * b + 2 * g + f)];
                EXPECT_EQ(m.HomeTeamID / 4, g);
                EXPECT_EQ(m.AwayTeamID / 4, g);
                pairs.insert(std::minmax(m.HomeTeamID, m.AwayTeamID));
            }
        EXPECT_EQ(pairs.size(), 6u) << "group " << g;
    }
    const Match& m = all[26];
    EXPECT_EQ(m.HomeTeamID, 22);
    EXPECT_EQ(m.AwayTeamID, 20);
    EXPECT_EQ(m.ScoreHome, 4);
    EXPECT_EQ(m.ScoreAway, 1);
    EXPECT_EQ(m.Played, 1);
}

TEST_F(TournamentRules, RoundOfSixteenPairsGroupWinnersWithRunnersUp) {
    Use(32);
    // Before any result the "leaders" are the first teams in each group's tie order.
    std::vector<Match> r16 = rules().MatchesFinals();
    ASSERT_EQ(r16.size(), 8u);
    EXPECT_EQ(r16[0].HomeTeamID, 0);  // 1st of A
    EXPECT_EQ(r16[0].AwayTeamID, 7);  // 2nd of B: 4, 7, 5, 6

    SimulateRounds(0, 3);
    r16 = rules().MatchesFinals();
    // Indexed by match, then home or away, then group and place, with place 0 the winner and 1 the
    // runner-up. Row 2, {{1, 0}, {0, 1}}, is match 50: the winner of group 1 at home to the
    // runner-up of group 0.
    const int pairing[8][2][2] = {{{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}, {{1, 0}, {0, 1}},
                                  {{3, 0}, {2, 1}}, {{4, 0}, {5, 1}}, {{6, 0}, {7, 1}},
                                  {{5, 0}, {4, 1}}, {{7, 0}, {6, 1}}};
    for (int e = 0; e < 8; ++e) {
        EXPECT_EQ(r16[e].HomeTeamID,
                  rules().TeamsRanked(pairing[e][0][0])[pairing[e][0][1]].TeamID);
        EXPECT_EQ(r16[e].AwayTeamID,
                  rules().TeamsRanked(pairing[e][1][0])[pairing[e][1][1]].TeamID);
    }
}

TEST_F(TournamentRules, KnockOutWinnerByScoreThenShootOutThenAwaySide) {
    Use(32);
    SimulateRounds(0, 3);
    const Match m = rules().MatchesFinals()[2];  // match 50
    struct Case {
        int home, away, penHome, penAway;
        bool homeWins;
    };
    // Goals decide first. At 2-2, penalties of 4-3 send the home side through, and a shoot-out
    // that is itself level at 3-3 falls to the away side, just like a missing one.
    const Case cases[] = {
        {3, 1, 0, 0, true},  {0, 2, 0, 0, false}, {2, 2, 4, 3, true},
        {2, 2, 3, 5, false}, {1, 1, 0, 0, false},  // no shoot-out stored: the away side
        {2, 2, 3, 3, false},
    };
    EXPECT_EQ(rules().GetWinnerTeamID(50), Rules::kNoTeam);
    EXPECT_EQ(rules().GetLoserTeamID(50), Rules::kNoTeam);
    for (const Case& c : cases) {
        StoreCup(50, c.home, c.away);
        // Both are written even when 0, so the shoot-out of an earlier case cannot decide this
        // one.
        store().SetInt(keys::CupKey(keys::kPenaltyHome, 50), c.penHome);
        store().SetInt(keys::CupKey(keys::kPenaltyAway, 50), c.penAway);
        EXPECT_EQ(rules().GetWinnerTeamID(50), c.homeWins ? m.HomeTeamID : m.AwayTeamID)
            << c.home << "-" << c.away << " (" << c.penHome << "-" << c.penAway << ")";
        EXPECT_EQ(rules().GetLoserTeamID(50), c.homeWins ? m.AwayTeamID : m.HomeTeamID);
    }
    // Group matches and numbers past the final have no winner.
    for (int bad : {0, 47, 64, -1}) EXPECT_EQ(rules().GetWinnerTeamID(bad), Rules::kNoTeam);
}

TEST_F(TournamentRules, BracketSlotsFillFromTheResultsRoundByRound) {
    Use(32);
    SimulateRounds(0, 3);
    rules().UpdateFinals2();
    // The groups are done but the round of sixteen is not, so the quarter-final slots have to stay
    // empty.
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(rules().FinalsMatchesHomeTeam[e], Rules::kNoTeam);
        EXPECT_EQ(rules().FinalsMatchesAwayTeam[e], Rules::kNoTeam);
    }
    SimulateRounds(3, 7);
    rules().UpdateFinals2();
    const std::vector<Match> later = rules().MatchesFinals2();
    // Slot e is match 56 + e, and each row names the two matches that feed it. Slots 6 and 7 both
    // draw on semi-finals 60 and 61: the losers play for third place, the winners in the final.
    const int feeds[8][2] = {{48, 49}, {50, 51}, {52, 53}, {54, 55},
                             {56, 57}, {58, 59}, {60, 61}, {60, 61}};
    for (int e = 0; e < 8; ++e) {
        const bool thirdPlace = e == 6;
        auto team = [&](int n) {
            return thirdPlace ? rules().GetLoserTeamID(n) : rules().GetWinnerTeamID(n);
        };
        EXPECT_EQ(later[e].HomeTeamID, team(feeds[e][0])) << "slot " << e;
        EXPECT_EQ(later[e].AwayTeamID, team(feeds[e][1])) << "slot " << e;
        EXPECT_EQ(later[e].Played, 1);
    }
    EXPECT_EQ(rules().GetCurrentRound(), 7);
}

// --- Simulation ---

TEST_F(TournamentRules, StrengthDifferenceChoosesTheGoalTables) {
    Use(32);
    const std::set<int> hig{1, 2, 3, 4, 5}, med{0, 1, 2, 3}, low{0, 1, 2};
    struct Case {
        float d;
        const std::set<int>* home;
        const std::set<int>* away;
    };
    // Positive d means a stronger home side. The limits belong to the narrower band: 6.0 still
    // uses the middle table at home and 3.0 still counts as even, while 6.5 gives the home side
    // 1-5 goals and the away side 0-2.
    const Case cases[] = {{6.5f, &hig, &low},  {6.0f, &med, &low},  {3.5f, &med, &low},
                          {3.0f, &med, &med},  {-3.0f, &med, &med}, {-3.5f, &low, &med},
                          {-6.0f, &low, &med}, {-6.5f, &low, &hig}};
    for (const Case& c : cases) {
        std::set<int> home, away;
        // The sets are compared for equality, so each value of a table has to turn up; far fewer
        // draws could miss a rare one.
        for (int i = 0; i < 400; ++i) {
            home.insert(rules().GetHomeScore(c.d));
            away.insert(rules().GetAwayScore(c.d));
        }
        EXPECT_EQ(home, *c.home) << "d = " << c.d;
        EXPECT_EQ(away, *c.away) << "d = " << c.d;
    }
}

TEST_F(TournamentRules, SimulatedRoundIsReproducibleFromTheSeedAndLeavesPlayedFixtures) {
    Use(32);
    auto roundResults = [&] {
        std::vector<std::pair<int, int>> out;
        for (const Match& m : rules().Matches()) out.emplace_back(m.ScoreHome, m.ScoreAway);
        return out;
    };
    // Seven goals are more than the tables give a simulated side, so 7-7 surviving at index 3
    // proves that the match was not played again.
    StoreCup(3, 7, 7);  // the user's match of round 0
    random.Seed(42);
    rules().SimulateMatches(0, Strengths());
    const auto first = roundResults();
    int played = 0;
    for (const Match& m : rules().Matches()) played += m.Played;
    EXPECT_EQ(played, 16);
    EXPECT_EQ(first[3], std::make_pair(7, 7));

    rules().SimulateMatches(0, Strengths());  // everything already played: nothing changes
    EXPECT_EQ(roundResults(), first);

    rules().ResetTournament();
    StoreCup(3, 7, 7);
    random.Seed(42);
    rules().SimulateMatches(0, Strengths());
    EXPECT_EQ(roundResults(), first);
}

TEST_F(TournamentRules, LopsidedFixturesStayWithinTheTables) {
    Use(20);
    // Where an odd team meets an even one the difference is 80, far past 6, so the weaker side
    // scores from the 0-2 table. Two teams of the same kind are level and may score 3.
    for (int t = 0; t < 20; ++t) strength[t] = t % 2 ? 90.0f : 10.0f;  // odd teams far stronger
    SimulateRounds(0, 19);
    for (const Match& m : rules().Matches()) {
        ASSERT_EQ(m.Played, 1);
        EXPECT_LE(std::max(m.ScoreHome, m.ScoreAway), 5);
        if (m.HomeTeamID % 2 != m.AwayTeamID % 2) {
            const int weak = m.HomeTeamID % 2 ? m.ScoreAway : m.ScoreHome;
            EXPECT_LE(weak, 2);
        }
    }
}

// --- Standings ---

TEST_F(TournamentRules, CupGroupOrderByPointsThenGoalDifferenceThenSourceOrder) {
    Use(32);
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(Ids(rules().TeamsRanked(g)),
                  (std::vector<int>{4 * g, 4 * g + 3, 4 * g + 1, 4 * g + 2}));
    // Round 1 of group B (teams 4-7): 4-7 0-0, 5-6 3-3: all level, the goals do not count.
    for (int n = 0; n < 16; ++n) StoreCup(n, 0, 0);
    // Match 3 is group B's second fixture of the round, 2 x 1 + 1. The whole round is stored
    // because an incomplete one would not count.
    StoreCup(3, 3, 3);
    EXPECT_EQ(Ids(rules().TeamsRanked(1)), (std::vector<int>{4, 7, 5, 6}));
    // Round 2 (6-4, 5-7): 6 beats 4 1-0, 5 beats 7 3-0: 5 and 6 level on 4 points, 5 ahead on
    // goal difference.
    for (int n = 16; n < 32; ++n) StoreCup(n, 0, 0);
    // Points become 4 for teams 5 and 6, a draw and a win each, and 1 for teams 4 and 7. Goal
    // difference settles both ties: +3 before +1, and -1 before -3.
    StoreCup(18, 1, 0);
    StoreCup(19, 3, 0);
    const auto rows = rules().TeamsRanked(1);
    EXPECT_EQ(Ids(rows), (std::vector<int>{5, 6, 4, 7}));
    EXPECT_EQ(rows[0].TeamPts, 4);
    EXPECT_EQ(rows[0].TeamGb, 3);
    EXPECT_EQ(rows[3].TeamGb, -3);
    EXPECT_EQ(rows[3].TeamL, 1);
    EXPECT_EQ(rows[3].TeamD, 1);
    EXPECT_TRUE(rules().TeamsRanked(8).empty());
    // Results of a round that is not complete yet do not count.
    StoreCup(34, 9, 0);
    // A counted 9-0 would change this order whichever two teams of the group had met, so an equal
    // order shows that the match was left out.
    EXPECT_EQ(Ids(rules().TeamsRanked(1)), Ids(rows));
}

TEST_F(TournamentRules, LeagueOrderByPointsThenFewerWinsThenId) {
    Use(20);
    const auto before = rules().TeamsRanked(0);
    for (int t = 0; t < 20; ++t) EXPECT_EQ(before[t].TeamID, t);
    // Seven rounds of draws, except team 1 (3 wins, 4 defeats) and team 2 (1 win, 6 draws):
    // both on 9 points, and team 2 ranks first for having fewer wins.
    const std::vector<Match> all = rules().Matches();
    // Matches of team 1 and team 2 handled so far: team 1 wins its first 3, team 2 only its first.
    // That gives 3 x 3 = 9 points against 3 + 6 x 1 = 9.
    int oneResults = 0, twoResults = 0;
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 10; ++k) {
            const Match& m = all[static_cast<std::size_t>(10 * r + k)];
            int home = 0, away = 0;
            // Gives the winner a single goal. If the team is at home and should lose, isHome and
            // win differ, so the away side gets the 1.
            auto decide = [&](int team, bool win) {
                const bool isHome = m.HomeTeamID == team;
                (isHome == win ? home : away) = 1;
            };
            if (m.HomeTeamID == 1 || m.AwayTeamID == 1) decide(1, oneResults++ < 3);
            if (m.HomeTeamID == 2 || m.AwayTeamID == 2)
                if (twoResults++ == 0) decide(2, true);
            StoreLeague(r, k, home, away);
        }
    const auto rows = rules().TeamsRanked(0);
    auto place = [&](int team) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const auto& row) { return row.TeamID == team; }) -
               rows.begin();
    };
    EXPECT_EQ(rows[place(1)].TeamPts, 9);
    EXPECT_EQ(rows[place(2)].TeamPts, 9);
    EXPECT_EQ(rows[place(2)].TeamW, 1);
    EXPECT_LT(place(2), place(1));
    // Team 2 won one match 1-0 and drew the rest, yet 0 is expected here: the league table does
    // not carry goal difference.
    EXPECT_EQ(rows[place(2)].TeamGb, 0);
}

// --- Playing a tournament ---

// --- Simulated shoot-outs ---

TEST_F(TournamentRules, ALevelSimulatedKnockOutIsDecidedByAStoredShootOutForEitherSide) {
    Use(32);
    SimulateRounds(0, 3);
    // Every team equal: level knock-out results come often; run many cups to see both sides
    // go through on penalties.
    int homeWins = 0, awayWins = 0, shootOuts = 0;
    // Only knock-out matches 48-63 are cleared, so the group tables and the pairings of the round
    // of sixteen stay the same in each pass. The played keys have to go, or the simulation would
    // leave these matches as they are.
    for (int cup = 0; cup < 40; ++cup) {
        for (int n = 48; n < 64; ++n)
            for (const char* prefix :
                 {keys::kHome, keys::kAway, keys::kPlayed, keys::kPenaltyHome, keys::kPenaltyAway})
                store().DeleteKey(keys::CupKey(prefix, n));
        SimulateRounds(3, 7);
        ASSERT_TRUE(rules().IsOver());
        for (int n = 48; n < 64; ++n) {
            const int h = store().GetInt(keys::CupKey(keys::kHome, n));
            const int a = store().GetInt(keys::CupKey(keys::kAway, n));
            const auto pens = rules().ShootOut(n);
            ASSERT_EQ(pens.has_value(), h == a) << "match " << n;
            if (!pens) continue;
            ++shootOuts;
            const auto [ph, pa] = *pens;
            EXPECT_NE(ph, pa);
            // Decided within five kicks each, or level after five and one ahead in sudden death.
            EXPECT_LE(std::max(ph, pa), 5 + 20);
            // A side can pass five only in sudden death, where the first lead after equal kicks
            // ends it: 7-6 is possible, 7-5 is not.
            if (std::max(ph, pa) > 5) {
                EXPECT_EQ(std::abs(ph - pa), 1);
            }
            const int n48 = n - 48;
            const Match m =
                n < 56 ? rules().MatchesFinals()[n48] : rules().MatchesFinals2()[n - 56];
            const int winner = rules().GetWinnerTeamID(n);
            EXPECT_EQ(winner, ph > pa ? m.HomeTeamID : m.AwayTeamID);
            EXPECT_EQ(rules().GetLoserTeamID(n), ph > pa ? m.AwayTeamID : m.HomeTeamID);
            (ph > pa ? homeWins : awayWins)++;
            EXPECT_EQ(rules().ResultText(n, m), std::to_string(h) + " - " + std::to_string(a) +
                                                    " (" + std::to_string(ph) + " - " +
                                                    std::to_string(pa) + " p)");
        }
    }
    // 40 cups hold 640 knock-outs. These counts make sure that the checks above really ran, and
    // for both sides, as the loop would also pass without a single shoot-out.
    EXPECT_GT(shootOuts, 40);
    EXPECT_GT(homeWins, 0);
    EXPECT_GT(awayWins, 0);
}

TEST_F(TournamentRules, ShootOutScoresStopOnceOneSideCannotBeCaught) {
    Use(32);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto [h, a] = rules().SimulateShootOut();
        ASSERT_NE(h, a);
        seen.insert({h, a});
        // 3 - 0 is decided after three kicks each, so a side never leads by four.
        if (std::max(h, a) <= 5) {
            ASSERT_LE(std::abs(h - a), 3) << h << "-" << a;
        }
    }
    // Shows that the draws reach an early finish, a narrow one and sudden death, with either side
    // ahead; without this the limits above might never be put to the test.
    EXPECT_TRUE(seen.count({3, 0}) || seen.count({0, 3}));
    EXPECT_TRUE(seen.count({5, 4}) || seen.count({4, 5}));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [](const auto& s) { return std::max(s.first, s.second) > 5; }));
}

TEST_F(TournamentRules, ResultTextShowsNoShootOutForAStoreWithoutOne) {
    Use(32);
    StoreCup(50, 1, 1);  // a level knock-out stored before shoot-outs were simulated
    // Without group results the pairing follows the tie order: team 4, first of group B, at home
    // to team 3, second of group A.
    const Match m = rules().MatchesFinals()[2];
    EXPECT_EQ(rules().ResultText(50, m), "1 - 1");
    EXPECT_EQ(rules().GetWinnerTeamID(50), m.AwayTeamID);
    const int pens[2] = {2, 4};
    rules().StoreCupResult(50, 1, 1, pens);
    EXPECT_EQ(rules().ResultText(50, m), "1 - 1 (2 - 4 p)");
    StoreCup(5, 2, 2);  // group matches have no shoot-out
    EXPECT_EQ(rules().ResultText(5, rules().Matches()[5]), "2 - 2");
}

}  // namespace
