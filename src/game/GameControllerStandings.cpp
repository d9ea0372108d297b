// The tables and the bracket of the tournament views, filled from the standings and results.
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

// Redraws the tournament view from the stored results: the league table, or the cup's group tables
// followed by its bracket. UpdateLeaderboardMatches does the work, reaching flat lists of texts
// and images by computed index through SetText and SetSprite. One fillRow lambda serves both kinds
// of table and marks the user's team in bold. The bracket is blanked first and then filled stage
// by stage, as far as the current round has come.
constexpr int kGroups = TournamentRules::kGroups;
// Eight ties in the round of 16, four in the next round, two after that and the last two matches
// make 16.
constexpr int kSlots = 16;

using platform::At;

void SetText(const std::vector<platform::Text*>& list, int i, const std::string& text, bool bold) {
    if (platform::Text* t = At(list, i)) {
        t->text = text;
        // Written on every call, so a row that held the user's team before loses its bold when
        // another team moves into it.
        t->bold = bold;
    }
}

void SetSprite(const std::vector<platform::Image*>& list, int i, const platform::Sprite& sprite) {
    if (platform::Image* image = At(list, i)) image->sprite = sprite;
}

}  // namespace

void GameController::UpdateLeaderboardMatches() {
    const bool cup = IsCupMode();
    // The knock-out slots have to be filled from the latest results before MatchesFinals2 is read
    // below.
    if (cup) UpdateFinals2();
    // Read before any row is drawn, since the bold marking compares against it. The stored value
    // replaces the one in memory, so a new choice must be in the store before this call.
    TournamentTeamID = platform::PreferenceStore::Get().GetInt(keys::kTournamentTeamID, 0);
    if (guiManager)
        if (const TeamDataObject* team = Team(TournamentTeamID)) {
            guiManager->UpdateLabelText(cup ? uiid::kLabelCupTeamName : uiid::kLabelLeagueTeamName,
                                        team->TeamName);
            guiManager->SetImageSprite(cup ? uiid::kImageCupTeamLogo : uiid::kImageLeagueTeamLogo,
                                       team->TeamLogo);
        }
    const int teams = static_cast<int>(TeamDataObjects.size());
    auto fillRow = [&](const std::vector<platform::Text*>& names,
                       const std::vector<platform::Text*>& pts,
                       const std::vector<platform::Text*>& second,
                       const std::vector<platform::Image*>& logos, int row, const TeamRanked& t,
                       int secondValue) {
        const bool mine = t.TeamID == TournamentTeamID;
        const int played = t.TeamW + t.TeamD + t.TeamL;
        const int gd = t.TeamGF - t.TeamGA;
        const int cupStats[kStatColumns] = {played, t.TeamW, t.TeamD, t.TeamL, t.TeamGF, t.TeamGA};
        // The league shows its wins in the separate column passed as secondValue, so they are left
        // out here and the goal difference takes the last place.
        const int leagueStats[kStatColumns] = {played, t.TeamD, t.TeamL, t.TeamGF, t.TeamGA, gd};
        // The statistics form one flat list: with six columns, column 3 of row 2 is widget 15.
        for (int c = 0; c < kStatColumns; ++c)
            SetText(cup ? LeaderboardTeamStats : RRLeaderboardTeamStats, kStatColumns * row + c,
                    std::to_string(cup ? cupStats[c] : leagueStats[c]), mine);
        // A team id outside this database still shows its figures, but with no name and a default
        // sprite.
        const TeamDataObject* team = t.TeamID >= 0 && t.TeamID < teams
                                         ? TeamDataObjects[static_cast<std::size_t>(t.TeamID)]
                                         : nullptr;
        SetText(names, row, team ? team->TeamName : std::string(), mine);
        SetText(pts, row, std::to_string(t.TeamPts), mine);
        SetText(second, row, std::to_string(secondValue), mine);
        SetSprite(logos, row, team ? team->TeamLogo : platform::Sprite{});
    };

    if (!cup) {
        // The league is kept as a single group, number 0.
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
        // Each group takes four consecutive rows, so the second team of group 2 lands in row 4 * 2
        // + 1 = 9.
        const std::vector<TeamRanked> rows = TeamsRanked(g);
        for (int p = 0; p < static_cast<int>(rows.size()); ++p)
            fillRow(LeaderboardTeamNames, LeaderboardTeamPts, LeaderboardTeamGb,
                    LeaderboardTeamLogo, 4 * g + p, rows[static_cast<std::size_t>(p)],
                    rows[static_cast<std::size_t>(p)].TeamGb);
    }

    // The bracket: placeholders until a slot's teams are known, ". - ." until it is played.
    for (int s = 0; s < kSlots; ++s) {
        // Each slot is blanked on every call because the stages below fill only what has been
        // reached; after a reset the old teams would otherwise remain.
        SetSprite(TournamentHomeTeams, s, knobSprite);
        SetSprite(TournamentAwayTeams, s, knobSprite);
        SetText(TournamentScores, s, ". - .", false);
        SetText(TournamentHomeNames, s, "", false);
        SetText(TournamentAwayNames, s, "", false);
    }
    auto logoOf = [&](int team) {
        return team >= 0 && team < teams ? TeamDataObjects[static_cast<std::size_t>(team)]->TeamLogo
                                         : knobSprite;
    };
    auto nameOf = [&](int team) {
        return team >= 0 && team < teams ? TeamDataObjects[static_cast<std::size_t>(team)]->TeamName
                                         : std::string();
    };
    auto showTeams = [&](int slot, const Match& m) {
        SetSprite(TournamentHomeTeams, slot, logoOf(m.HomeTeamID));
        SetSprite(TournamentAwayTeams, slot, logoOf(m.AwayTeamID));
        SetText(TournamentHomeNames, slot, nameOf(m.HomeTeamID), m.HomeTeamID == TournamentTeamID);
        SetText(TournamentAwayNames, slot, nameOf(m.AwayTeamID), m.AwayTeamID == TournamentTeamID);
    };
    // Slot s holds match 48 + s; a shoot-out shows under the level score (the slot's score
    // column is too narrow for both on one line).
    const TournamentRules& rules = Rules();
    auto showScore = [&](int slot, const Match& m) {
        SetText(TournamentScores, slot, rules.ResultText(kFirstKnockOutMatch + slot, m, true),
                false);
    };
    // Slot s shows match 48 + s: round of 16 from the finals list, the rest from the slots.
    const int r = GetCurrentRound();
    // Rounds 0 to 2 are the group stage. From round 3 on, the current round shows its teams and
    // the round before gains its scores: at r = 4, slots 0 to 7 have teams and scores, while slots
    // 8 to 11 have teams only.
    if (r > 2)
        for (int s = 0; s < 8; ++s) showTeams(s, finals[static_cast<std::size_t>(s)]);
    if (r > 3) {
        for (int s = 0; s < 8; ++s) showScore(s, finals[static_cast<std::size_t>(s)]);
        for (int e = 0; e < 4; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    // finals2 starts after the round of 16, so its entry e belongs to slot 8 + e, and entries 4
    // and 5 fill slots 12 and 13.
    if (r > 4) {
        for (int e = 0; e < 4; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
        for (int e = 4; e < 6; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    if (r > 5) {
        for (int e = 4; e < 6; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
        for (int e = 6; e < 8; ++e) showTeams(8 + e, finals2[static_cast<std::size_t>(e)]);
    }
    // The last two matches share a round, so their scores appear together, and no further teams
    // follow.
    if (r >= 7)
        for (int e = 6; e < 8; ++e) showScore(8 + e, finals2[static_cast<std::size_t>(e)]);
}

}  // namespace football
