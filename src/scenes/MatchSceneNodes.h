#pragma once
// Everything the match scene builder made, for the code that adds the components and fills
// their editor fields (`MatchController`, `PlayerController`, `GameController`, `SmoothFollow`).

#include <array>
#include <vector>

#include "scenes/FootballerNodes.h"
#include "scenes/PlacedVolume.h"
#include "scenes/SideJumpVolumeDesc.h"

namespace platform {
class SceneObject;
}

namespace football {

struct PlacedSideJump {
    platform::SceneObject* object = nullptr;
    SideJumpVolumeDesc spec;
};

struct MatchSceneNodes {
    platform::SceneObject* root = nullptr;

    // Pitch
    PlacedVolume ground;
    PlacedVolume ball;  // BallTransform: rigid body, collider and `BallObject` go here
    std::vector<PlacedVolume> outOfPlay;   // layers 10 to 14
    std::vector<PlacedVolume> goalFrames;  // `TraveObject` goes on each
    std::vector<PlacedVolume> goalNets;
    std::vector<PlacedSideJump> keeperVolumes;  // `GoalkeeperSideJump` goes on each

    // Markers
    std::array<platform::SceneObject*, 4> CornerTransform{};
    std::array<platform::SceneObject*, 4> GoalkickTransform{};
    std::vector<platform::SceneObject*> HomeGoalTransform;
    std::vector<platform::SceneObject*> AwayGoalTransform;
    platform::SceneObject* PenaltyShootTransform = nullptr;
    platform::SceneObject* HomeBanchTransform = nullptr;
    platform::SceneObject* AwayBanchTransform = nullptr;
    platform::SceneObject* ExitTransform = nullptr;
    platform::SceneObject* RefereeParent = nullptr;  // inactive until the line-up ends

    // Squads (inactive until the intro has dressed them)
    std::array<FootballerNodes, 11> home;
    std::array<FootballerNodes, 11> away;

    // Poses
    std::array<platform::SceneObject*, 12> CelebrationTransform{};
    std::array<platform::SceneObject*, 22> PerfiladosTransform{};
    std::array<platform::SceneObject*, 11> FotoTransform{};
    platform::SceneObject* CelebrationScenaryObject = nullptr;  // inactive
    std::array<platform::SceneObject*, 3> RefereePerfilados{};  // share one parent
    std::vector<platform::SceneObject*> CharactersUIHomeParent;
    std::vector<platform::SceneObject*> CharactersUIAwayParent;

    // Camera rig
    platform::SceneObject* camera = nullptr;  // SmoothFollow goes here
    std::vector<platform::SceneObject*> cameraTransforms;
};

}  // namespace football
