#include "game/GameController.h"

#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "players/RefereeController.h"
#include "services/AdsController.h"
#include "services/Adview.h"
#include "ui/GUIManager.h"
#include "vocabulary/SceneLayers.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

namespace football {
using platform::SceneObject;
using platform::Vec3;

GameController::GameController() {
    RegisterRoutine<GameController>(kTimerRun, &GameController::TimerRun);
    RegisterRoutine<GameController>(kMatchIntro, &GameController::MatchIntro);
    RegisterRoutine<GameController>(kEndHalf, &GameController::EndHalf);
    RegisterCompetitionRoutines();
}

void GameController::ResetReferee() {
    if (!RefereeParent) return;
    if (auto* referee = RefereeParent->GetComponent<RefereeController>()) referee->ResetPosition();
}

// The review prompt counts every half played; the advertising controller paces interstitials.
void GameController::ReviewPlay() {
    if (review) review->Review();
}
void GameController::ShowInterstitial() {
    if (adsController) adsController->ShowAds();
}

void GameController::Awake() {
    instance = this;
    platform::GameTime().targetFrameRate = 60;
}

void GameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

TeamDataObject* GameController::Team(int teamID) const {
    if (teamID < 0 || teamID >= static_cast<int>(TeamDataObjects.size())) {
        platform::DebugLog("GameController: team id " + std::to_string(teamID) +
                           " is not a team of the database; ignored");
        return nullptr;
    }
    return TeamDataObjects[static_cast<std::size_t>(teamID)];
}

platform::AudioSource* GameController::Audio(int index) const {
    if (index < 0 || index >= static_cast<int>(AudioSources.size()) ||
        !AudioSources[static_cast<std::size_t>(index)]) {
        platform::DebugLog("GameController: sound source " + std::to_string(index) +
                           " does not exist; ignored");
        return nullptr;
    }
    return AudioSources[static_cast<std::size_t>(index)];
}

void GameController::Start() {
    auto& store = platform::PreferenceStore::Get();
    // A tournament is kept across a return to the title and a restart; the service counters
    // start afresh with every visit, so the ad pace and the review prompt count one visit.
    store.DeleteKey(keys::kAdsTimer);
    store.DeleteKey(keys::kPlayTime);
    store.Save();
    // The team database, in hierarchy order: the index is the team id everywhere.
    TeamDataObjects.clear();
    if (TeamDataParent) TeamDataObjects = TeamDataParent->GetComponentsInChildren<TeamDataObject>();
    // Every wait of every routine is measured in this scaled game time.
    platform::GameTime().scale = 0.65;
    // The scene's managers.
    guiManager = GUIManager::instance;
    matchController = MatchController::instance;
    // Transition overlay, menu backdrop, main menu.
    if (guiManager) {
        guiManager->EnablePanel(uiid::kOverlay);
        guiManager->EnablePanel(uiid::kMenuBackdrop);
        guiManager->EnablePanel(OpenTournamentMenuOnStart ? uiid::kTournamentMenu
                                                          : uiid::kMainMenu);
    }
    // The team of a stored tournament, unless it names a team this database lacks (the other
    // kind of tournament's choice).
    TournamentTeamID = store.GetInt(keys::kTournamentTeamID, 0);
    if (TournamentTeamID < 0 || TournamentTeamID >= static_cast<int>(TeamDataObjects.size()))
        TournamentTeamID = 0;
    // CONTINUE only with a tournament in progress.
    CheckContinueTournamentButton();
    if (CupModeButton) CupModeButton->interactable = CanOpenTournament(true);
    if (LeagueModeButton) LeagueModeButton->interactable = CanOpenTournament(false);
    // Menu music.
    if (platform::AudioSource* music = Audio(0)) music->Play();
    // The crests on the menu buttons.
    UpdateButtonLogos();
    // The friendly's opening pair.
    ChooseFriendlyTeams();
    // The title labels.
    if (guiManager)
        for (int id = uiid::kLabelTitleFirst; id <= uiid::kLabelTitleLast; ++id)
            guiManager->UpdateLabelText(id, GameTitle);
    // The menu figures.
    platform::Scene& scene = *object()->scene();
    auto mountFigures = [&](const std::vector<SceneObject*>& mounts, std::size_t templ) {
        if (templ >= CharacterTemplates.size() || !CharacterTemplates[templ]) return;
        for (SceneObject* mount : mounts) {
            if (!mount) continue;
            SceneObject* figure = scene.Instantiate(*CharacterTemplates[templ], mount);
            figure->SetLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
            figure->SetLocalScale(Vec3(1.25f));
        }
    };
    mountFigures(CharactersUIHomeParent, 0);
    mountFigures(CharactersUIAwayParent, 1);
    // The referee line-up figures, each body part with its own skin and eye draws.
    if (CharacterTemplates.size() > 6 && CharacterTemplates[6]) {
        for (SceneObject* mount : RefereePerfilados) {
            if (!mount) continue;
            SceneObject* figure = scene.Instantiate(*CharacterTemplates[6], mount);
            figure->SetLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
            figure->SetLocalScale(Vec3(1.0f));
            figure->Visit(true, [this](const SceneObject& node) {
                if (node.layer() != layers::kBody) return;
                auto* renderer = node.GetComponent<platform::MeshRenderer>();
                if (!renderer) return;
                std::vector<MaterialPtr> materials = renderer->materials();
                if (materials.size() < 2) materials.resize(2);
                const int r1 = platform::Rng().Range(0, 7);
                const int r2 = platform::Rng().Range(0, 4);
                if (r1 < static_cast<int>(PlayerBodyType0Materials.size()))
                    materials[0] = PlayerBodyType0Materials[static_cast<std::size_t>(r1)];
                if (r2 < static_cast<int>(PlayerEyesMaterials.size()))
                    materials[1] = PlayerEyesMaterials[static_cast<std::size_t>(r2)];
                renderer->SetMaterials(std::move(materials));
            });
        }
    }
    // The referee line-up stays hidden until the match intro shows it.
    if (!RefereePerfilados.empty() && RefereePerfilados[0] && RefereePerfilados[0]->parent())
        RefereePerfilados[0]->parent()->SetActive(false);
}

void GameController::CheckContinueTournamentButton() {
    if (guiManager)
        guiManager->SetButtonInteractable(uiid::kButtonContinueTournament,
                                          HasTournamentToContinue());
}

bool GameController::HasTournamentToContinue() const {
    const auto& store = platform::PreferenceStore::Get();
    if (store.GetInt(keys::kTournament, 0) != 1) return false;
    // A tournament of the other kind (the cup and the league share the store) is not this
    // scene's to continue; a store from before the mode key was kept needs a team of this
    // database.
    const int mode = store.GetInt(keys::kTournamentMode, 0);
    if (mode != 0) return mode == TournamentModeKey();
    const int team = store.GetInt(keys::kTournamentTeamID, 0);
    return team >= 0 && team < static_cast<int>(TeamDataObjects.size());
}

int GameController::TournamentModeKey() const {
    return IsCupMode() ? keys::kTournamentModeCup : keys::kTournamentModeLeague;
}

void GameController::SaveTournament() {
    // Written at once (atomically) so that quitting or a crash loses no stored result.
    platform::PreferenceStore::Get().Save();
}

void GameController::UpdateButtonLogos() {
    const int teams = static_cast<int>(TeamDataObjects.size());
    auto setLogo = [this](int entry, int team) {
        if (entry < static_cast<int>(ButtonLogoTeams.size()) &&
            ButtonLogoTeams[static_cast<std::size_t>(entry)])
            if (TeamDataObject* t = Team(team))
                ButtonLogoTeams[static_cast<std::size_t>(entry)]->sprite = t->TeamLogo;
    };
    constexpr int kGrid = 32;
    if (teams <= kLeagueMaxTeams) {
        for (int i = 0; i < kLeagueMaxTeams; ++i)
            for (int g = 0; g < 3; ++g) setLogo(kGrid * g + i, i);
        // Each grid shows exactly 20 buttons.
        for (int i = 0; i < kGrid - kLeagueMaxTeams; ++i)
            for (int g = 0; g < 3; ++g) {
                const int entry = kGrid * g + kLeagueMaxTeams + i;
                if (entry < static_cast<int>(ButtonLogoTeams.size()) &&
                    ButtonLogoTeams[static_cast<std::size_t>(entry)] &&
                    ButtonLogoTeams[static_cast<std::size_t>(entry)]->object()->parent())
                    ButtonLogoTeams[static_cast<std::size_t>(entry)]->object()->parent()->SetActive(
                        false);
            }
    } else {
        for (int i = 0; i < kGrid; ++i)
            for (int g = 0; g < 3; ++g) setLogo(kGrid * g + i, i);
    }
}

}  // namespace football
