#pragma once
// Puts the store services and the developer's tool into the game scene: the advertising
// controller (and AdsLoad), the review prompt (Adview with its AndroidReview), and the
// database check tool with its controls in debug panel 10; hands the controllers their links.

#include <array>

#include "vocabulary/UiIds.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class GameController;
class MatchController;

// Names of the scene objects that carry the components, for the developer options.
inline constexpr const char* kDebugControllerObject = "DebugController";

// The pace of interstitials: one on every third break the game offers.
inline constexpr int kInterstitialPace = 3;

void AddServicesAndDebugTool(platform::Scene& scene, GameController& game, MatchController* match,
                             const std::array<platform::SceneObject*, uiid::kPanelCount>& panels);

}  // namespace football
