#pragma once
// Puts the match's components on the game scene that the layout builder made: the
// MatchController with every node it references, a PlayerController on each of the 22
// footballers with its formation nodes and highlight effects, the BallObject, a TraveObject on
// each goal frame, the RefereeController, a GoalkeeperSideJump on each of the keepers' side
// volumes, and the match controls into panels 17 and 29.

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class GUIManager;
class MatchController;
struct MatchSceneNodes;

class MatchSceneComponents {
  public:
    static MatchController* Add(platform::Scene& scene, const MatchSceneNodes& nodes);
    // Fills the two panels with the controls and hides what the panels held before.
    static void AddControls(platform::SceneObject* controlsPanel, platform::SceneObject* pausePanel,
                            GUIManager& gui);
};

}  // namespace football
