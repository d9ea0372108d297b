#pragma once
// The user interface of the game scene: one canvas holding every panel, label, button, slider,
// image and object that the game names by id, registered in GUIManager's arrays at those ids.
// Panels start closed (inactive); the game opens them through GUIManager.

#include <array>
#include <vector>

#include "vocabulary/UiIds.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class GUIManager;
class GameController;

// What the builder made beyond GUIManager's arrays, for the code that wires the rest.
struct GameSceneUi {
    platform::SceneObject* canvas = nullptr;
    std::array<platform::SceneObject*, uiid::kPanelCount> panels{};
    // Three grids of 32 team buttons (friendly home, friendly away, tournament).
    std::vector<platform::SceneObject*> teamButtons;
};

// Builds the canvas and fills gui's arrays; buttons call into game (which may be wired later).
GameSceneUi BuildGameSceneUi(platform::Scene& scene, GUIManager& gui, GameController& game,
                             bool cupMode);

}  // namespace football
