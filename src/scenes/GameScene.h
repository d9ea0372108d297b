#pragma once
// Scene 1: the game scene with the menus, the tournament screens and the match.

#include <memory>

namespace platform {
class Scene;
}

namespace football {

struct TeamDatabase;

inline constexpr int kGameSceneIndex = 1;

void BuildGameScene(platform::Scene& scene, const TeamDatabase& database);

}  // namespace football
