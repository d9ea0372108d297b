/*
 * Turns the pitch's volume and marker tables into scene objects and records them in
 * MatchSceneNodes, from which BuildMatchViewArt, for one, takes the ball. BuildPitch makes the
 * colliders and BuildMarkers the bare position nodes; neither reads what the other stored. Both
 * append to vectors in nodes without clearing them, so a second run on the same nodes would leave
 * duplicates.
 */
#include "platform/core/SceneObject.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/PitchMarkers.h"
#include "scenes/PitchVolumes.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneNames.h"

namespace football {

using platform::SceneObject;

void MatchSceneBuilder::BuildPitch(SceneObject& parent, MatchSceneNodes& nodes) {
    SceneObject* pitch = Node(parent, names::kPitch, {0.0f, 0.0f, 0.0f});
    nodes.ground = Volume(*pitch, PitchVolumes::Ground());

    SceneObject* out = Node(*pitch, names::kOutOfPlayVolumes, {0.0f, 0.0f, 0.0f});
    // Table order becomes list order: both touch lines, then for the home end and after it the
    // away end the goal, its two side pieces and the piece above the bar, ten in all.
    for (const VolumeDesc& v : PitchVolumes::OutOfPlay())
        nodes.outOfPlay.push_back(Volume(*out, v));
    SceneObject* frames = Node(*pitch, names::kGoalFrames, {0.0f, 0.0f, 0.0f});
    for (const VolumeDesc& v : PitchVolumes::GoalFrames())
        nodes.goalFrames.push_back(Volume(*frames, v));
    SceneObject* nets = Node(*pitch, names::kGoalNets, {0.0f, 0.0f, 0.0f});
    for (const VolumeDesc& v : PitchVolumes::GoalNets()) nodes.goalNets.push_back(Volume(*nets, v));
    SceneObject* keeper = Node(*pitch, names::kKeeperVolumes, {0.0f, 0.0f, 0.0f});
    // The whole descriptor is kept beside the object, so homeGoal, isRightJump and isAddForce stay
    // with the collider they describe.
    for (const SideJumpVolumeDesc& s : PitchVolumes::GoalkeeperSideJumps())
        nodes.keeperVolumes.push_back({Volume(*keeper, s.volume).object, s});

    nodes.ball = Volume(parent, PitchVolumes::Ball());
}

void MatchSceneBuilder::BuildMarkers(SceneObject& parent, MatchSceneNodes& nodes) {
    SceneObject* markers = Node(parent, names::kMarkers, {0.0f, 0.0f, 0.0f});
    SceneObject* corners = Node(*markers, names::kCorners, {0.0f, 0.0f, 0.0f});
    SceneObject* kicks = Node(*markers, names::kGoalKicks, {0.0f, 0.0f, 0.0f});
    const auto cornerSpots = PitchMarkers::CornerSpots();
    const auto kickSpots = PitchMarkers::GoalKickSpots();
    for (int i = 0; i < 4; ++i) {
        nodes.CornerTransform[i] = Node(*corners, "Corner " + std::to_string(i), cornerSpots[i]);
        nodes.GoalkickTransform[i] = Node(*kicks, "Goal Kick " + std::to_string(i), kickSpots[i]);
    }
    for (bool home : {true, false}) {
        SceneObject* targets =
            Node(*markers, home ? names::kHomeGoalTargets : names::kAwayGoalTargets,
                 {pitch::GoalLineX(home), 0.0f, 0.0f});
        // The index must match goal_target: 0 is the reference on the line, 1 to 8 lie 0.4 behind
        // it. The points already include the line's x, so they are not offsets from targets.
        auto& list = home ? nodes.HomeGoalTransform : nodes.AwayGoalTransform;
        const auto points = PitchMarkers::GoalTargets(home);
        for (std::size_t i = 0; i < points.size(); ++i)
            list.push_back(Node(*targets, "Target " + std::to_string(i), points[i]));
    }
    nodes.PenaltyShootTransform =
        Node(*markers, names::kPenaltyShootSpot, PitchMarkers::PenaltyShootSpot());
    nodes.HomeBanchTransform = Node(*markers, names::kHomeBench, PitchMarkers::Bench(true));
    nodes.AwayBanchTransform = Node(*markers, names::kAwayBench, PitchMarkers::Bench(false));
    nodes.ExitTransform = Node(*markers, names::kExit, PitchMarkers::Exit());
    nodes.RefereeParent = Node(parent, names::kReferee, PitchMarkers::RefereeStart());
    // The referee hangs on parent, not on markers, so switching him off leaves the marker nodes
    // alone.
    nodes.RefereeParent->SetActive(false);
}

}  // namespace football
