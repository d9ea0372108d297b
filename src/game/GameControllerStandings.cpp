// Standings with their tie-breaks, and the tables and bracket of the tournament views.
#include <algorithm>
#include <array>
#include <string>

#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GUIManager.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

namespace football {

namespace {

constexpr int kGroups = 8;
constexpr int kSlots = 16;

// Points, wins, losses and draws of one result; goal difference when keeping it.
template <std::size_t N>
void Count(std::array<GameController::TeamRanked, N>& rows, const GameController::Match& m,
           bool goalDifference) {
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
    if (goalDifference) {
        home.TeamGb += m.ScoreHome - m.ScoreAway;
        away.TeamGb += m.ScoreAway - m.ScoreHome;
    }
}

using platform::At;

void SetText(const std::vector<platform::Text*>& list, int i, const std::string& text, bool bold) {
    if (platform::Text* t = At(list, i)) {
        t->text = text;
        t->bold = bold;
    }
}

void SetSprite(const std::vector<platform::Image*>& list, int i, const platform::Sprite& sprite) {
    if (platform::Image* image = At(list, i)) image->sprite = sprite;
}

std::string ScoreText(const GameController::Match& m) {
    return std::to_string(m.ScoreHome) + " - " + std::to_string(m.ScoreAway);
}

}  // namespace

std::vector<GameController::TeamRanked> GameController::TeamsRanked(int groupID) const {
    std::vector<TeamRanked> list;
    if (IsCupMode()) {
        if (groupID < 0 || groupID >= kGroups) {
            platform::DebugLog("GameController: group " + std::to_string(groupID) +
                               " does not exist; no standings");
            return list;
        }
        const int g = groupID;
        std::array<TeamRanked, kCupTeams> rows{};
        const int rounds = std::min(GetCurrentRound(), 3);
        const std::vector<Match> all = Matches();
        for (int j = 0; j < rounds; ++j)
            for (int f = 0; f < 2; ++f)
                Count(rows, all[static_cast<std::size_t>(16 * j + 2 * g + f)], true);
        // Source order: the teams of the first group round's two fixtures.
        for (int team : {4 * g, 4 * g + 3, 4 * g + 1, 4 * g + 2}) {
            TeamRanked row = rows[static_cast<std::size_t>(team)];
            row.TeamID = team;
            list.push_back(row);
        }
        std::stable_sort(list.begin(), list.end(), [](const TeamRanked& a, const TeamRanked& b) {
            if (a.TeamPts != b.TeamPts) return a.TeamPts > b.TeamPts;
            return a.TeamGb > b.TeamGb;
        });
        return list;
    }
    std::array<TeamRanked, kLeagueTeams> rows{};
    const int rounds = std::min(GetCurrentRound(), static_cast<int>(kLeagueRounds));
    const std::vector<Match> all = Matches();
    for (int j = 0; j < rounds; ++j)
        for (int k = 0; k < 10; ++k) Count(rows, all[static_cast<std::size_t>(10 * j + k)], false);
    for (int team = 0; team < kLeagueTeams; ++team) {
        TeamRanked row = rows[static_cast<std::size_t>(team)];
        row.TeamID = team;
        list.push_back(row);
    }
    // Level on points, the team with fewer wins ranks higher.
    std::stable_sort(list.begin(), list.end(), [](const TeamRanked& a, const TeamRanked& b) {
        if (a.TeamPts != b.TeamPts) return a.TeamPts > b.TeamPts;
        return a.TeamW < b.TeamW;
    });
    return list;
}

void GameController::UpdateLeaderboardMatches() {
    const bool cup = IsCupMode();
    if (cup) UpdateFinals2();
    TournamentTeamID = platform::PreferenceStore::Get().GetInt(keys::kTournamentTeamID, 0);
    if (guiManager)
        if (const TeamDataObject* team = Team(TournamentTeamID)) {
            guiManager->UpdateLabelText(cup ? uiid::kLabelCupTeamName : uiid::kLabelLeagueTeamName,
                                        team->TeamName);
            guiManager->SetImageSprite(cup ? uiid::kImageCupTeamLogo : uiid::kImageLeagueTeamLogo,
                                       team->TeamLogo);
        }
    const int teams = static_cast<int>(TeamDataObjects.size());
    auto fillRow =
        [&](const std::vector<platform::Text*>& names, const std::vector<platform::Text*>& pts,
            const std::vector<platform::Text*>& second, const std::vector<platform::Image*>& logos,
            int row, const TeamRanked& t, int secondValue) {
            const bool mine = t.TeamID == TournamentTeamID;
            const TeamDataObject* team = t.TeamID >= 0 && t.TeamID < teams
                                             ? TeamDataObjects[static_cast<std::size_t>(t.TeamID)]
                                             : nullptr;
            SetText(names, row, team ? team->TeamName : std::string(), mine);
            SetText(pts, row, std::to_string(t.TeamPts), mine);
            SetText(second, row, std::to_string(secondValue), mine);
            SetSprite(logos, row, team ? team->TeamLogo : platform::Sprite{});
        };

    if (!cup) {
        const std::vector<TeamRanked> rows = TeamsRanked(0);
        for (int p = 0; p < static_cast<int>(rows.size()); ++p)
            fillRow(RRLeaderboardTeamNames, RRLeaderboardTeamPts, RRLeaderboardTeamGb,
                    RRLeaderboardTeamLogo, p, rows[static_cast<std::size_t>(p)],
                    rows[static_cast<std::size_t>(p)].TeamW);
        return;
    }

    const std::vector<Match> finals = MatchesFinals();
    const std::vector<Match> finals2 = MatchesFinals2();
    for (int g = 0; g < kGroups; ++g) {
        const std::vector<TeamRanked> rows = TeamsRanked(g);
        for (int p = 0; p < static_cast<int>(rows.size()); ++p)
            fillRow(LeaderboardTeamNames, LeaderboardTeamPts, LeaderboardTeamGb,
                    LeaderboardTeamLogo, 4 * g + p, rows[static_cast<std::size_t>(p)],
                    rows[static_cast<std::size_t>(p)].TeamGb);
    }

    // The bracket: placeholders until a slot's teams are known, ". - ." until it is played.
    for (int s = 0; s < kSlots; ++s) {
        SetSprite(TournamentHomeTeams, s, knobSprite);
        SetSprite(TournamentAwayTeams, s, knobSprite);
        SetText(TournamentScores, s, ". - .", false);
    }
    auto logoOf = [&](int team) {
        return team >= 0 && team < teams ? TeamDataObjects[static_cast<std::size_t>(team)]->TeamLogo
                                         : knobSprite;
    };
    auto showTeams = [&](int slot, const Match& m) {
        SetSprite(TournamentHomeTeams, slot, logoOf(m.HomeTeamID));
        SetSprite(TournamentAwayTeams, slot, logoOf(m.AwayTeamID));
    };
    auto showScore = [&](int slot, const Match& m) {
        SetText(TournamentScores, slot, ScoreText(m), false);
    };
    // Slot s shows match 48 + s: round of 16 from the finals list, the rest from the slots.
    const int r = GetCurrentRound();
    if (r > 2)
        for (int s = 0; s < 8; ++s) showTeams(s, finals[static_cast<std::size_t>(s)]);
    if (r > 3) {
        for (int s = 0; s < 8; ++s) showScore(s, finals[static_cast<std::size_t>(s)]);
        for (int e = 0; e < 4; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    if (r > 4) {
        for (int e = 0; e < 4; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
        for (int e = 4; e < 6; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    if (r > 5) {
        for (int e = 4; e < 6; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
        for (int e = 6; e < 8; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    if (r >= 7)
        for (int e = 6; e < 8; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
}

}  // namespace football
