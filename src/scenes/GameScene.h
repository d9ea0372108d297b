#pragma once
// Scene 1: the game scene with the menus, the tournament screens and the match.

#include <memory>

namespace platform {
class Scene;
}

namespace football {

class GameController;
struct TeamDatabase;

inline constexpr int kGameSceneIndex = 1;

// Builds the game scene for the database (its size sets the mode); returns its controller.
GameController& BuildGameScene(platform::Scene& scene, const TeamDatabase& database);

}  // namespace football
