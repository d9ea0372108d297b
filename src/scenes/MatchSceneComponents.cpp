/*
 * Turns the node record of a built match scene into a working match by adding the game components
 * and handing the controller its references. Footballers come before the keepers' side volumes,
 * because each volume looks up its keeper in the controller's squad lists. The on-screen controls
 * are a separate step that needs only the two panels and the GUI manager.
 */
#include "scenes/MatchSceneComponents.h"

#include "match/MatchController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "players/BallObject.h"
#include "players/GoalkeeperSideJump.h"
#include "players/PlayerController.h"
#include "players/RefereeController.h"
#include "players/TraveObject.h"
#include "scenes/MatchControlsUi.h"
#include "scenes/MatchSceneNodes.h"

namespace football {

namespace {

// Copies the formation data from the node record to a new PlayerController. Returns null when the
// record has no footballer object, and the caller then leaves that entry out.
PlayerController* AddFootballer(const FootballerNodes& n) {
    if (!n.footballer) return nullptr;
    auto* p = n.footballer->AddComponent<PlayerController>();
    p->IsGoalkeeper = n.IsGoalkeeper;
    p->InitialPosition = n.InitialPosition;
    p->AttackPosition = n.AttackPosition;
    p->DefensePosition = n.DefensePosition;
    p->GoToAttackSpeed = n.GoToAttackSpeed;
    p->GoToDefenseSpeed = n.GoToDefenseSpeed;
    p->PlayerSpeed = n.PlayerSpeed;
    p->ParticleHighlightObjects.assign(n.ParticleHighlightObjects.begin(),
                                       n.ParticleHighlightObjects.end());
    return p;
}

}  // namespace

MatchController* MatchSceneComponents::Add(platform::Scene& scene, const MatchSceneNodes& nodes) {
    if (nodes.ball.object) nodes.ball.object->AddComponent<BallObject>();
    for (const PlacedVolume& frame : nodes.goalFrames)
        if (frame.object) frame.object->AddComponent<TraveObject>();
    if (nodes.RefereeParent) nodes.RefereeParent->AddComponent<RefereeController>();
    auto* mc = scene.CreateObject("MatchController")->AddComponent<MatchController>();
    // Skipped entries leave no gap, so later players move up: if entry 0 has no footballer, entry
    // 1 becomes the front of the list. Order matters, since the front player is taken as the
    // keeper below.
    for (const FootballerNodes& n : nodes.home)
        if (PlayerController* p = AddFootballer(n)) mc->HomeTeamPlayers.push_back(p);
    for (const FootballerNodes& n : nodes.away)
        if (PlayerController* p = AddFootballer(n)) mc->AwayTeamPlayers.push_back(p);
    mc->BallTransform = nodes.ball.object;
    mc->HomeBanchTransform = nodes.HomeBanchTransform;
    mc->AwayBanchTransform = nodes.AwayBanchTransform;
    mc->ExitTransform = nodes.ExitTransform;
    mc->HomeGoalTransform = nodes.HomeGoalTransform;
    mc->AwayGoalTransform = nodes.AwayGoalTransform;
    mc->CornerTransform.assign(nodes.CornerTransform.begin(), nodes.CornerTransform.end());
    mc->GoalkickTransform.assign(nodes.GoalkickTransform.begin(), nodes.GoalkickTransform.end());
    mc->CelebrationTransform.assign(nodes.CelebrationTransform.begin(),
                                    nodes.CelebrationTransform.end());
    mc->PerfiladosTransform.assign(nodes.PerfiladosTransform.begin(),
                                   nodes.PerfiladosTransform.end());
    mc->FotoTransform.assign(nodes.FotoTransform.begin(), nodes.FotoTransform.end());
    mc->PenaltyShootTransform = nodes.PenaltyShootTransform;
    mc->CelebrationScenaryObject = nodes.CelebrationScenaryObject;
    // The side volumes serve the keeper of their goal. His character model is cloned later by the
    // match intro, so GoalkeeperAnimator stays empty and the dive fires on whatever model he has.
    for (const PlacedSideJump& v : nodes.keeperVolumes) {
        if (!v.object) continue;
        auto* jump = v.object->AddComponent<GoalkeeperSideJump>();
        jump->isRightJump = v.spec.isRightJump;
        jump->isAddForce = v.spec.isAddForce;
        const auto& squad = v.spec.homeGoal ? mc->HomeTeamPlayers : mc->AwayTeamPlayers;
        // Relies on the keeper being first in his squad's nodes; IsGoalkeeper is not checked. An
        // empty squad gives null.
        jump->GoalkeeperController = squad.empty() ? nullptr : squad.front();
    }
    return mc;
}

// Old children are switched off, not destroyed, and this must happen before Build. The other way
// round, the new controls would be children too and would be hidden with the rest. A null panel is
// skipped here and in Build.
void MatchSceneComponents::AddControls(platform::SceneObject* controlsPanel,
                                       platform::SceneObject* pausePanel, GUIManager& gui) {
    for (platform::SceneObject* panel : {controlsPanel, pausePanel})
        if (panel)
            for (const auto& child : panel->children()) child->SetActive(false);
    MatchControlsUi::Build(controlsPanel, pausePanel, gui);
}

}  // namespace football
