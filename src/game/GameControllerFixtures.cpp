// Who plays whom: the league's circle schedule, the cup's group fixtures and its knock-out
// bracket, each built afresh from the stored results.
#include <string>

#include "game/GameController.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace football {

namespace {

constexpr int kGroups = 8;
constexpr int kGroupRounds = 3;
constexpr int kFirstSlotMatch = 56;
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

GameController::Match CupMatch(int home, int away, int n) {
    const auto& store = platform::PreferenceStore::Get();
    GameController::Match m;
    m.HomeTeamID = home;
    m.AwayTeamID = away;
    m.ScoreHome = store.GetInt(keys::CupKey(keys::kHome, n), 0);
    m.ScoreAway = store.GetInt(keys::CupKey(keys::kAway, n), 0);
    m.Played = store.GetInt(keys::CupKey(keys::kPlayed, n), 0);
    return m;
}

// Mathematical modulo: always 0 to 18.
int Mod19(int v) {
    return ((v % 19) + 19) % 19;
}

int Slot(const std::vector<int>& slots, int e) {
    return e >= 0 && e < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(e)]
                                                        : GameController::kNoTeam;
}

int TeamAt(const std::vector<GameController::TeamRanked>& rows, int place) {
    return place < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(place)].TeamID
                                                 : GameController::kNoTeam;
}

}  // namespace

std::vector<GameController::Match> GameController::Matches() const {
    std::vector<Match> list;
    if (IsCupMode()) {
        list.reserve(kGroupRounds * kGroups * 2);
        for (int b = 0; b < kGroupRounds; ++b)
            for (int g = 0; g < kGroups; ++g)
                for (int f = 0; f < 2; ++f)
                    list.push_back(CupMatch(4 * g + kGroupPairs[b][f][0],
                                            4 * g + kGroupPairs[b][f][1], 16 * b + 2 * g + f));
        return list;
    }
    const auto& store = platform::PreferenceStore::Get();
    list.reserve(kLeagueRounds * 10);
    for (int r = 0; r < kLeagueRounds; ++r)
        for (int k = 0; k < 10; ++k) {
            // Circle schedule with team 0 fixed; sides swap every round.
            int a = 0;
            int b = kLeagueTeams - 1 - r;
            if (k > 0) {
                a = Mod19(k - r);
                b = Mod19(-k - r);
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

std::vector<GameController::Match> GameController::MatchesFinals() const {
    std::vector<std::vector<TeamRanked>> groups;
    groups.reserve(kGroups);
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

std::vector<GameController::Match> GameController::MatchesFinals2() const {
    std::vector<Match> list;
    list.reserve(kSlots);
    for (int e = 0; e < kSlots; ++e)
        list.push_back(CupMatch(Slot(FinalsMatchesHomeTeam, e), Slot(FinalsMatchesAwayTeam, e),
                                kFirstSlotMatch + e));
    return list;
}

GameController::Match GameController::KnockOutFixture(int matchID) const {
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

int GameController::KnockOutResult(int matchID, bool winner) const {
    if (matchID < kFirstKnockOutMatch || matchID > kFinalMatch) {
        platform::DebugLog("GameController: match " + std::to_string(matchID) +
                           " is not a knock-out match; no winner");
        return kNoTeam;
    }
    const auto& store = platform::PreferenceStore::Get();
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
    const Match m = KnockOutFixture(matchID);
    return homeWins == winner ? m.HomeTeamID : m.AwayTeamID;
}

int GameController::GetWinnerTeamID(int matchID) const {
    return KnockOutResult(matchID, true);
}

int GameController::GetLoserTeamID(int matchID) const {
    return KnockOutResult(matchID, false);
}

void GameController::UpdateFinals2() {
    if (!IsCupMode()) return;
    const int r = GetCurrentRound();
    if (r < 3) return;
    // The editor may have left the slot arrays short; they hold 8 slots.
    if (FinalsMatchesHomeTeam.size() < kSlots) FinalsMatchesHomeTeam.resize(9, kNoTeam);
    if (FinalsMatchesAwayTeam.size() < kSlots) FinalsMatchesAwayTeam.resize(9, kNoTeam);
    auto& home = FinalsMatchesHomeTeam;
    auto& away = FinalsMatchesAwayTeam;
    for (int e = 0; e < 4; ++e) {
        home[static_cast<std::size_t>(e)] = GetWinnerTeamID(48 + 2 * e);
        away[static_cast<std::size_t>(e)] = GetWinnerTeamID(49 + 2 * e);
    }
    if (r >= 4) {
        home[4] = GetWinnerTeamID(56);
        away[4] = GetWinnerTeamID(57);
        home[5] = GetWinnerTeamID(58);
        away[5] = GetWinnerTeamID(59);
    }
    if (r >= 5) {
        home[6] = GetLoserTeamID(60);
        away[6] = GetLoserTeamID(61);
        home[7] = GetWinnerTeamID(60);
        away[7] = GetWinnerTeamID(61);
    }
}

}  // namespace football
