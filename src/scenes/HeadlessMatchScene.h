#pragma once
// A compact match scene for headless runs, tests and benchmarks: both squads of eleven in a
// 4-4-2 with their formation nodes and stand-in character models, the ball, the out-of-play
// volumes (layers 10 to 14), the goal frames, the goal target, corner and goal-kick nodes, the
// bench and exit nodes, the keepers' side volumes, the referee, and the MatchController wired to
// all of them. It has no game controller, panels or ads: the match's links to those do nothing
// here.

#include "platform/core/Scene.h"

namespace football {

class MatchController;

class HeadlessMatchScene {
  public:
    static constexpr float kGoalLineX = 55.0f;
    static constexpr float kTouchLineZ = 41.0f;

    // Builds the scene into s; pass as the builder of Engine::RegisterScene.
    static void Build(platform::Scene& s);
};

}  // namespace football
