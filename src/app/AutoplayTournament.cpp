/*
 * Reads a tournament out of the game's rules and steers the user's way through its screens.
 * Collect copies the played fixtures, tables, bracket and champion into plain values, which ToJson
 * then writes without needing the game any more. TournamentNavigator::Next is asked repeatedly and
 * answers with the one control to press for the screens now showing, or null when there is nothing
 * to press. It presses nothing itself: progress is read back from the panels and the rules on
 * later calls, with a few members remembering the drawn team, the round whose fixtures were seen
 * and the wait after the final press.
 */
#include "app/AutoplayTournament.h"

#include "app/PilotScreens.h"
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "game/TournamentRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "ui/GUIManager.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::SceneObject;
using Rules = TournamentRules;

using namespace pilot_screens;

namespace {

// Names the tournament screens give the controls the navigator presses.
const char* const kMainMenuPlayButton = "PlayButton";
const char* const kContinueButton = "ContinueButton";
const char* const kYesButton = "YesButton";
// Several screens use this same control name, so each lookup has to start from its own panel's
// object.
const char* const kTeamChoicePlayButton = "PlayButton";
const char* const kFrameBar = "Bar";
const char* const kPlayMatchButton = "PlayButton";
const char* const kPreMatchPlayButton = "PlayButton";
const char* const kBracketButton = "BracketButton";
const char* const kViewHeader = "Header";
const char* const kFixturesTab = "TabFIXTURES";
// The tournament team choice is the third logo grid (32 buttons each).
constexpr int kGridSize = 32;
constexpr int kTournamentGrid = 2;

// A null object, or one without a Button component, counts as not interactable, so a failed lookup
// can be passed straight in.
bool Interactable(SceneObject* button) {
    const auto* b = button ? button->GetComponent<platform::Button>() : nullptr;
    return b && b->interactable;
}

// Team ids are indices into TeamDataObjects; an id outside the list or a null entry gives an empty
// name.
std::string NameOf(const GameController& game, int team) {
    const TeamDataObject* t = team >= 0 && team < static_cast<int>(game.TeamDataObjects.size())
                                  ? game.TeamDataObjects[static_cast<std::size_t>(team)]
                                  : nullptr;
    return t ? t->TeamName : std::string();
}

// Keeps the order of the ranked list, so a row's position is its rank. Matches played and goal
// difference are derived here: 2 wins, 1 draw and 0 losses give 3 played, and goals 5-2 give +3.
// Points are taken from the rules as they are.
std::vector<AutoplayTournament::Row> Table(const GameController& game,
                                           const std::vector<Rules::TeamRanked>& ranked) {
    std::vector<AutoplayTournament::Row> rows;
    for (const Rules::TeamRanked& t : ranked) {
        AutoplayTournament::Row r;
        r.id = t.TeamID;
        r.name = NameOf(game, t.TeamID);
        r.w = t.TeamW;
        r.d = t.TeamD;
        r.l = t.TeamL;
        r.p = t.TeamW + t.TeamD + t.TeamL;
        r.gf = t.TeamGF;
        r.ga = t.TeamGA;
        r.gd = t.TeamGF - t.TeamGA;
        r.pts = t.TeamPts;
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace

AutoplayTournament AutoplayTournament::Collect(const GameController& game) {
    TournamentRules& rules = game.Rules();
    // Must come before the later knock-out fixtures are read below. The game is const here, but
    // Rules() hands out a mutable reference, so this call can act on the live tournament.
    rules.UpdateFinals2();
    AutoplayTournament t;
    t.mode = rules.IsCupMode() ? "cup" : "league";
    t.team = game.TournamentTeamID;
    const int round = rules.GetCurrentRound();
    // Appends a fixture only once it has been played. Cup fixtures pass a match number with -1 for
    // round and index; league fixtures pass -1 as the match number, which also skips the shoot-out
    // lookup.
    auto add = [&](const Rules::Match& m, int match, int r, int index) {
        if (m.Played != 1) return;
        Result res;
        res.match = match;
        res.round = r;
        res.index = index;
        res.homeId = m.HomeTeamID;
        res.awayId = m.AwayTeamID;
        res.homeScore = m.ScoreHome;
        res.awayScore = m.ScoreAway;
        if (match >= 0) res.penalties = rules.ShootOut(match);
        // Every fixture of the user's team is his to play: the simulation leaves it alone.
        res.played = m.HomeTeamID == t.team || m.AwayTeamID == t.team;
        t.results.push_back(res);
    };
    if (rules.IsCupMode()) {
        const std::vector<Rules::Match> groups = rules.Matches();
        // A group fixture's match number is its position in the list; the two knock-out lists
        // continue from their own first numbers.
        for (std::size_t n = 0; n < groups.size(); ++n) add(groups[n], static_cast<int>(n), -1, -1);
        const std::vector<Rules::Match> r16 = rules.MatchesFinals();
        const std::vector<Rules::Match> later = rules.MatchesFinals2();
        for (std::size_t e = 0; e < r16.size(); ++e)
            add(r16[e], Rules::kFirstKnockOutMatch + static_cast<int>(e), -1, -1);
        for (std::size_t e = 0; e < later.size(); ++e)
            add(later[e], Rules::kFirstSlotMatch + static_cast<int>(e), -1, -1);
        for (int g = 0; g < Rules::kGroups; ++g)
            t.tables.push_back(Table(game, rules.TeamsRanked(g)));
        // A slot's teams once its round has come; 99 before.
        for (int s = 0; s < 16; ++s) {
            // Slots 0-7 open at round 3, 8-11 at round 4, 12-13 at round 5 and 14-15 at round 6.
            // Slot 9, for example, reads later[1] and stays at kNoTeam for both sides until round
            // 4.
            const int slotRound = s < 8 ? 3 : s < 12 ? 4 : s < 14 ? 5 : 6;
            const Rules::Match& m =
                s < 8 ? r16[static_cast<std::size_t>(s)] : later[static_cast<std::size_t>(s - 8)];
            if (round >= slotRound)
                t.bracket.emplace_back(m.HomeTeamID, m.AwayTeamID);
            else
                t.bracket.emplace_back(Rules::kNoTeam, Rules::kNoTeam);
        }
    } else {
        const std::vector<Rules::Match> all = rules.Matches();
        // The flat fixture list is split into rounds counted from zero: if a round had 10
        // fixtures, entry 23 would be round 2, index 3.
        for (std::size_t i = 0; i < all.size(); ++i)
            add(all[i], -1, static_cast<int>(i) / Rules::kLeagueFixturesPerRound,
                static_cast<int>(i) % Rules::kLeagueFixturesPerRound);
        // A league has a single table, which the rules keep as group 0.
        t.tables.push_back(Table(game, rules.TeamsRanked(0)));
    }
    const int champion = rules.Champion();
    if (champion != Rules::kNoTeam) t.champion = std::make_pair(champion, NameOf(game, champion));
    return t;
}

nlohmann::ordered_json AutoplayTournament::ToJson() const {
    nlohmann::ordered_json doc;
    doc["mode"] = mode;
    doc["team"] = team;
    doc["results"] = nlohmann::ordered_json::array();
    for (const Result& r : results) {
        nlohmann::ordered_json j;
        // The sign of match tells cup from league results, so each result is identified either by
        // "match" or by "round" and "index", never both.
        if (r.match >= 0) {
            j["match"] = r.match;
        } else {
            j["round"] = r.round;
            j["index"] = r.index;
        }
        j["home_id"] = r.homeId;
        j["away_id"] = r.awayId;
        j["score"] = {r.homeScore, r.awayScore};
        if (r.penalties)
            j["penalties"] = {r.penalties->first, r.penalties->second};
        else
            j["penalties"] = nullptr;
        j["played"] = r.played;
        doc["results"].push_back(std::move(j));
    }
    doc["tables"] = nlohmann::ordered_json::array();
    for (const auto& table : tables) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const Row& r : table) {
            nlohmann::ordered_json j;
            j["id"] = r.id;
            j["name"] = r.name;
            j["P"] = r.p;
            j["W"] = r.w;
            j["D"] = r.d;
            j["L"] = r.l;
            j["GF"] = r.gf;
            j["GA"] = r.ga;
            j["GD"] = r.gd;
            j["PTS"] = r.pts;
            rows.push_back(std::move(j));
        }
        doc["tables"].push_back(std::move(rows));
    }
    doc["bracket"] = nlohmann::ordered_json::array();
    // Two plain numbers in braces become a JSON array, whereas the string-keyed pairs used for the
    // champion below become an object.
    for (const auto& [home, away] : bracket) doc["bracket"].push_back({home, away});
    if (champion) {
        doc["champion"] = {{"id", champion->first}, {"name", champion->second}};
    } else {
        doc["champion"] = nullptr;
    }
    return doc;
}

namespace {
// Frames after the end's PLAY MATCH press before the pilot presses it again.
constexpr int kEndRetryFrames = 600;
}  // namespace

TournamentNavigator::TournamentNavigator(bool cup, int stopAfter)
    : cup_(cup), mode_(cup ? "cup" : "league"), stopAfter_(stopAfter) {}

// The first matching screen wins, so the order of the checks matters when several panels are up
// together: the end of the run comes first, then the pre-match and team-out panels, then the
// tournament view, then the menus leading to it. startsMatch is true only when the returned button
// is the pre-match PLAY.
SceneObject* TournamentNavigator::Next(GameController& game, GUIManager& gui, bool& startsMatch) {
    startsMatch = false;
    if (done_) return nullptr;
    // A negative stopAfter means no limit, and 0 ends the run before anything is pressed. Reaching
    // the limit counts as stopped only if the tournament still has something left to play.
    if (stopAfter_ >= 0 && matchesPlayed_ >= stopAfter_) {
        // The round is stored and saved before the match counts as finished.
        stopped_ = !game.Rules().IsOver();
        done_ = true;
        return nullptr;
    }
    const int view = cup_ ? uiid::kCupView : uiid::kLeagueView;
    // Both the shared frame and the cup or league view inside it have to be up, since the branch
    // below looks up controls in each of them.
    const bool viewShown = PanelShown(gui, uiid::kTournamentFrame) && PanelShown(gui, view);
    if (endPressed_) {
        // The champion's crest, or the ceremony followed by the view again.
        if (PanelShown(gui, uiid::kChampion)) done_ = true;
        // The view can still be showing just after the press, so its presence proves nothing until
        // it has been seen hidden once; without this flag the next call could take the unchanged
        // screen for the end.
        if (!viewShown) sawViewHidden_ = true;
        if (viewShown && sawViewHidden_) done_ = true;
        // A press that changed nothing is pressed again, as a person would.
        if (viewShown && !sawViewHidden_ && ++endWaitFrames_ > kEndRetryFrames) {
            // Clearing the flag lets the next call reach the view branch again, which returns the
            // same button for another press. The retry comes on the 601st call that finds the view
            // still unchanged.
            endPressed_ = false;
            endWaitFrames_ = 0;
        }
        return nullptr;
    }
    if (PanelShown(gui, uiid::kPreMatch)) {
        startsMatch = true;
        return ChildOf(PanelObject(gui, uiid::kPreMatch), kPreMatchPlayButton);
    }
    if (PanelShown(gui, uiid::kTeamOut))
        return ChildOf(ChildOf(PanelObject(gui, uiid::kTeamOut), names::kMenuCard), kBracketButton);
    if (viewShown) {
        // Once a round, a look at its fixtures through the view's tab, as a player would.
        const int round = game.Rules().GetCurrentRound();
        const int fixtures = cup_ ? uiid::kCupFixtures : uiid::kLeagueFixtures;
        // Until the fixtures panel shows, the tab is returned on each call; then the round is
        // noted and the same call goes on to the play button. If the tab cannot be found, play is
        // returned anyway, so the look never blocks the tournament.
        if (fixturesSeenRound_ != round) {
            if (PanelShown(gui, fixtures)) {
                fixturesSeenRound_ = round;
                platform::DebugLog("TournamentNavigator: the fixtures of round " +
                                   std::to_string(round) + " looked at");
            } else if (SceneObject* tab =
                           ChildOf(ChildOf(PanelObject(gui, view), kViewHeader), kFixturesTab)) {
                return tab;
            }
        }
        SceneObject* play =
            ChildOf(ChildOf(PanelObject(gui, uiid::kTournamentFrame), kFrameBar), kPlayMatchButton);
        // Once every round is stored the press shows the end of the tournament.
        endButton_ = game.Rules().IsOver() ? play : nullptr;
        return play;
    }
    if (PanelShown(gui, uiid::kTournamentTeamChoice)) {
        SceneObject* panel = PanelObject(gui, uiid::kTournamentTeamChoice);
        if (!teamChosen_) {
            const int teams = std::min(kGridSize, static_cast<int>(game.TeamDataObjects.size()));
            // Drawn once and kept, because this branch runs again until the choice has registered;
            // a new draw each time would keep moving the target. The count is capped at one grid
            // of logos.
            if (team_ < 0) team_ = platform::Rng().Range(0, teams);
            // Team 5 is entry 32 * 2 + 5 = 69, the same team's logo in the third grid.
            const int entry = kGridSize * kTournamentGrid + team_;
            const platform::Image* logo =
                entry < static_cast<int>(game.ButtonLogoTeams.size())
                    ? game.ButtonLogoTeams[static_cast<std::size_t>(entry)]
                    : nullptr;
            // The choice counts only once the game itself reports the team, not when the logo was
            // returned for pressing. If that team is already selected, no logo is pressed at all.
            if (game.TournamentTeamID == team_) {
                teamChosen_ = true;
            } else {
                // The list holds the logo images; the object to press is the image's parent.
                return logo ? logo->object()->parent() : nullptr;
            }
        }
        return ChildOf(panel, kTeamChoicePlayButton);
    }
    if (PanelShown(gui, uiid::kReplaceTournament))
        return ChildOf(ChildOf(PanelObject(gui, uiid::kReplaceTournament), names::kMenuCard),
                       kYesButton);
    if (PanelShown(gui, uiid::kTournamentMenu)) {
        SceneObject* card = ChildOf(PanelObject(gui, uiid::kTournamentMenu), names::kMenuCard);
        SceneObject* cont = ChildOf(card, kContinueButton);
        // A stored tournament is continued whenever the menu allows it; a new one is started only
        // when the continue button is missing or disabled.
        if (Interactable(cont)) return cont;
        return ChildOf(card, names::kNewTournamentButton);
    }
    if (PanelShown(gui, uiid::kModeMenu))
        return ChildOf(PanelObject(gui, uiid::kModeMenu),
                       cup_ ? names::kCupModeButton : names::kLeagueModeButton);
    if (PanelShown(gui, uiid::kMainMenu))
        return ChildOf(ChildOf(PanelObject(gui, uiid::kMainMenu), names::kMenuCard),
                       kMainMenuPlayButton);
    // No known screen is up, as can happen between two panels, so there is nothing to press on
    // this call.
    return nullptr;
}

}  // namespace football
