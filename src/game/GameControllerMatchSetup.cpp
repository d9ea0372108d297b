// Match setup and intro: from a choice in the menus to kick-off.
#include <array>
#include <string>

#include "game/GameController.h"
#include "game/KitClash.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Text.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"
#include "ui/GameSettings.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/CameraModes.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::Routine;
using platform::SceneObject;
using platform::Vec3;
using platform::WaitSeconds;

namespace {
// Takes a pair of teams from the menus to kick-off. A friendly goes from StartQuickMatch straight
// into the intro routine, while a tournament match stops at the PreMatch screen until
// PreMatchAdvance. Both starts set matchInit, which blocks a second start until the last intro
// step clears it. MatchIntro runs the numbered steps of IntroStep with waits between them, and
// SkipIntro runs the rest at once; the two share introStep_ to know how far the intro has come.
// PoseInit places the footballers for the line-up and for the photo and trophy poses.
constexpr int kSlidersHud = 3;

// Lets the fade steps pass on whatever Audio() returns, a null source included.
void SetVolume(platform::AudioSource* s, float v) {
    if (s) s->SetVolume(v);
}
}  // namespace

std::string GameController::LineUpText(int teamID) const {
    return SquadListText(teamID, true);
}

// Brings back the pair of the last friendly if both ids fit this database and differ. Otherwise
// team 0 meets the first team whose home kit does not clash with its own. With fewer than two
// teams the ids stay as they were.
void GameController::ChooseFriendlyTeams() {
    const int teams = static_cast<int>(TeamDataObjects.size());
    if (teams < 2) return;
    const GameSettings& kept = GameSettings::Get();
    // The fallback of -1 fails the range test below, so without a kept pair the search decides.
    const int home = kept.Kept(kLastFriendlyHomeKey, -1);
    const int away = kept.Kept(kLastFriendlyAwayKey, -1);
    if (home >= 0 && home < teams && away >= 0 && away < teams && home != away) {
        QuickMatchHomeTeamID = home;
        QuickMatchAwayTeamID = away;
        return;
    }
    // This pair stands if the search finds no opponent, that is, if each other entry is null or
    // clashes with team 0.
    QuickMatchHomeTeamID = 0;
    QuickMatchAwayTeamID = 1;
    const TeamDataObject* first = TeamDataObjects.front();
    // If teams 1 and 2 clash with team 0 and team 3 does not, the away side becomes 3.
    for (int id = 1; id < teams; ++id)
        if (const TeamDataObject* other = TeamDataObjects[static_cast<std::size_t>(id)];
            other && first && !KitsClash(first->HomeKit, other->HomeKit)) {
            QuickMatchAwayTeamID = id;
            return;
        }
}

void GameController::QuickMatchOpen() {
    SelectQuickMatchHomeTeam(QuickMatchHomeTeamID);
    SelectQuickMatchAwayTeam(QuickMatchAwayTeamID);
}

void GameController::StartQuickMatch() {
    // A second press during the intro would reset the clock and scores and start the routine
    // again, so it is dropped.
    if (matchInit) return;
    matchInit = true;
    CurrentHomeTeamID = QuickMatchHomeTeamID;
    CurrentAwayTeamID = QuickMatchAwayTeamID;
    // 0 marks a friendly and 1 a tournament match; PreMatch and the intro title read it.
    CurrentMatchType = 0;
    // The friendly screen opens with this pair next time, in this run or the next.
    GameSettings::Get().Keep(kLastFriendlyHomeKey, QuickMatchHomeTeamID);
    GameSettings::Get().Keep(kLastFriendlyAwayKey, QuickMatchAwayTeamID);
    // Clock, half and scores are set before the routine starts, because step 0 of the intro writes
    // the half and both scores to the labels.
    MatchTimer = kClockStart;
    MatchHalf = 1;
    HomeScore = AwayScore = 0;
    // In a friendly the user always plays the home side.
    if (matchController) matchController->IsPlayerHome = true;
    StartRoutine(kMatchIntro);
}

// Fills the line-up screen from the current team ids and shows it in place of the tournament view.
// It starts no match: PreMatchAdvance does that, and PreMatchBack returns to the view.
void GameController::PreMatch() {
    TeamDataObject* home = Team(CurrentHomeTeamID);
    TeamDataObject* away = Team(CurrentAwayTeamID);
    if (guiManager) {
        // A team that is not found leaves its name and crest on the screen as they were.
        if (home) {
            guiManager->UpdateLabelText(uiid::kLabelPreMatchHomeName, home->TeamName);
            guiManager->SetImageSprite(uiid::kImagePreMatchHomeLogo, home->TeamLogo);
        }
        if (away) {
            guiManager->UpdateLabelText(uiid::kLabelPreMatchAwayName, away->TeamName);
            guiManager->SetImageSprite(uiid::kImagePreMatchAwayLogo, away->TeamLogo);
        }
        guiManager->UpdateLabelText(uiid::kLabelPreMatchHomeLineUp, LineUpText(CurrentHomeTeamID));
        guiManager->UpdateLabelText(uiid::kLabelPreMatchAwayLineUp, LineUpText(CurrentAwayTeamID));
    }
    // A tournament match says which round it is and which side is the user's.
    const bool tournament = CurrentMatchType == 1;
    // RoundName takes the match id as well as the round, so TournamentMatchID has to be set before
    // this method is called, as StartTournamentMatch does.
    if (PreMatchHeading)
        PreMatchHeading->text =
            tournament ? Rules().RoundName(GetCurrentRound(), TournamentMatchID) : "Line-ups";
    if (PreMatchHomeMark)
        PreMatchHomeMark->text =
            tournament && CurrentHomeTeamID == TournamentTeamID ? "YOUR TEAM" : "";
    if (PreMatchAwayMark)
        PreMatchAwayMark->text =
            tournament && CurrentAwayTeamID == TournamentTeamID ? "YOUR TEAM" : "";
    // Both sides start in their home kits; the screen's kit buttons may change that.
    UpdateUniformSelection(true, CurrentHomeTeamID);
    UpdateUniformSelection(false, CurrentAwayTeamID);
    if (guiManager) {
        guiManager->DisablePanel(IsCupMode() ? uiid::kCupView : uiid::kLeagueView);
        guiManager->EnablePanel(uiid::kPreMatch);
    }
}

// StartTournamentMatch has already set the ids, clock and scores, so only the guard and the
// routine remain to be handled here.
void GameController::PreMatchAdvance() {
    if (matchInit) return;
    matchInit = true;
    StartRoutine(kMatchIntro);
}

// The ids and scores of the abandoned screen may stay as they are, since the next
// StartTournamentMatch sets them anew. matchInit is still false at this point unless the intro was
// started.
void GameController::PreMatchBack() {
    if (!guiManager) return;
    guiManager->DisablePanel(uiid::kPreMatch);
    guiManager->EnablePanel(IsCupMode() ? uiid::kCupView : uiid::kLeagueView);
}

void GameController::SetCamera(int positionID) {
    if (cameraSmoothFollow) cameraSmoothFollow->positionID = positionID;
}

void GameController::CameraToFollow() {
    if (cameraSmoothFollow) cameraSmoothFollow->ReturnToFollow();
}

// Switches the scene objects of both squads, passing over empty places. The intro has to call it
// with true, because EndTournament switches the players off after a trophy ceremony.
void GameController::SetFootballersActive(bool active) {
    if (!matchController) return;
    for (auto* squad : {&matchController->HomeTeamPlayers, &matchController->AwayTeamPlayers})
        for (PlayerController* p : *squad)
            if (p) p->object()->SetActive(active);
}

void GameController::CloneFootballers() {
    // The flag keeps later matches from putting a second figure on each player. Without a match
    // controller it stays false, so a later call can still do the work.
    if (playerGenerated || !matchController) return;
    playerGenerated = true;
    platform::Scene& scene = *object()->scene();
    auto clone = [&](PlayerController* p, std::size_t templ) {
        if (!p || templ >= CharacterTemplates.size() || !CharacterTemplates[templ]) return;
        // The figure is attached to its footballer, which lets ModelOf find its animator later.
        // Position and scale are local, so it sits one unit below the footballer's origin and
        // moves with him.
        SceneObject* figure = scene.Instantiate(*CharacterTemplates[templ], p->object());
        figure->SetLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
        figure->SetLocalScale(Vec3(1.0f));
    };
    const auto& home = matchController->HomeTeamPlayers;
    const auto& away = matchController->AwayTeamPlayers;
    // The first player of a squad gets a template of his own, 4 at home and 5 away; the others
    // share 2 and 3.
    for (std::size_t i = 0; i < home.size(); ++i) clone(home[i], i == 0 ? 4 : 2);
    for (std::size_t i = 0; i < away.size(); ++i) clone(away[i], i == 0 ? 5 : 3);
}

// The intro's steps, each followed by its wait (the last one by none). Skipping runs the steps
// not yet run at once, so a skipped intro leaves everything as a full one would.
namespace {
// Entry i is the wait in seconds after step i, and together they make 17.5 seconds. If kIntroSteps
// grows without a new number here, the added entry is 0 and its step is followed by no wait.
constexpr std::array<double, GameController::kIntroSteps> kIntroWaits = {
    1.0, 2.0, 2.5, 6.0, 0.5, 2.0, 0.5, 0.25, 0.25, 0.25, 0.25, 0.25, 0.75, 1.0, 0.0};
}  // namespace

Routine GameController::MatchIntro() {
    // Cleared here so that a skip in an earlier match does not carry over.
    introSkipped_ = false;
    for (int step = 0; step < kIntroSteps; ++step) {
        // Set before the step runs, so during the wait introStep_ names the last step done, which
        // is what SkipIntro counts on.
        introStep_ = step;
        IntroStep(step);
        // A wait of 0 does not suspend, so after step 14 the routine goes straight on to mark the
        // intro as over.
        if (kIntroWaits[static_cast<std::size_t>(step)] > 0.0)
            co_await WaitSeconds(kIntroWaits[static_cast<std::size_t>(step)]);
    }
    introStep_ = -1;
}

// introStep_ is -1 once the last step has run or the intro has been skipped, and 0 to 14 while
// steps are being played.
bool GameController::IntroRunning() const {
    return introStep_ >= 0;
}

void GameController::SkipIntro() {
    if (introStep_ < 0) return;
    // The step in introStep_ has already run. Skipped during the pan, introStep_ is 3, so steps 4
    // to 14 run below.
    const int from = introStep_ + 1;
    // Marked as over before the remaining steps run, so a further call returns at the top.
    introStep_ = -1;
    introSkipped_ = true;
    // The routine has to stop first, or it would wake from its wait and run the remaining steps a
    // second time, kick-off included.
    StopRoutine(kMatchIntro);
    for (int step = from; step < kIntroSteps; ++step) IntroStep(step);
}

// A step may run after its wait or, when skipped, directly after the one before it. It must not
// count on time having passed, only on the earlier steps having run in order.
void GameController::IntroStep(int step) {
    switch (step) {
        case 0: {
            // Set-up.
            CloneFootballers();
            SetFootballersActive(true);
            SetCamera(camera_mode::kLineUp);
            if (matchController) {
                matchController->FirstShootOK = false;
                matchController->IsGoalkeeperBall = false;
                // The last match may have ended with the ball in a net or over a line (a
                // shoot-out's last kick), which left it deaf to the volumes until a restart
                // re-armed it.
                if (BallObject* ball = matchController->Ball()) ball->JustCollide = false;
                if (matchController->CelebrationScenaryObject)
                    matchController->CelebrationScenaryObject->SetActive(false);
                // The cards' figures are this match's alone.
                matchController->Stats.NewMatch();
            }
            TeamDataObject* home = Team(CurrentHomeTeamID);
            TeamDataObject* away = Team(CurrentAwayTeamID);
            if (guiManager) {
                for (int i = 0; i < kSlidersHud; ++i) guiManager->SetSliderValue(i, 0.5f);
                if (SceneObject* mirror = guiManager->Object(uiid::kObjectSideMirror)) {
                    const bool playerHome = !matchController || matchController->IsPlayerHome;
                    // A scale of -1 on x mirrors this object when the user plays away. Without a
                    // match controller the user counts as the home side.
                    mirror->SetLocalScale(Vec3(playerHome ? 1.0f : -1.0f, 1.0f, 1.0f));
                }
                guiManager->UpdateLabelText(uiid::kLabelIntroTitle, CurrentMatchType != 0
                                                                        ? "Tournament Match"
                                                                        : "Friendly Match");
            }
            if (platform::AudioSource* crowd = Audio(kAmbienceSource)) {
                // The start of the crowd's rise: steps 7, 8 and 9 take it to 0.3, 0.4 and 0.5.
                crowd->SetVolume(0.2f);
                crowd->Play();
            }
            // Two sides the user cannot tell apart never take the field.
            AvoidKitClash();
            PlayerCustomization();
            if (!RefereePerfilados.empty() && RefereePerfilados[0] &&
                RefereePerfilados[0]->parent())
                RefereePerfilados[0]->parent()->SetActive(true);
            // Needs the figures from CloneFootballers, since the line-up pose is set on their
            // animators.
            PoseInit(0);
            if (guiManager) {
                using namespace uiid;
                for (int id : {kImageIntroHomeLogo, kImageScoreBoardHomeLogo, kImageResultHomeLogo,
                               kImagePenaltyBoardHomeLogo})
                    if (home) guiManager->SetImageSprite(id, home->TeamLogo);
                for (int id : {kImageIntroAwayLogo, kImageScoreBoardAwayLogo, kImageResultAwayLogo,
                               kImagePenaltyBoardAwayLogo})
                    if (away) guiManager->SetImageSprite(id, away->TeamLogo);
                for (int id : {kLabelIntroHomeName, kLabelResultHomeName})
                    if (home) guiManager->UpdateLabelText(id, home->TeamName);
                for (int id : {kLabelIntroAwayName, kLabelResultAwayName})
                    if (away) guiManager->UpdateLabelText(id, away->TeamName);
                // Half and scores are written from the current fields, so whoever starts the intro
                // must have reset them.
                guiManager->UpdateLabelText(kLabelHalf, std::to_string(MatchHalf));
                for (int id : {kLabelScoreBoardHome, kLabelResultHome})
                    guiManager->UpdateLabelText(id, std::to_string(HomeScore));
                for (int id : {kLabelScoreBoardAway, kLabelResultAway})
                    guiManager->UpdateLabelText(id, std::to_string(AwayScore));
                guiManager->UpdateLabelText(uiid::kLabelClock, "00:00");
                guiManager->DisableActivePanels(uiid::kOverlay);
                guiManager->EnablePanel(uiid::kMatchIntro);
            }
            break;
        }
        case 1: {
            // The overlay reveals the line-up.
            if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
            break;
        }
        case 2: {
            // The intro card closes.
            if (guiManager) guiManager->DisablePanel(uiid::kMatchIntro);
            break;
        }
        case 3: {
            // The pan along the line-up.
            if (cameraSmoothFollow)
                cameraSmoothFollow->SetInitialPositionByID(
                    camera_mode::PresetEntry(camera_mode::kIntroPan));
            SetCamera(camera_mode::kIntroPan);
            break;
        }
        case 4: {
            // Fade out of the line-up.
            if (guiManager) guiManager->EnablePanel(uiid::kOverlay);
            break;
        }
        case 5: {
            // Behind the overlay: the referee takes the field and both squads their kick-off
            // places.
            if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
            if (!RefereePerfilados.empty() && RefereePerfilados[0] &&
                RefereePerfilados[0]->parent())
                RefereePerfilados[0]->parent()->SetActive(false);
            // The playing referee appears in the same step that hides the line-up's, so the two
            // are not on the pitch together.
            if (RefereeParent) RefereeParent->SetActive(true);
            if (matchController) {
                // The level is fixed for the whole match as it stands at kick-off.
                matchController->difficulty = GameSettings::Get().difficulty();
                matchController->ResetPlayers(true);
            }
            SetCamera(camera_mode::kKickOffWide);
            break;
        }
        case 6: {
            // The wide camera over the pitch.
            SetCamera(camera_mode::kHalfTime);
            break;
        }
        case 7: {
            // The menu music fades into the crowd.
            SetVolume(Audio(kAmbienceSource), 0.3f);
            SetVolume(Audio(kMenuMusicSource), 0.8f);
            break;
        }
        // From step 7 to step 9 the crowd gains 0.1 and the music loses 0.2 at each step, a
        // quarter of a second apart.
        case 8: {
            SetVolume(Audio(kAmbienceSource), 0.4f);
            SetVolume(Audio(kMenuMusicSource), 0.6f);
            break;
        }
        case 9: {
            SetVolume(Audio(kAmbienceSource), 0.5f);
            SetVolume(Audio(kMenuMusicSource), 0.4f);
            break;
        }
        // The crowd has reached its 0.5, so only the music goes on falling.
        case 10: {
            SetVolume(Audio(kMenuMusicSource), 0.2f);
            break;
        }
        case 11: {
            if (platform::AudioSource* music = Audio(kMenuMusicSource)) {
                music->Stop();
                // Full volume is restored once the music has stopped; otherwise it would stay at
                // the 0.2 of the fade the next time it plays.
                music->SetVolume(1.0f);
            }
            break;
        }
        case 12: {
            // The camera follows play.
            CameraToFollow();
            break;
        }
        case 13: {
            // The kick-off whistle and the score board.
            if (platform::AudioSource* whistle = Audio(kWhistleSource)) whistle->Play();
            if (guiManager) guiManager->EnablePanel(uiid::kScoreBoard);
            break;
        }
        case 14: {
            // Kick-off.
            StartRoutine(kTimerRun);
            // The controls and the joystick come up in the kick-off step and not earlier, so the
            // line-up and camera moves play without them.
            if (guiManager) guiManager->EnablePanel(uiid::kMatchControls);
            if (platform::VirtualJoystick* stick =
                    platform::VirtualJoystick::Find(MatchController::kJoystickName)) {
                stick->Enable();
                stick->RefreshPlacement();
            }
            if (matchController) matchController->RunMatch();
            // From here StartQuickMatch and PreMatchAdvance accept a start again. A skipped intro
            // passes through this step too, so the flag does not stay set.
            matchInit = false;
            break;
        }
        default:
            break;
    }
}

namespace {
// Picked by player index modulo 3, so neighbours in the line take different poses: players 0, 1
// and 2 use the three in turn and player 3 begins again. The table holds addresses, so the strings
// need not be constructed when it is initialised.
const std::string* const kLineUp[3] = {&anim::kPerfilado, &anim::kPerfilado2, &anim::kPerfilado3};

// The footballer's character model: the child that carries its animation controller.
platform::Animator* ModelOf(PlayerController* p) {
    return p ? p->object()->GetComponentInChildren<platform::Animator>(true) : nullptr;
}
}  // namespace

// Pose 0 lines up both squads for the intro, 1 is the team photo and 2 the trophy pose; the last
// two use the home squad only. With another id PlayerCustomization still runs, but nobody is
// moved.
void GameController::PoseInit(int poseID) {
    PlayerCustomization();
    if (!matchController) return;
    auto& mc = *matchController;
    // Moves the footballer himself, but with turn set it rotates only his model, so his own object
    // keeps its heading. Without a marker he stays where he is.
    auto place = [](PlayerController* p, SceneObject* at, bool turn) {
        if (!p || !at) return;
        p->IsCelebrating = true;
        p->object()->SetPosition(at->position());
        if (platform::Animator* a = ModelOf(p); turn && a) a->object()->SetRotation(at->rotation());
    };
    // An index past the end gives null, so a scene with fewer markers places only as many players
    // as it has markers for.
    auto node = [](const std::vector<SceneObject*>& v, std::size_t i) {
        return i < v.size() ? v[i] : nullptr;
    };
    if (poseID == 0) {
        for (std::size_t p = 0; p < 11; ++p) {
            for (bool home : {true, false}) {
                const auto& squad = home ? mc.HomeTeamPlayers : mc.AwayTeamPlayers;
                if (p >= squad.size() || !squad[p]) continue;
                // Home markers come first, at 0 to 10, and away ones follow at 11 to 21: away
                // player 3 stands on marker 14.
                place(squad[p], node(mc.PerfiladosTransform, home ? p : p + 11), true);
                if (platform::Animator* a = ModelOf(squad[p])) {
                    // Both idle triggers are cleared first so that a pending one does not compete
                    // with the line-up pose.
                    a->ResetTrigger(anim::kIdle);
                    a->ResetTrigger(anim::kGoalkeeperIdle);
                    a->SetTrigger(*kLineUp[p % 3]);
                }
            }
        }
    } else if (poseID == 1) {
        SetCamera(camera_mode::kTeamPhoto);
        for (std::size_t p = 0; p < 11 && p < mc.HomeTeamPlayers.size(); ++p) {
            place(mc.HomeTeamPlayers[p], node(mc.FotoTransform, p), true);
            const std::string& trigger = p <= 5   ? anim::kPerfilado
                                         : p == 6 ? anim::kAbaixadoDireita
                                         : p <= 9 ? anim::kAbaixadoCentro
                                                  : anim::kAbaixadoEsquerda;
            if (platform::Animator* a = ModelOf(mc.HomeTeamPlayers[p])) a->SetTrigger(trigger);
        }
    } else if (poseID == 2) {
        SetCamera(camera_mode::kTrophyPose);
        // Only players 5 to 10 take part, on the same markers as the photo. They are not turned,
        // so each model keeps the rotation it had.
        for (std::size_t p = 5; p < 11 && p < mc.HomeTeamPlayers.size(); ++p) {
            place(mc.HomeTeamPlayers[p], node(mc.FotoTransform, p), false);
            if (platform::Animator* a = ModelOf(mc.HomeTeamPlayers[p]))
                a->SetTrigger(anim::kLevantarTaca);
        }
    }
}

}  // namespace football
