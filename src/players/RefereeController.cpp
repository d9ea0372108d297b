/*
 * Each frame of a running half turns the figure toward the ball, then moves the node along the
 * ground if its distance from the goal point calls for it. The node carries the position and keeps
 * its rotation, while the child figure carries the turning and the animation. Without a figure the
 * node still moves, since the turning and trigger helpers simply return. The choice to run, back
 * off or stand is kept in motion_ from one frame to the next.
 */
#include "players/RefereeController.h"

#include <vector>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

void RefereeController::OnEnable() {
    gameController = GameController::instance;
    matchController = MatchController::instance;
    initialPosition = object()->position();
    if (!characterGenerated) BuildFigure();
}

// After cloning, the pointer has to lead to the clone's own animator, or the copy would turn and
// animate the figure of the source.
void RefereeController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(refereeAnimator);
}

void RefereeController::BuildFigure() {
    // Set before the checks, so an attempt that fails for want of a game controller or template is
    // not repeated at the next activation.
    characterGenerated = true;
    if (!gameController) return;
    const auto& templates = gameController->CharacterTemplates;
    if (kRefereeTemplate >= static_cast<int>(templates.size()) || !templates[kRefereeTemplate]) {
        platform::DebugLog("RefereeController: no referee template (character template " +
                           std::to_string(kRefereeTemplate) + "); the referee has no figure");
        return;
    }
    SceneObject* figure = object()->scene()->Instantiate(*templates[kRefereeTemplate], object());
    figure->SetLocalPosition(Vec3(0.0f, -kFigureOffsetBelowNode, 0.0f));
    figure->SetLocalScale(Vec3(1.0f));
    refereeAnimator = figure->GetComponentInChildren<platform::Animator>(true);
    // Has to follow the lookup above, as a trigger set while refereeAnimator is null is dropped.
    SetTrigger(anim::kIdle);

    // Skin and eyes drawn anew for every body mesh of the figure; a short material list on the
    // game controller skips the slot but still draws, so the sequence of draws never depends on
    // the scene's art.
    const auto& skins = gameController->PlayerBodyType0Materials;
    const auto& eyes = gameController->PlayerEyesMaterials;
    figure->Visit(true, [&](const SceneObject& node) {
        if (node.layer() != layers::kBody) return;
        auto* renderer = node.GetComponent<platform::MeshRenderer>();
        if (!renderer) return;
        const int r1 = platform::Rng().Range(0, kSkinMaterials);
        const int r2 = platform::Rng().Range(0, kEyeMaterials);
        std::vector<MaterialPtr> materials = renderer->materials();
        // Slot 0 takes the skin and slot 1 the eyes, so both must exist; further slots keep what
        // the mesh had.
        if (materials.size() < 2) materials.resize(2);
        if (r1 < static_cast<int>(skins.size()) && skins[r1])
            materials[0] = skins[r1];
        else
            platform::DebugLog("RefereeController: no skin material " + std::to_string(r1));
        if (r2 < static_cast<int>(eyes.size()) && eyes[r2])
            materials[1] = eyes[r2];
        else
            platform::DebugLog("RefereeController: no eye material " + std::to_string(r2));
        renderer->SetMaterials(std::move(materials));
    });
}

// Keeps no state: it decides as if he were standing, so just the limits 7 and 15 count. With the
// ball at z 30 the goal point is at z 20, and a referee at the origin gets (0, 0, 1).
Vec3 RefereeController::RunDirection(Vec3 referee, Vec3 ball) {
    const Vec3 d = GoalPoint(ball) - referee;
    const int sign = NextMotion(0, platform::Length(d));
    // Along the ground at full running speed, whatever the heights of ball and referee.
    return platform::Normalized(Vec3(d.x, 0.0f, d.z)) * static_cast<float>(sign);
}

// A motion ends at a different distance from the one that starts it. From standing, 16 gives 1; he
// keeps running at 12, stops at 9, and at 8 stays standing. A run does not flip straight into
// backing off: 1 at distance 5 gives 0, and the next call gives -1.
int RefereeController::NextMotion(int motion, float distance) {
    if (motion > 0) return distance > kSettleFarDistance ? 1 : 0;
    if (motion < 0) return distance < kSettleNearDistance ? -1 : 0;
    if (distance > kFarthestDistance) return 1;
    if (distance < kNearestDistance) return -1;
    return 0;
}

void RefereeController::Update() {
    if (!matchController || !matchController->PlayingMatch) return;
    const float dt = platform::GameTime().DeltaTime();
    TurnTowardBall(kTurnRate * dt);
    SceneObject* node = object();
    const Vec3 d = GoalPoint(matchController->BallPosition()) - node->position();
    // The distance includes height, so a high ball can start a run although the step itself is
    // flat.
    motion_ = NextMotion(motion_, platform::Length(d));
    const Vec3 m = platform::Normalized(Vec3(d.x, 0.0f, d.z)) * static_cast<float>(motion_);
    if (m == Vec3(0.0f)) {
        SetTrigger(anim::kIdle);
        return;
    }
    // Along the node's own axes; the node itself is never turned, only the figure.
    node->SetPosition(node->position() + node->rotation() * (m * kRunSpeed * dt));
    SetTrigger(anim::kRun);
}

void RefereeController::ResetPosition() {
    // Otherwise a run in progress would go on from the initial place, even at a distance of 12,
    // where a standing referee stays put.
    motion_ = 0;
    // A run trigger still pending could otherwise set him running again after the reset.
    if (refereeAnimator) refereeAnimator->ResetTrigger(anim::kRun);
    SetTrigger(anim::kIdle);
    // Moved before the turn, which measures the ball's direction from the node's position.
    object()->SetPosition(initialPosition);
    TurnTowardBall(kTurnRate * platform::GameTime().DeltaTime());
}

void RefereeController::TurnTowardBall(float maxDegrees) {
    if (!refereeAnimator || !matchController) return;
    SceneObject* model = refereeAnimator->object();
    Vec3 toBall = matchController->BallPosition() - object()->position();
    toBall.y = 0.0f;  // the figure stays upright when the ball is in the air
    // With the ball straight above or below there is no direction to face, so the figure keeps its
    // rotation.
    if (toBall == Vec3(0.0f)) return;
    model->SetRotation(
        platform::RotateTowards(model->rotation(), platform::LookRotation(toBall), maxDegrees));
}

void RefereeController::SetTrigger(const std::string& trigger) {
    if (refereeAnimator) refereeAnimator->SetTrigger(trigger);
}

}  // namespace football
