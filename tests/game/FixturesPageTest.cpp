// What the fixtures page lists for a round: the round's fixtures under its title, results or
// "v", where undecided knock-out sides come from, and which fixture is the user's (bold) and
// which one PLAY MATCH starts next (highlighted). Over a store and a generator of the test's.
#include "game/FixturesPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace {

using Rules = football::TournamentRules;
using football::FixturesOfRound;
using football::FixturesOpeningRound;
using football::FixturesRound;

constexpr int kCup = Rules::kCupTeams;
constexpr int kLeague = Rules::kLeagueTeams;

class FixturesPage : public ::testing::Test {
  protected:
    platform::PreferenceStore store{""};
    platform::Random random{1};
    std::optional<Rules> rules_;

    Rules& Use(int teams) {
        rules_.emplace(store, random, teams);
        return *rules_;
    }
    void SimulateRounds(int to) {
        for (int r = 0; r < to; ++r) {
            rules_->UpdateFinals2();
            rules_->SimulateMatches(r, [](int) { return 50.0f; });
        }
    }
};

TEST_F(FixturesPage, EachRoundListsItsFixturesUnderItsTitle) {
    const struct {
        int teams, round;
        std::size_t count;
        const char* title;
        int firstMatch;
        std::vector<std::string> captions;  // of the first lines
    } cases[] = {
        {kCup, 0, 16, "Group matchday 1 of 3", 0, {"GROUP A", "", "GROUP B", ""}},
        {kCup, 2, 16, "Group matchday 3 of 3", 32, {"GROUP A", ""}},
        {kCup, 3, 8, "Round of 16", 48, {"", ""}},
        {kCup, 4, 4, "Quarter-finals", 56, {""}},
        {kCup, 5, 2, "Semi-finals", 60, {"", ""}},
        {kCup, 6, 2, "Third place and final", 62, {"THIRD PLACE", "FINAL"}},
        {kCup, 9, 2, "Third place and final", 62, {"THIRD PLACE", "FINAL"}},  // past the end
        {kLeague, 0, 10, "Matchday 1 of 19", 0, {"", ""}},
        {kLeague, 18, 10, "Matchday 19 of 19", 0, {""}},
        {kLeague, -1, 10, "Matchday 1 of 19", 0, {""}},  // before the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + ", asked for round " + std::to_string(c.round));
        Rules& rules = Use(c.teams);
        const FixturesRound page = FixturesOfRound(rules, c.round, 0);
        EXPECT_EQ(page.title, c.title);
        ASSERT_EQ(page.lines.size(), c.count);
        for (std::size_t i = 0; i < page.lines.size(); ++i)
            EXPECT_EQ(page.lines[i].matchID, c.firstMatch + static_cast<int>(i)) << i;
        for (std::size_t i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(page.lines[i].caption, c.captions[i]) << i;
    }
}

// Bold for every fixture of the user's team, the highlight only on the one to play now.
TEST_F(FixturesPage, TheUsersFixturesAreMarkedAndOnlyTheOneToPlayNowIsNext) {
    // user: a team id, or kWinnerOfA / kLastOfA for the group A standings after the groups.
    constexpr int kWinnerOfA = -1, kLastOfA = -2;
    const struct {
        const char* what;
        int teams, storedRounds, user, page;
        int mine;  // index of the user's line in the page, or -1
        bool next;
    } cases[] = {
        {"league start, team 0's first match", kLeague, 0, 0, 0, 0, true},
        {"league, a round already played", kLeague, 3, 5, 2, 7, false},
        {"league, the round in progress", kLeague, 3, 5, 3, 8, true},
        {"league, a later round", kLeague, 3, 5, 4, 9, false},
        {"league over", kLeague, 19, 5, 18, 4, false},
        {"cup start", kCup, 0, 3, 0, 0, true},
        {"cup, the next group round", kCup, 0, 3, 1, 1, false},
        {"cup, a group winner's round of 16", kCup, 3, kWinnerOfA, 3, 0, true},
        {"cup, a team out after the groups", kCup, 3, kLastOfA, 3, -1, false},
        {"cup, a group round already played", kCup, 1, 3, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rules& rules = Use(c.teams);
        store.DeleteAll();
        SimulateRounds(c.storedRounds);
        int user = c.user;
        if (user == kWinnerOfA) user = rules.TeamsRanked(0).front().TeamID;
        if (user == kLastOfA) user = rules.TeamsRanked(0).back().TeamID;
        const FixturesRound page = FixturesOfRound(rules, c.page, user);
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            const bool mine = static_cast<int>(i) == c.mine;
            EXPECT_EQ(page.lines[i].mine, mine) << "line " << i;
            EXPECT_EQ(page.lines[i].next, mine && c.next) << "line " << i;
            if (mine) {
                EXPECT_TRUE(page.lines[i].homeID == user || page.lines[i].awayID == user);
            }
        }
    }
}

TEST_F(FixturesPage, ResultsShowOncePlayedWithTheShootOutOfALevelKnockOut) {
    Rules& rules = Use(kCup);
    SimulateRounds(3);
    // The round of 16 in progress: nothing played yet.
    for (const auto& line : FixturesOfRound(rules, 3, 0).lines) {
        EXPECT_EQ(line.result, "v");
        EXPECT_FALSE(line.played);
    }
    const int penalties[2] = {4, 3};
    rules.StoreCupResult(48, 1, 1, penalties);
    rules.StoreCupResult(49, 2, 0);
    const FixturesRound r16 = FixturesOfRound(rules, 3, 0);
    EXPECT_EQ(r16.lines[0].result, "1 - 1 (4 - 3 p)");
    EXPECT_EQ(r16.lines[1].result, "2 - 0");
    EXPECT_TRUE(r16.lines[1].played);
    EXPECT_EQ(r16.lines[2].result, "v");
    // A group round and a league round read their stored scores.
    EXPECT_NE(FixturesOfRound(rules, 0, 0).lines[5].result, "v");
    Rules& league = Use(kLeague);
    store.DeleteAll();
    league.StoreLeagueResult(0, 3, 3, 2);
    EXPECT_EQ(FixturesOfRound(league, 0, 0).lines[3].result, "3 - 2");
}

TEST_F(FixturesPage, KnockOutSidesNotKnownYetSayWhereTheyComeFrom) {
    Rules& rules = Use(kCup);
    SimulateRounds(1);
    // During the groups the round of 16 names its groups, never the leaders so far.
    const FixturesRound r16 = FixturesOfRound(rules, 3, 0);
    EXPECT_EQ(r16.lines[0].homeID, Rules::kNoTeam);
    EXPECT_EQ(r16.lines[0].homeFrom, "Winner group A");
    EXPECT_EQ(r16.lines[0].awayFrom, "Runner-up group B");
    EXPECT_EQ(r16.lines[7].homeFrom, "Winner group H");
    EXPECT_EQ(r16.lines[7].awayFrom, "Runner-up group G");
    const FixturesRound last = FixturesOfRound(rules, 6, 0);
    EXPECT_EQ(last.lines[0].homeFrom, "Semi-final loser");
    EXPECT_EQ(last.lines[1].awayFrom, "Semi-final winner");
    EXPECT_EQ(FixturesOfRound(rules, 4, 0).lines[0].homeFrom, "Round of 16 winner");
    // Once the groups are over the round of 16 has its teams; the quarter-finals still wait.
    SimulateRounds(3);
    const FixturesRound known = FixturesOfRound(rules, 3, 0);
    EXPECT_EQ(known.lines[0].homeID, rules.TeamsRanked(0).front().TeamID);
    EXPECT_TRUE(known.lines[0].homeFrom.empty());
    EXPECT_EQ(FixturesOfRound(rules, 4, 0).lines[3].awayID, Rules::kNoTeam);
}

TEST_F(FixturesPage, OpensOnTheRoundInProgressOrTheLastOnceOver) {
    const struct {
        int teams, storedRounds, opening;
    } cases[] = {{kCup, 0, 0},    {kCup, 4, 4},      {kCup, 7, 6},
                 {kLeague, 0, 0}, {kLeague, 11, 11}, {kLeague, 19, 18}};
    for (const auto& c : cases) {
        Rules& rules = Use(c.teams);
        store.DeleteAll();
        SimulateRounds(c.storedRounds);
        EXPECT_EQ(FixturesOpeningRound(rules), c.opening)
            << c.teams << " teams, " << c.storedRounds << " rounds";
    }
}

}  // namespace
