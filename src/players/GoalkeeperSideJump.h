#pragma once
// A trigger volume beside a goal that serves that goal's keeper. A shot entering it either sends
// the keeper diving toward the far corner (the dive goes to his right when isRightJump), or, with
// isAddForce, is knocked away from the keeper in the volume's direction, wide of the post.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
}

namespace football {

class MatchController;
class PlayerController;

class GoalkeeperSideJump : public platform::ComponentOf<GoalkeeperSideJump> {
  public:
    static constexpr double kCornerDiveSeconds = 0.8;
    static constexpr float kDeflectionSpeed = 10.0f;

    GoalkeeperSideJump();
    GoalkeeperSideJump(const GoalkeeperSideJump& other) = default;

    bool isRightJump = false;
    bool isAddForce = false;
    // The keeper's animation controller, as the scene sets it up. The dive fires on the model the
    // keeper has (StartDive), which is this one once the character model is built.
    platform::Animator* GoalkeeperAnimator = nullptr;
    PlayerController* GoalkeeperController = nullptr;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Routine SideJumpRoutine();

  private:
    // Where the corner dive heads: on the keeper's line, where the ball will cross it.
    platform::Vec3 DivePoint() const;

    MatchController* matchController = nullptr;
};

}  // namespace football
