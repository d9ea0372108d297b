#include "scenes/GameScene.h"

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/core/Scene.h"
#include "scenes/GameSceneArt.h"
#include "scenes/GameSceneUi.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/MatchSceneComponents.h"
#include "scenes/MatchViewArt.h"
#include "scenes/ServicesSetup.h"
#include "scenes/TitleScene.h"
#include "ui/BackNavigator.h"
#include "ui/GUIManager.h"
#include "ui/IntroSkip.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/TeamDatabase.h"

namespace football {

using platform::SceneObject;

namespace {

// One object per team below TeamDataParent, its players below it, in database order.
SceneObject* BuildTeamDatabase(platform::Scene& scene, const TeamDatabase& database) {
    SceneObject* parent = scene.CreateObject("TeamDataParent");
    for (const TeamRecord& record : database.teams) {
        SceneObject* teamObject = parent->CreateChild(record.TeamName);
        auto* team = teamObject->AddComponent<TeamDataObject>();
        team->TeamName = record.TeamName;
        team->PlayerCaptainID = record.PlayerCaptainID;
        team->HomeKit = record.homeKit;
        team->AwayKit = record.awayKit;
        for (const PlayerRecord& p : record.TeamPlayers) {
            auto* player = teamObject->CreateChild(p.PlayerName)->AddComponent<PlayerDataObject>();
            static_cast<PlayerRecord&>(*player) = p;
            team->TeamPlayers.push_back(player);
        }
    }
    return parent;
}

}  // namespace

GameController& BuildGameScene(platform::Scene& scene, const TeamDatabase& database) {
    auto* game = scene.CreateObject("GameController")->AddComponent<GameController>();
    game->GameTitle = kGameTitle;
    game->TeamDataParent = BuildTeamDatabase(scene, database);

    BuildGameSceneArt(scene, *game);
    BuildTeamArt(*game, database);
    BuildVenueArt(scene, *game);

    // The pitch, the squads' nodes, the poses and the camera rig.
    const MatchSceneNodes match = MatchSceneBuilder::Build(scene, nullptr);
    game->CharactersUIHomeParent = match.CharactersUIHomeParent;
    game->CharactersUIAwayParent = match.CharactersUIAwayParent;
    game->RefereeParent = match.RefereeParent;
    game->RefereePerfilados.assign(match.RefereePerfilados.begin(), match.RefereePerfilados.end());

    // The match camera follows the ball, or holds the rig's preset poses.
    if (match.camera) {
        auto* follow = match.camera->AddComponent<SmoothFollow>();
        follow->objectToFollow = match.ball.object;
        follow->cameraTransforms = match.cameraTransforms;
        follow->isActive = true;
        // Quick enough that a long pass stays well inside the picture.
        follow->speed = 3.5f;
        game->cameraSmoothFollow = follow;
    }

    game->object()->AddComponent<IntroSkip>();

    auto* gui = scene.CreateObject("GUIManager")->AddComponent<GUIManager>();
    game->ButtonLogoTeams.assign(3 * 32, nullptr);
    const bool cup = static_cast<int>(database.teams.size()) > GameController::kLeagueMaxTeams;
    const GameSceneUi ui = BuildGameSceneUi(scene, *gui, *game, cup);

    // The match: its controller, the footballers' and the ball's components, the controls.
    MatchController* matchController = MatchSceneComponents::Add(scene, match);
    MatchSceneComponents::AddControls(ui.panels[uiid::kMatchControls], ui.panels[uiid::kPause],
                                      *gui);
    AddServicesAndDebugTool(scene, *game, matchController, ui.panels);
    BuildMatchViewArt(scene, match, ui.panels[uiid::kScoreBoard]);

    // Escape and the controllers' back buttons: nothing to go back to during a transition, the
    // match intro or a result card.
    scene.CreateObject("BackNavigator")->AddComponent<BackNavigator>()->stopPanels = {
        uiid::kOverlay, uiid::kMatchIntro, uiid::kResult};
    return *game;
}

}  // namespace football
