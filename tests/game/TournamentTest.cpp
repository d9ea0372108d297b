// Cup and league: the stored results, the fixtures, the simulated rounds, the standings and the
// way a tournament is played to its end, in the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "players/PlayerController.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;
using Match = GameController::Match;

namespace {

struct Tournament : football::testing::GameSceneFixture {
    PreferenceStore& store() { return PreferenceStore::Get(); }

    void StoreCup(int n, int home, int away) {
        store().SetInt(keys::CupKey(keys::kHome, n), home);
        store().SetInt(keys::CupKey(keys::kAway, n), away);
        store().SetInt(keys::CupKey(keys::kPlayed, n), 1);
    }
    void StoreLeague(int r, int k, int home, int away) {
        store().SetInt(keys::LeagueKey(keys::kHome, r, k), home);
        store().SetInt(keys::LeagueKey(keys::kAway, r, k), away);
        store().SetInt(keys::LeagueKey(keys::kPlayed, r, k), 1);
    }
    // Rounds [from, to) decided by the simulation, each with its bracket slots filled first.
    void SimulateRounds(int from, int to) {
        for (int r = from; r < to; ++r) {
            game->UpdateFinals2();
            game->SimulateMatches(r);
        }
    }
    // Every player of a team rated `rating` in all six ratings that make its strength.
    void Rate(int team, int rating) {
        for (PlayerDataObject* p : game->Team(team)->TeamPlayers)
            p->PlayerControl = p->PlayerDribble = p->PlayerFinishing = p->PlayerMarking =
                p->PlayerStamina = p->PlayerSpeed = rating;
    }
    static std::string Key(int n) { return keys::CupKey(keys::kPlayed, n); }
    std::vector<int> Ids(const std::vector<GameController::TeamRanked>& rows) {
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.TeamID);
        return ids;
    }
    // Reset on an empty store writes `count` keys; after a played round it zeroes them all
    // and leaves the tournament's own two keys alone.
    void ExpectReset(std::size_t count) {
        store().DeleteAll();
        game->ResetTournament();
        EXPECT_EQ(store().size(), count);

        store().SetInt(keys::kTournament, 1);
        store().SetInt(keys::kTournamentTeamID, 7);
        game->SimulateMatches(0);
        ASSERT_EQ(game->GetCurrentRound(), 1);
        game->ResetTournament();
        EXPECT_EQ(store().size(), count + 2);
        EXPECT_EQ(game->GetCurrentRound(), 0);
        EXPECT_EQ(store().GetInt(keys::kTournament), 1);
        EXPECT_EQ(store().GetInt(keys::kTournamentTeamID), 7);
        for (const Match& m : game->Matches()) ASSERT_EQ(m.Played + m.ScoreHome + m.ScoreAway, 0);
    }
};

// --- Store and rounds ---

TEST_F(Tournament, CupResetWritesTwoHundredTwentyFourKeysAndKeepsTheTournamentKeys) {
    Load("cup.json");
    ExpectReset(224);
}

TEST_F(Tournament, LeagueResetWritesFiveHundredSeventyKeysAndKeepsTheTournamentKeys) {
    Load("league.json");
    ExpectReset(570);
}

TEST_F(Tournament, CupRoundCountsTheFirstMatchOfEachRound) {
    Load("cup.json");
    struct Case {
        std::vector<int> played;
        int round;
    };
    std::vector<int> groups(48);
    for (int n = 0; n < 48; ++n) groups[static_cast<std::size_t>(n)] = n;
    const std::vector<Case> cases = {
        {{}, 0},  {{1, 2, 15}, 0},  // a round is counted by its first match only
        {{0}, 1}, {groups, 3},     {{0, 16, 32, 48, 56, 60}, 6}, {{0, 16, 32, 48, 56, 60, 62}, 7},
    };
    for (const Case& c : cases) {
        game->ResetTournament();
        for (int n : c.played) StoreCup(n, 1, 0);
        EXPECT_EQ(game->GetCurrentRound(), c.round) << c.played.size() << " matches";
    }
}

TEST_F(Tournament, LeagueRoundCountsStoredRounds) {
    Load("league.json");
    EXPECT_EQ(game->GetCurrentRound(), 0);
    SimulateRounds(0, 5);
    EXPECT_EQ(game->GetCurrentRound(), 5);
    SimulateRounds(5, 19);
    EXPECT_EQ(game->GetCurrentRound(), 19);
}

// --- Fixtures ---

TEST_F(Tournament, LeagueIsASingleRoundRobinWithTheSidesOfTheCircleSchedule) {
    Load("league.json");
    const std::vector<Match> all = game->Matches();
    ASSERT_EQ(all.size(), 190u);
    std::set<std::pair<int, int>> pairs;
    for (int r = 0; r < 19; ++r) {
        std::set<int> teams;
        for (int k = 0; k < 10; ++k) {
            const Match& m = all[static_cast<std::size_t>(10 * r + k)];
            teams.insert(m.HomeTeamID);
            teams.insert(m.AwayTeamID);
            EXPECT_TRUE(pairs.insert(std::minmax(m.HomeTeamID, m.AwayTeamID)).second)
                << m.HomeTeamID << "-" << m.AwayTeamID << " meet twice";
        }
        EXPECT_EQ(teams.size(), 20u) << "round " << r;
        EXPECT_EQ(*teams.begin(), 0);
        EXPECT_EQ(*teams.rbegin(), 19);
    }
    EXPECT_EQ(pairs.size(), 190u);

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

TEST_F(Tournament, CupGroupsPlayARoundRobinUnderTheirMatchNumbers) {
    Load("cup.json");
    StoreCup(16 * 1 + 2 * 5 + 0, 4, 1);  // group F, round 2, fixture 0
    const std::vector<Match> all = game->Matches();
    ASSERT_EQ(all.size(), 48u);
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

TEST_F(Tournament, RoundOfSixteenPairsGroupWinnersWithRunnersUp) {
    Load("cup.json");
    // Before any result the "leaders" are the first teams in each group's tie order.
    std::vector<Match> r16 = game->MatchesFinals();
    ASSERT_EQ(r16.size(), 8u);
    EXPECT_EQ(r16[0].HomeTeamID, 0);  // 1st of A
    EXPECT_EQ(r16[0].AwayTeamID, 7);  // 2nd of B: 4, 7, 5, 6

    SimulateRounds(0, 3);
    r16 = game->MatchesFinals();
    const int pairing[8][2][2] = {{{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}, {{1, 0}, {0, 1}},
                                  {{3, 0}, {2, 1}}, {{4, 0}, {5, 1}}, {{6, 0}, {7, 1}},
                                  {{5, 0}, {4, 1}}, {{7, 0}, {6, 1}}};
    for (int e = 0; e < 8; ++e) {
        EXPECT_EQ(r16[e].HomeTeamID, game->TeamsRanked(pairing[e][0][0])[pairing[e][0][1]].TeamID);
        EXPECT_EQ(r16[e].AwayTeamID, game->TeamsRanked(pairing[e][1][0])[pairing[e][1][1]].TeamID);
    }
}

TEST_F(Tournament, KnockOutWinnerByScoreThenShootOutThenAwaySide) {
    Load("cup.json");
    SimulateRounds(0, 3);
    const Match m = game->MatchesFinals()[2];  // match 50
    struct Case {
        int home, away, penHome, penAway;
        bool homeWins;
    };
    const Case cases[] = {
        {3, 1, 0, 0, true},  {0, 2, 0, 0, false}, {2, 2, 4, 3, true},
        {2, 2, 3, 5, false}, {1, 1, 0, 0, false},  // no shoot-out stored: the away side
        {2, 2, 3, 3, false},
    };
    EXPECT_EQ(game->GetWinnerTeamID(50), GameController::kNoTeam);
    EXPECT_EQ(game->GetLoserTeamID(50), GameController::kNoTeam);
    for (const Case& c : cases) {
        StoreCup(50, c.home, c.away);
        store().SetInt(keys::CupKey(keys::kPenaltyHome, 50), c.penHome);
        store().SetInt(keys::CupKey(keys::kPenaltyAway, 50), c.penAway);
        EXPECT_EQ(game->GetWinnerTeamID(50), c.homeWins ? m.HomeTeamID : m.AwayTeamID)
            << c.home << "-" << c.away << " (" << c.penHome << "-" << c.penAway << ")";
        EXPECT_EQ(game->GetLoserTeamID(50), c.homeWins ? m.AwayTeamID : m.HomeTeamID);
    }
    // Group matches and numbers past the final have no winner.
    for (int bad : {0, 47, 64, -1}) EXPECT_EQ(game->GetWinnerTeamID(bad), GameController::kNoTeam);
}

TEST_F(Tournament, BracketSlotsFillFromTheResultsRoundByRound) {
    Load("cup.json");
    SimulateRounds(0, 3);
    game->UpdateFinals2();
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(game->FinalsMatchesHomeTeam[e], GameController::kNoTeam);
        EXPECT_EQ(game->FinalsMatchesAwayTeam[e], GameController::kNoTeam);
    }
    SimulateRounds(3, 7);
    game->UpdateFinals2();
    const std::vector<Match> later = game->MatchesFinals2();
    const int feeds[8][2] = {{48, 49}, {50, 51}, {52, 53}, {54, 55},
                             {56, 57}, {58, 59}, {60, 61}, {60, 61}};
    for (int e = 0; e < 8; ++e) {
        const bool thirdPlace = e == 6;
        auto team = [&](int n) {
            return thirdPlace ? game->GetLoserTeamID(n) : game->GetWinnerTeamID(n);
        };
        EXPECT_EQ(later[e].HomeTeamID, team(feeds[e][0])) << "slot " << e;
        EXPECT_EQ(later[e].AwayTeamID, team(feeds[e][1])) << "slot " << e;
        EXPECT_EQ(later[e].Played, 1);
    }
    EXPECT_EQ(game->GetCurrentRound(), 7);
}

// --- Simulation ---

TEST_F(Tournament, TeamStrengthIsTheMeanOfWholePlayerValues) {
    Load("cup.json");
    Rate(0, 10);
    PlayerDataObject* p = game->Team(0)->TeamPlayers[0];
    p->PlayerSpeed = 11;  // 61 / 6 is 10, not ten and a sixth
    p->PlayerShotPower = p->PlayerGoalkeeping = 99;
    EXPECT_FLOAT_EQ(game->GetPlayerForce(0, 0), 10.0f);
    EXPECT_FLOAT_EQ(game->GetTeamForce(0), 10.0f);
    auto& players = game->Team(0)->TeamPlayers;
    players.resize(12);
    players[11]->PlayerControl = players[11]->PlayerDribble = 22;  // (10*4 + 44) / 6 = 14
    EXPECT_FLOAT_EQ(game->GetTeamForce(0), (11 * 10.0f + 14.0f) / 12.0f);
    // Marker ids and players past the squad count as nothing, with a log line.
    EXPECT_EQ(game->GetTeamForce(GameController::kNoTeam), 0.0f);
    EXPECT_EQ(game->GetPlayerForce(0, 12), 0.0f);
    // A team without players has no strength rather than a division by zero.
    players.clear();
    EXPECT_EQ(game->GetTeamForce(0), 0.0f);
}

TEST_F(Tournament, StrengthDifferenceChoosesTheGoalTables) {
    Load("cup.json");
    const std::set<int> hig{1, 2, 3, 4, 5}, med{0, 1, 2, 3}, low{0, 1, 2};
    struct Case {
        float d;
        const std::set<int>* home;
        const std::set<int>* away;
    };
    const Case cases[] = {{6.5f, &hig, &low},  {6.0f, &med, &low},  {3.5f, &med, &low},
                          {3.0f, &med, &med},  {-3.0f, &med, &med}, {-3.5f, &low, &med},
                          {-6.0f, &low, &med}, {-6.5f, &low, &hig}};
    for (const Case& c : cases) {
        std::set<int> home, away;
        for (int i = 0; i < 400; ++i) {
            home.insert(game->GetHomeScore(c.d));
            away.insert(game->GetAwayScore(c.d));
        }
        EXPECT_EQ(home, *c.home) << "d = " << c.d;
        EXPECT_EQ(away, *c.away) << "d = " << c.d;
    }
}

TEST_F(Tournament, SimulatedRoundIsReproducibleFromTheSeedAndLeavesPlayedFixtures) {
    Load("cup.json");
    auto roundResults = [&] {
        std::vector<std::pair<int, int>> out;
        for (const Match& m : game->Matches()) out.emplace_back(m.ScoreHome, m.ScoreAway);
        return out;
    };
    StoreCup(3, 7, 7);  // the user's match of round 0
    Rng().Seed(42);
    game->SimulateMatches(0);
    const auto first = roundResults();
    int played = 0;
    for (const Match& m : game->Matches()) played += m.Played;
    EXPECT_EQ(played, 16);
    EXPECT_EQ(first[3], std::make_pair(7, 7));

    game->SimulateMatches(0);  // everything already played: nothing changes
    EXPECT_EQ(roundResults(), first);

    game->ResetTournament();
    StoreCup(3, 7, 7);
    Rng().Seed(42);
    game->SimulateMatches(0);
    EXPECT_EQ(roundResults(), first);
}

TEST_F(Tournament, LopsidedFixturesStayWithinTheTables) {
    Load("league.json");
    for (int t = 0; t < 20; ++t) Rate(t, t % 2 ? 90 : 10);  // odd teams far stronger
    SimulateRounds(0, 19);
    for (const Match& m : game->Matches()) {
        ASSERT_EQ(m.Played, 1);
        EXPECT_LE(std::max(m.ScoreHome, m.ScoreAway), 5);
        if (m.HomeTeamID % 2 != m.AwayTeamID % 2) {
            const int weak = m.HomeTeamID % 2 ? m.ScoreAway : m.ScoreHome;
            EXPECT_LE(weak, 2);
        }
    }
}

// --- Standings ---

TEST_F(Tournament, CupGroupOrderByPointsThenGoalDifferenceThenSourceOrder) {
    Load("cup.json");
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(Ids(game->TeamsRanked(g)),
                  (std::vector<int>{4 * g, 4 * g + 3, 4 * g + 1, 4 * g + 2}));
    // Round 1 of group B (teams 4-7): 4-7 0-0, 5-6 3-3: all level, the goals do not count.
    for (int n = 0; n < 16; ++n) StoreCup(n, 0, 0);
    StoreCup(3, 3, 3);
    EXPECT_EQ(Ids(game->TeamsRanked(1)), (std::vector<int>{4, 7, 5, 6}));
    // Round 2 (6-4, 5-7): 6 beats 4 1-0, 5 beats 7 3-0: 5 and 6 level on 4 points, 5 ahead on
    // goal difference.
    for (int n = 16; n < 32; ++n) StoreCup(n, 0, 0);
    StoreCup(18, 1, 0);
    StoreCup(19, 3, 0);
    const auto rows = game->TeamsRanked(1);
    EXPECT_EQ(Ids(rows), (std::vector<int>{5, 6, 4, 7}));
    EXPECT_EQ(rows[0].TeamPts, 4);
    EXPECT_EQ(rows[0].TeamGb, 3);
    EXPECT_EQ(rows[3].TeamGb, -3);
    EXPECT_EQ(rows[3].TeamL, 1);
    EXPECT_EQ(rows[3].TeamD, 1);
    EXPECT_TRUE(game->TeamsRanked(8).empty());
    // Results of a round that is not complete yet do not count.
    StoreCup(34, 9, 0);
    EXPECT_EQ(Ids(game->TeamsRanked(1)), Ids(rows));
}

TEST_F(Tournament, LeagueOrderByPointsThenFewerWinsThenId) {
    Load("league.json");
    const auto before = game->TeamsRanked(0);
    for (int t = 0; t < 20; ++t) EXPECT_EQ(before[t].TeamID, t);
    // Seven rounds of draws, except team 1 (3 wins, 4 defeats) and team 2 (1 win, 6 draws):
    // both on 9 points, and team 2 ranks first for having fewer wins.
    const std::vector<Match> all = game->Matches();
    int oneResults = 0, twoResults = 0;
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 10; ++k) {
            const Match& m = all[static_cast<std::size_t>(10 * r + k)];
            int home = 0, away = 0;
            auto decide = [&](int team, bool win) {
                const bool isHome = m.HomeTeamID == team;
                (isHome == win ? home : away) = 1;
            };
            if (m.HomeTeamID == 1 || m.AwayTeamID == 1) decide(1, oneResults++ < 3);
            if (m.HomeTeamID == 2 || m.AwayTeamID == 2)
                if (twoResults++ == 0) decide(2, true);
            StoreLeague(r, k, home, away);
        }
    const auto rows = game->TeamsRanked(0);
    auto place = [&](int team) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const auto& row) { return row.TeamID == team; }) -
               rows.begin();
    };
    EXPECT_EQ(rows[place(1)].TeamPts, 9);
    EXPECT_EQ(rows[place(2)].TeamPts, 9);
    EXPECT_EQ(rows[place(2)].TeamW, 1);
    EXPECT_LT(place(2), place(1));
    EXPECT_EQ(rows[place(2)].TeamGb, 0);
}

// --- Playing a tournament ---

TEST_F(Tournament, LeagueMatchIsFoundByItsIndexWithinTheRoundAndStoredUnderIt) {
    Load("league.json");
    SimulateRounds(0, 5);
    game->SelectTournamentTeam(17);  // round 5, fixture 3: 11-17
    game->StartTournamentMatch();
    EXPECT_EQ(game->TournamentMatchID, 3);
    EXPECT_EQ(game->CurrentHomeTeamID, 11);
    EXPECT_EQ(game->CurrentAwayTeamID, 17);
    EXPECT_FALSE(match->IsPlayerHome);
    EXPECT_EQ(game->CurrentMatchType, 1);
    EXPECT_TRUE(PanelOpen(uiid::kPreMatch));

    // Full time of a 2-2: the draw stands, the round's other nine fixtures are simulated and the
    // league view comes back.
    game->MatchHalf = 2;
    game->HomeScore = game->AwayScore = 2;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(store().GetInt(keys::LeagueKey(keys::kHome, 5, 3)), 2);
    EXPECT_EQ(store().GetInt(keys::LeagueKey(keys::kAway, 5, 3)), 2);
    EXPECT_FALSE(store().HasKey(keys::CupKey(keys::kHome, 3)));
    for (int k = 0; k < 10; ++k) EXPECT_EQ(game->Matches()[50 + k].Played, 1) << k;
    EXPECT_EQ(game->GetCurrentRound(), 6);
    Play(2.5);
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueTable));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentFrame));
}

TEST_F(Tournament, ShootOutWinnerOfTheRoundOfSixteenGoesThroughToTheQuarterFinal) {
    Load("cup.json");
    SimulateRounds(0, 3);
    const int winnerOfA = game->TeamsRanked(0)[0].TeamID;
    game->SelectTournamentTeam(winnerOfA);
    game->StartTournamentMatch();
    ASSERT_EQ(game->TournamentMatchID, 48);
    EXPECT_TRUE(match->IsPlayerHome);

    game->MatchHalf = 2;
    game->HomeScore = game->AwayScore = 1;
    match->IsPenaltyShooting = true;
    game->HomePenaltyScore = 4;
    game->AwayPenaltyScore = 3;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kPenaltyHome, 48)), 4);
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kPenaltyAway, 48)), 3);
    EXPECT_EQ(game->GetWinnerTeamID(48), winnerOfA);
    EXPECT_EQ(game->GetCurrentRound(), 4);
    EXPECT_EQ(game->FinalsMatchesHomeTeam[0], winnerOfA);
    EXPECT_FALSE(match->IsPenaltyShooting);

    Play(2.5);
    game->StartTournamentMatch();
    EXPECT_EQ(game->TournamentMatchID, 56);
    EXPECT_EQ(game->CurrentHomeTeamID, winnerOfA);
}

TEST_F(Tournament, ATeamOutAfterTheGroupsSeesTheRestSimulatedThenTheChampion) {
    Load("cup.json");
    SimulateRounds(0, 3);
    const int third = game->TeamsRanked(0)[2].TeamID;
    game->SelectTournamentTeam(third);
    gui->EnablePanel(uiid::kCupView);
    game->StartTournamentMatch();
    EXPECT_EQ(game->CurrentHomeTeamID, GameController::kNoTeam);
    EXPECT_EQ(game->GetCurrentRound(), 7);
    EXPECT_TRUE(PanelOpen(uiid::kTeamOut));
    EXPECT_FALSE(PanelOpen(uiid::kCupView));
    for (int n = 48; n < 64; ++n) EXPECT_EQ(store().GetInt(Key(n)), 1) << n;

    // The next press ends the tournament with the champion's crest, every time.
    const int champion = game->GetWinnerTeamID(63);
    ASSERT_NE(champion, third);
    for (int press = 0; press < 2; ++press) {
        gui->DisablePanel(uiid::kChampion);
        Play(2.5);
        game->StartTournamentMatch();
        EXPECT_TRUE(PanelOpen(uiid::kChampion));
        EXPECT_EQ(gui->images[uiid::kImageChampionLogo]->sprite, game->Team(champion)->TeamLogo);
        EXPECT_EQ(game->GetCurrentRound(), 7);
    }
}

TEST_F(Tournament, TheSemiFinalLoserPlaysForThirdPlace) {
    Load("cup.json");
    SimulateRounds(0, 6);
    const int loser = game->GetLoserTeamID(61);
    game->SelectTournamentTeam(loser);
    game->StartTournamentMatch();
    EXPECT_EQ(game->TournamentMatchID, 62);
    EXPECT_EQ(game->CurrentAwayTeamID, loser);
}

TEST_F(Tournament, NewTournamentAsksBeforeReplacingARunningOne) {
    Load("cup.json");
    game->NewTournamentPopUp();
    EXPECT_EQ(store().GetInt(keys::kTournament), 1);
    EXPECT_TRUE(PanelOpen(uiid::kTournamentTeamChoice));
    EXPECT_TRUE(gui->buttons[uiid::kButtonContinueTournament]->interactable);

    StoreCup(0, 3, 0);
    game->NewTournamentPopUp();
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_EQ(store().GetInt(Key(0)), 1);  // nothing changes until the user confirms
    game->StartNewTournament();
    EXPECT_EQ(store().GetInt(Key(0)), 0);
    EXPECT_FALSE(PanelOpen(uiid::kReplaceTournament));
}

TEST_F(Tournament, TheCupViewOpensOnTheGroupTablesThenOnTheBracket) {
    Load("cup.json");
    for (int groupRounds : {2, 3}) {
        game->ResetTournament();
        SimulateRounds(0, groupRounds);
        game->ContinueTournament();
        Play(2.2);
        EXPECT_TRUE(PanelOpen(uiid::kCupView));
        EXPECT_EQ(PanelOpen(uiid::kGroupTables), groupRounds < 3);
        EXPECT_EQ(PanelOpen(uiid::kBracket), groupRounds == 3);
        game->ExitTournament();
        Play(2.2);
        EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
        EXPECT_FALSE(PanelOpen(uiid::kCupView));
        // The page that was open goes with its view, not over the main menu.
        for (int page : {uiid::kGroupTables, uiid::kBracket})
            EXPECT_FALSE(gui->panelAnimators[page]->object()->activeInHierarchy()) << page;
    }
}

// --- The tournament views ---

TEST_F(Tournament, GroupTablesShowPointsSignedGoalDifferenceAndTheUsersRowInBold) {
    Load("cup.json");
    game->SelectTournamentTeam(3);
    for (int n = 0; n < 16; ++n) StoreCup(n, 0, 0);
    StoreCup(0, 2, 0);  // group A: 0 beats 3
    game->UpdateLeaderboardMatches();
    ASSERT_EQ(game->LeaderboardTeamNames.size(), 32u);
    // Group A reads 0, 1, 2 (1 point each, 1 and 2 in source order), 3.
    const int order[4] = {0, 1, 2, 3};
    for (int p = 0; p < 4; ++p) {
        const bool mine = order[p] == 3;
        EXPECT_EQ(game->LeaderboardTeamNames[p]->text, game->Team(order[p])->TeamName);
        EXPECT_EQ(game->LeaderboardTeamLogo[p]->sprite, game->Team(order[p])->TeamLogo);
        for (auto* column :
             {&game->LeaderboardTeamNames, &game->LeaderboardTeamPts, &game->LeaderboardTeamGb})
            EXPECT_EQ((*column)[p]->bold, mine) << p;
    }
    EXPECT_EQ(game->LeaderboardTeamPts[0]->text, "3");
    EXPECT_EQ(game->LeaderboardTeamGb[0]->text, "2");
    EXPECT_EQ(game->LeaderboardTeamPts[3]->text, "0");
    EXPECT_EQ(game->LeaderboardTeamGb[3]->text, "-2");
    EXPECT_EQ(Label(uiid::kLabelCupTeamName), game->Team(3)->TeamName);
    EXPECT_EQ(gui->images[uiid::kImageCupTeamLogo]->sprite, game->Team(3)->TeamLogo);
    // A later choice takes the bold with it.
    game->SelectTournamentTeam(0);
    game->UpdateLeaderboardMatches();
    EXPECT_TRUE(game->LeaderboardTeamNames[0]->bold);
    EXPECT_FALSE(game->LeaderboardTeamNames[3]->bold);
}

TEST_F(Tournament, BracketShowsPlaceholdersUntilTeamsAreKnownAndOnlyTheLevelScoreAfterPenalties) {
    Load("cup.json");
    SimulateRounds(0, 2);
    game->UpdateLeaderboardMatches();
    ASSERT_EQ(game->TournamentScores.size(), 16u);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(game->TournamentScores[s]->text, ". - .") << s;
        EXPECT_EQ(game->TournamentHomeTeams[s]->sprite, game->knobSprite) << s;
    }
    SimulateRounds(2, 3);
    game->UpdateLeaderboardMatches();
    const Match first = game->MatchesFinals()[0];
    EXPECT_EQ(game->TournamentHomeTeams[0]->sprite, game->Team(first.HomeTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentAwayTeams[0]->sprite, game->Team(first.AwayTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentScores[0]->text, ". - .");
    EXPECT_EQ(game->TournamentHomeTeams[8]->sprite, game->knobSprite);

    StoreCup(48, 1, 1);
    store().SetInt(keys::CupKey(keys::kPenaltyHome, 48), 5);
    store().SetInt(keys::CupKey(keys::kPenaltyAway, 48), 4);
    SimulateRounds(3, 4);
    game->UpdateLeaderboardMatches();
    EXPECT_EQ(game->TournamentScores[0]->text, "1 - 1");
    EXPECT_EQ(game->TournamentHomeTeams[8]->sprite, game->Team(first.HomeTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentScores[8]->text, ". - .");
    EXPECT_EQ(game->TournamentHomeTeams[12]->sprite, game->knobSprite);

    SimulateRounds(4, 7);
    game->UpdateLeaderboardMatches();
    for (int s = 0; s < 16; ++s) EXPECT_NE(game->TournamentScores[s]->text, ". - .") << s;
}

TEST_F(Tournament, LeagueTableListsTeamsInIdOrderUntilResultsComeIn) {
    Load("league.json");
    game->SelectTournamentTeam(4);
    game->UpdateLeaderboardMatches();
    ASSERT_EQ(game->RRLeaderboardTeamNames.size(), 20u);
    for (int p = 0; p < 20; ++p) {
        EXPECT_EQ(game->RRLeaderboardTeamNames[p]->text, game->Team(p)->TeamName);
        EXPECT_EQ(game->RRLeaderboardTeamPts[p]->text, "0");
        EXPECT_EQ(game->RRLeaderboardTeamGb[p]->text, "0");
        EXPECT_EQ(game->RRLeaderboardTeamPts[p]->bold, p == 4);
    }
    EXPECT_EQ(Label(uiid::kLabelLeagueTeamName), game->Team(4)->TeamName);
    // Round 0: 4-15 won 1-0 by team 4, everything else drawn.
    for (int k = 0; k < 10; ++k) StoreLeague(0, k, k == 4 ? 1 : 0, 0);
    game->UpdateLeaderboardMatches();
    EXPECT_EQ(game->RRLeaderboardTeamNames[19]->text, game->Team(15)->TeamName);
    EXPECT_EQ(game->RRLeaderboardTeamPts[19]->text, "0");
    // The winner leads, the eighteen drawn sides follow in id order.
    EXPECT_EQ(game->RRLeaderboardTeamNames[0]->text, game->Team(4)->TeamName);
    EXPECT_EQ(game->RRLeaderboardTeamGb[0]->text, "1");
    EXPECT_EQ(game->RRLeaderboardTeamNames[1]->text, game->Team(0)->TeamName);
}

TEST_F(Tournament, TheScreensButtonsLeadFromTheMenuIntoTheTournamentAndBack) {
    Load("league.json");
    auto press = [&](int panel, std::vector<std::string> path) {
        platform::SceneObject* o = gui->panelAnimators[panel]->object();
        for (const std::string& name : path) {
            ASSERT_NE(o, nullptr) << name;
            o = o->FindChild(name);
        }
        ASSERT_NE(o, nullptr);
        o->GetComponent<platform::Button>()->Click();
    };
    gui->EnablePanel(uiid::kTournamentMenu);
    press(uiid::kTournamentMenu, {"Card", "NewButton"});
    EXPECT_TRUE(PanelOpen(uiid::kTournamentTeamChoice));
    game->SelectTournamentTeam(6);
    press(uiid::kTournamentTeamChoice, {"PlayButton"});
    Play(2.2);
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueTable));
    press(uiid::kTournamentFrame, {"Bar", "PlayButton"});
    EXPECT_TRUE(PanelOpen(uiid::kPreMatch));
    EXPECT_TRUE(game->CurrentHomeTeamID == 6 || game->CurrentAwayTeamID == 6);
    game->PreMatchBack();
    press(uiid::kTournamentFrame, {"Bar", "ExitButton"});
    Play(2.2);
    EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
    // A second new tournament asks first; keeping it changes nothing.
    gui->EnablePanel(uiid::kTournamentMenu);
    press(uiid::kTournamentMenu, {"Card", "NewButton"});
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    press(uiid::kReplaceTournament, {"Card", "NoButton"});
    EXPECT_FALSE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentMenu));
}

// --- A won tournament ---

bool FootballersActive(MatchController* match) {
    for (auto* squad : {&match->HomeTeamPlayers, &match->AwayTeamPlayers})
        for (PlayerController* p : *squad)
            if (p->object()->activeSelf()) return true;
    return false;
}

TEST_F(Tournament, WinningTheCupFinalPlaysTheCeremonyThenReturnsToTheBracket) {
    Load("cup.json");
    SimulateRounds(0, 6);
    game->UpdateFinals2();
    const int finalist = game->FinalsMatchesHomeTeam[7];
    game->SelectTournamentTeam(finalist);
    game->StartTournamentMatch();
    ASSERT_EQ(game->TournamentMatchID, 63);
    game->MatchHalf = 2;
    game->HomeScore = 2;
    game->AwayScore = 0;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(game->GetWinnerTeamID(63), finalist);
    EXPECT_EQ(store().GetInt(Key(62)), 1);  // the match for third place is simulated with it
    Play(2.6);
    // The champion's squad on the stage, in its colours, before the screens come back.
    EXPECT_TRUE(match->CelebrationScenaryObject->activeSelf());
    EXPECT_EQ(game->CurrentHomeTeamID, finalist);
    EXPECT_TRUE(FootballersActive(match));
    EXPECT_FALSE(PanelOpen(uiid::kOverlay));
    Play(9.5);
    EXPECT_FALSE(FootballersActive(match));
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
    EXPECT_TRUE(PanelOpen(uiid::kBracket));
    EXPECT_FALSE(PanelOpen(uiid::kChampion));
}

TEST_F(Tournament, TheLeagueLeaderGetsTheCeremonyAtTheEndAndAnotherTeamItsCrest) {
    Load("league.json");
    SimulateRounds(0, 19);
    const auto table = game->TeamsRanked(0);
    // Another team's title: its crest on the end panel.
    game->SelectTournamentTeam(table[1].TeamID);
    gui->EnablePanel(uiid::kLeagueView);
    game->StartTournamentMatch();
    EXPECT_TRUE(PanelOpen(uiid::kChampion));
    EXPECT_FALSE(PanelOpen(uiid::kLeagueView));
    EXPECT_EQ(gui->images[uiid::kImageChampionLogo]->sprite, game->Team(table[0].TeamID)->TeamLogo);
    gui->DisablePanel(uiid::kChampion);

    // The user's title: the ceremony, then the league view again; nothing stored changes.
    game->SelectTournamentTeam(table[0].TeamID);
    gui->EnablePanel(uiid::kLeagueView);
    gui->EnablePanel(uiid::kTournamentFrame);
    Play(2.5);
    game->StartTournamentMatch();
    EXPECT_FALSE(PanelOpen(uiid::kChampion));
    EXPECT_FALSE(PanelOpen(uiid::kLeagueView));
    EXPECT_FALSE(PanelOpen(uiid::kTournamentFrame));
    Play(4.0);
    EXPECT_TRUE(FootballersActive(match));
    Play(5.0);
    EXPECT_FALSE(FootballersActive(match));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentFrame));
    EXPECT_EQ(game->GetCurrentRound(), 19);
    EXPECT_EQ(Ids(game->TeamsRanked(0)), Ids(table));
}

}  // namespace
