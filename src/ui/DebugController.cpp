/*
 * Two developer actions on the game scene: a scan of the team database that only logs, and a
 * staged trophy ceremony that drives the panels and the match controller. Start must run first, as
 * it looks up the controllers both use. The ceremony goes from TestTitleScene, which validates the
 * typed team and restarts the routine by name, to TestTitleSceneRoutine, which validates it again
 * and then works through timed steps.
 */
#include "ui/DebugController.h"

#include <charconv>

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"
#include "vocabulary/TeamDatabaseVocabulary.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::Routine;

// StopRoutine and StartRoutine find the ceremony by this name, so it has to be registered before
// the button can be pressed.
DebugController::DebugController() {
    RegisterRoutine<DebugController>(kTestTitleSceneRoutine,
                                     &DebugController::TestTitleSceneRoutine);
}

// Looked up once and kept. Each may be null in a scene without that controller, so the methods
// below test them before use.
void DebugController::Start() {
    gameController = GameController::instance;
    matchController = MatchController::instance;
    guiManager = GUIManager::instance;
}

void DebugController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(homeTeamIDField);
    map.Remap(awayTeamIDField);
}

// std::from_chars takes a minus sign but neither leading spaces nor a plus, so both are removed
// first. " +12 " gives 12; blank text and a lone "+" give nothing.
std::optional<int> DebugController::ParseTeamId(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must also have used up the whole text: "12a" stops at the "a" and is rejected.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DebugController::CheckDataBase(int playersPerTeam) {
    if (!gameController) {
        platform::DebugLog("DebugController: no game controller in the scene; nothing to check");
        return;
    }
    const std::vector<TeamDataObject*>& teams = gameController->TeamDataObjects;
    const int n = static_cast<int>(teams.size());
    // The mode is inferred from the team count alone: more teams than a league can hold means a
    // cup.
    platform::DebugLog((n > GameController::kLeagueMaxTeams ? kCupModePrefix : kLeagueModePrefix) +
                       std::to_string(n));
    // One row for each appearance code: the log prefix, the player's field as a member pointer,
    // and the largest valid value, which is itself allowed.
    struct Code {
        const char* prefix;
        int PlayerDataObject::*field;
        int max;
    };
    // In this order: a player with several faults gets his lines in this order.
    static constexpr Code kCodes[] = {
        {kHairTypePrefix, &PlayerDataObject::PlayerHairType, kHairTypeMax},
        {kEyesColorPrefix, &PlayerDataObject::PlayerEyesColor, kEyesColorMax},
        {kHairColorPrefix, &PlayerDataObject::PlayerHairColor, kHairColorMax},
        {kSkinColorPrefix, &PlayerDataObject::PlayerSkinColor, kSkinColorMax},
    };
    for (int i = 0; i < n; ++i) {
        const TeamDataObject* team = teams[static_cast<std::size_t>(i)];
        if (!team) continue;
        // The smaller of the two bounds the loop, so kEveryPlayer simply becomes the size of the
        // squad and a short squad is not overrun.
        const int players = std::min(playersPerTeam, static_cast<int>(team->TeamPlayers.size()));
        for (int j = 0; j < players; ++j) {
            const PlayerDataObject* p = team->TeamPlayers[static_cast<std::size_t>(j)];
            if (!p) continue;
            for (const Code& code : kCodes) {
                const int value = p->*code.field;
                // A negative code indexes nothing either: it is as much a fault as a large one.
                if (value >= 0 && value <= code.max) continue;
                platform::DebugLog(code.prefix + std::to_string(value) + kInvalidInPlayer +
                                   std::to_string(j) + kOfTeam + std::to_string(i) + ".");
            }
        }
    }
    platform::DebugLog(kCheckDone);
}

// Used both when the button is pressed and when the routine starts. A returned value also
// guarantees that gameController is not null, which the routine relies on.
std::optional<int> DebugController::TypedTeam() const {
    const std::optional<int> t = ParseTeamId(homeTeamIDField ? homeTeamIDField->text : "");
    if (!t) return std::nullopt;
    if (!gameController) {
        platform::DebugLog("DebugController: no game controller in the scene; no ceremony");
        return std::nullopt;
    }
    if (!gameController->Team(*t)) return std::nullopt;  // logged by Team
    return t;
}

void DebugController::TestTitleScene() {
    const std::optional<int> t = TypedTeam();
    if (!t) return;
    platform::DebugLog(kTestingPrefix + std::to_string(*t));
    // A second press restarts the test rather than running two over the same panels.
    StopRoutine(kTestTitleSceneRoutine);
    StartRoutine(kTestTitleSceneRoutine);
}

Routine DebugController::TestTitleSceneRoutine() {
    // The field may have changed since the button was pressed: read it again.
    const std::optional<int> t = TypedTeam();
    if (!t) co_return;
    // Set before the ceremony starts, which is asked below to celebrate with its argument true.
    gameController->CurrentHomeTeamID = *t;
    if (guiManager) guiManager->DisableActivePanels();
    // Started on the match controller and not awaited, so the waits below run alongside it: the
    // overlay is closed after 1 second, opened again after 7, and the menu follows after 8.
    if (matchController)
        matchController->StartRoutine(matchController->CelebrationInit(true));
    else
        platform::DebugLog("DebugController: no match controller in the scene; no ceremony");
    co_await platform::WaitSeconds(1.0);
    // Fade out to the ceremony.
    if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
    co_await platform::WaitSeconds(6.0);
    // Fade in again over the end of the ceremony.
    if (guiManager) guiManager->EnablePanel(uiid::kOverlay);
    co_await platform::WaitSeconds(1.0);
    // Back to the main menu.
    if (guiManager) {
        // The backdrop is opened first, which puts the main menu after it in the manager's list of
        // open panels.
        guiManager->EnablePanel(uiid::kMenuBackdrop);
        guiManager->EnablePanel(uiid::kMainMenu);
    }
    // Takes the players of both squads off the pitch behind the menu; empty places in a squad are
    // skipped.
    if (matchController)
        for (auto* squad : {&matchController->HomeTeamPlayers, &matchController->AwayTeamPlayers})
            for (PlayerController* p : *squad)
                if (p) p->object()->SetActive(false);
}

}  // namespace football
