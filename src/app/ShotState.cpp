#include "app/ShotState.h"

#include <algorithm>
#include <string>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"
#include "ui/startpage.h"
#include "vocabulary/TeamDatabase.h"
#include "vocabulary/UiIds.h"

namespace football {

std::optional<ShotState> ParseShotState(const std::string& name) {
    if (name == "friendly") return ShotState::Friendly;
    if (name == "match") return ShotState::Match;
    if (name == "goal") return ShotState::Goal;
    if (name == "halftime") return ShotState::HalfTime;
    if (name == "shootout") return ShotState::ShootOut;
    if (name == "shootoutresult") return ShotState::ShootOutResult;
    if (name == "kitclash") return ShotState::KitClash;
    if (name == "prematch") return ShotState::PreMatch;
    if (name == "title") return ShotState::Title;
    if (name == "settings") return ShotState::Settings;
    if (name == "menu") return ShotState::MainMenu;
    if (name == "mode") return ShotState::ModeMenu;
    if (name == "groups") return ShotState::Groups;
    if (name == "bracket") return ShotState::Bracket;
    if (name == "champion") return ShotState::Champion;
    if (name == "league") return ShotState::League;
    if (name == "fixtures") return ShotState::Fixtures;
    if (name == "results") return ShotState::Results;
    return std::nullopt;
}

namespace {

bool IsTournamentState(ShotState state) {
    return state == ShotState::Groups || state == ShotState::Bracket ||
           state == ShotState::Champion || state == ShotState::League ||
           state == ShotState::Fixtures || state == ShotState::Results;
}

// Clicks the button at `path` below `from`; a missing one is logged, the picture still taken.
void PressButton(platform::SceneObject* from, std::initializer_list<const char*> path) {
    for (const char* name : path) from = from ? from->FindChild(name) : nullptr;
    auto* button = from ? from->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        platform::DebugLog("ShotStateDriver: no button to press for this state");
        return;
    }
    button->Click();
}

}  // namespace

void ShotStateDriver::Start() {
    StartRoutine(Drive());
}

platform::Routine ShotStateDriver::Drive() {
    // The game controller opens the main menu in its own first frame; act after it.
    co_await platform::NextFrame();
    if (state == ShotState::Title) co_return;
    if (state == ShotState::Settings) {
        if (platform::SceneObject* logic = object()->scene()->Find(kTitleLogicObject))
            if (auto* page = logic->GetComponent<startpage>()) page->Settingspage();
        co_return;
    }
    GameController* game = GameController::instance;
    GUIManager* gui = GUIManager::instance;
    if (!game || !gui) {
        platform::DebugLog("ShotStateDriver: the scene has no game controller or GUI manager");
        co_return;
    }
    const int teams = static_cast<int>(game->TeamDataObjects.size());
    if (teams == 0) {
        platform::DebugLog("ShotStateDriver: the team database is empty");
        co_return;
    }
    if (IsTournamentState(state)) {
        // Rounds simulated as the game would after the user's matches, then the view opened
        // as CONTINUE opens it.
        const bool cup = game->Rules().IsCupMode();
        int rounds = game->Rules().RoundCount();
        if (state == ShotState::Groups) rounds = 2;
        if (state == ShotState::League) rounds = 10;
        if (state == ShotState::Fixtures) rounds = cup ? 2 : 10;
        if (state == ShotState::Results) rounds = cup ? 4 : 10;
        game->SelectTournamentTeam(kTournamentTeam % teams);
        for (int r = 0; r < rounds; ++r) {
            game->UpdateFinals2();
            game->SimulateMatches(r);
        }
        gui->DisablePanel(uiid::kMainMenu);
        game->ContinueTournament();
        if (state == ShotState::Fixtures || state == ShotState::Results) {
            // As a player turns to it: the view's FIXTURES tab, then back a round.
            co_await platform::WaitSeconds(2.5);
            const int view = cup ? uiid::kCupView : uiid::kLeagueView;
            PressButton(gui->panelAnimators[view]->object(), {"Header", "TabFIXTURES"});
            if (state == ShotState::Results)
                PressButton(
                    gui->panelAnimators[cup ? uiid::kCupFixtures : uiid::kLeagueFixtures]->object(),
                    {"RoundBar", "PreviousRoundButton"});
            co_return;
        }
        if (state != ShotState::Champion) co_return;
        co_await platform::WaitSeconds(2.5);
        if (game->Rules().Champion() == game->TournamentTeamID)
            game->SelectTournamentTeam((game->TournamentTeamID + 1) % teams);
        game->StartTournamentMatch();
        co_return;
    }
    if (state == ShotState::MainMenu) co_return;
    if (state == ShotState::ModeMenu) {
        // As the main menu's PLAY button does it.
        gui->DisablePanel(uiid::kMainMenu);
        gui->EnablePanel(uiid::kModeMenu);
        co_return;
    }
    if (state == ShotState::PreMatch) {
        gui->DisablePanel(uiid::kMainMenu);
        game->CurrentHomeTeamID = kHomeTeam % teams;
        game->CurrentAwayTeamID = kAwayTeam % teams;
        game->PreMatch();
        co_return;
    }
    const bool kitClash = state == ShotState::KitClash;
    game->QuickMatchHomeTeamID = (kitClash ? kKitClashHome : kHomeTeam) % teams;
    game->QuickMatchAwayTeamID = (kitClash ? kKitClashAway : kAwayTeam) % teams;
    // As the menus do it: main menu, friendly, both choices shown, the away side's kit changed
    // (left as it is for the clash: the game itself must tell the sides apart).
    gui->DisablePanel(uiid::kMainMenu);
    gui->EnablePanel(uiid::kFriendly);
    game->QuickMatchOpen();
    if (!kitClash) game->ChangeUniformColor(false);
    if (state == ShotState::Friendly) co_return;

    co_await platform::WaitSeconds(0.5);
    game->StartQuickMatch();
    // The line-up at its own pace.
    if (kitClash) co_return;
    // Fast-forward, but never more than a small step of game time a frame: every wait of the
    // intro ends on a frame, so big steps would stretch the intro, and slow machines (sanitizer
    // runs, software GL) would reach play later in game time than fast ones.
    MatchController* mc = MatchController::instance;
    while (!mc || !mc->PlayingMatch) {
        const double real = std::max(platform::GameTime().unscaledDeltaTime, 1e-3);
        platform::GameTime().scale = std::min(kIntroTimeScale, kIntroStepSeconds / real);
        co_await platform::NextFrame();
        mc = MatchController::instance;
    }
    platform::GameTime().scale = MatchController::kPlayTimeScale;
    platform::DebugLog("ShotStateDriver: play is on at " +
                       std::to_string(platform::GameTime().time) + " s of game time");
    if (state == ShotState::Match) co_return;
    if (state == ShotState::Goal || state == ShotState::HalfTime) {
        co_await platform::WaitSeconds(kGoalAfterSeconds);
        // The path a real home goal takes: score, celebration, kick-off by the away side.
        if (MatchController* now = MatchController::instance; now && now->PlayingMatch)
            now->GoalScored(true);
        if (state == ShotState::Goal) co_return;
        co_await platform::WaitUntil([] {
            const MatchController* now = MatchController::instance;
            return !now || now->PlayingMatch;
        });
    }
    // Time up with the ball calm at the centre, as the clock ends a half: the first half, or a
    // level second half that goes to penalties.
    mc = MatchController::instance;
    if (!mc) co_return;
    if (state != ShotState::HalfTime) {
        game->MatchHalf = 2;
        game->HomeScore = game->AwayScore = 0;
    }
    game->MatchTimer = 0;
    if (mc->BallTransform) mc->BallTransform->SetPosition({0.0f, 0.5f, 0.0f});
    if (platform::Rigidbody* ball = mc->BallRigidbody()) {
        ball->SetVelocity(platform::Vec3(0.0f));
        ball->SetAngularVelocity(platform::Vec3(0.0f));
    }
    if (state != ShotState::ShootOutResult) co_return;
    // The shoot-out from the home side's fifth kick, 4-2 up: whatever that kick does decides it.
    co_await platform::WaitUntil([] {
        const MatchController* now = MatchController::instance;
        return !now || now->IsPenaltyShooting;
    });
    mc = MatchController::instance;
    if (!mc) co_return;
    mc->PenaltyRound = 2 * (MatchController::kPenaltyFirstKicksPerSide - 1);
    game->HomePenaltyScore = 4;
    game->AwayPenaltyScore = 2;
    co_await platform::WaitUntil([] {
        const MatchController* now = MatchController::instance;
        return !now || now->PenaltyAuthorization;
    });
    if (MatchController* now = MatchController::instance) now->ButtonPenaltyClick(0);
    co_await platform::WaitUntil([gui] { return gui->IsPanelActive(uiid::kResult); });
    // The full-time sequence would close the card after a few seconds: keep it for the picture.
    game->StopRoutine(GameController::kEndHalf);
}

int RegisterShotStateScene(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database,
                           ShotState state) {
    if (state == ShotState::Title || state == ShotState::Settings) {
        engine.RegisterScene(kTitleSceneIndex, "Title", [state](platform::Scene& s) {
            BuildTitleScene(s);
            s.CreateObject("Shot State")->AddComponent<ShotStateDriver>()->state = state;
        });
        return kTitleSceneIndex;
    }
    // Pictures of a tournament must not write into the user's stored one.
    if (IsTournamentState(state)) platform::PreferenceStore::UseMemory();
    engine.RegisterScene(kGameSceneIndex, "Game", [database, state](platform::Scene& s) {
        BuildGameScene(s, *database);
        s.CreateObject("Shot State")->AddComponent<ShotStateDriver>()->state = state;
    });
    return kGameSceneIndex;
}

}  // namespace football
