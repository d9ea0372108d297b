#pragma once
// The scene objects of one footballer: his own object (volume on layer 8 or 9), his formation
// nodes, the four highlight effects under him and his pass-lane blocker.

#include <array>

#include "scenes/PlacedVolume.h"

namespace platform {
class SceneObject;
}

namespace football {

struct FootballerNodes {
    platform::SceneObject* footballer = nullptr;
    PlacedVolume volume;  // on the footballer's own object
    platform::SceneObject* InitialPosition = nullptr;
    platform::SceneObject* AttackPosition = nullptr;
    platform::SceneObject* DefensePosition = nullptr;
    // 0 selection marker, 1 shot pending, 2 sprint-dribble or pressure, 3 pass pending.
    std::array<platform::SceneObject*, 4> ParticleHighlightObjects{};
    PlacedVolume passBlocker;
    float GoToAttackSpeed = 1.0f;
    float GoToDefenseSpeed = 1.0f;
    float PlayerSpeed = 4.0f;
    bool IsGoalkeeper = false;
};

}  // namespace football
