#pragma once
// The referee: builds his figure once from the referee template with a random skin and eyes,
// keeps him between 7 and 15 units from his goal point (two thirds of the way from the centre
// spot to the ball) while a half is played, and turns him toward the ball.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
}

namespace football {

class GameController;
class MatchController;

class RefereeController : public platform::ComponentOf<RefereeController> {
  public:
    static constexpr int kRefereeTemplate = 6;
    static constexpr float kFigureOffsetBelowNode = 1.0f;
    static constexpr int kSkinMaterials = 7;    // PlayerBodyType0Materials entries drawn from
    static constexpr int kEyeMaterials = 4;     // PlayerEyesMaterials entries drawn from
    static constexpr float kTurnRate = 360.0f;  // degrees per second
    static constexpr float kGoalPointFraction = 2.0f / 3.0f;
    static constexpr float kNearestDistance = 7.0f;
    static constexpr float kFarthestDistance = 15.0f;
    static constexpr float kRunSpeed = 8.0f;  // units per second on the ground plane
    // Once he runs he goes on into the band, to these distances, before he stands again: stopped
    // right at its edge he would start and stop with every small move of the ball. Following
    // play he comes well inside it (at 11 he still ran off again about once a second in busy
    // matches); backing off he stops at 10.
    static constexpr float kSettleNearDistance = 10.0f;
    static constexpr float kSettleFarDistance = 9.0f;

    void OnEnable() override;
    void Update() override;
    // Back to the position of his latest activation, facing toward the ball by one turn step.
    void ResetPosition();
    void RemapReferences(const platform::CloneMap& map) override;

    // Where the referee wants to be: two thirds of the ball's position.
    static platform::Vec3 GoalPoint(platform::Vec3 ball) { return ball * kGoalPointFraction; }
    // The ground-plane step direction for a referee at `referee`: toward the goal point when
    // farther than 15, away when nearer than 7, zero in between.
    static platform::Vec3 RunDirection(platform::Vec3 referee, platform::Vec3 ball);
    // The next motion, +1 toward the goal point, -1 away from it, 0 standing, from the current
    // one and the distance to the goal point.
    static int NextMotion(int motion, float distance);

  private:
    void BuildFigure();
    void TurnTowardBall(float maxDegrees);
    void SetTrigger(const std::string& trigger);

    platform::Vec3 initialPosition{0.0f};
    GameController* gameController = nullptr;
    MatchController* matchController = nullptr;
    bool characterGenerated = false;
    platform::Animator* refereeAnimator = nullptr;
    int motion_ = 0;
};

}  // namespace football
