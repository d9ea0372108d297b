#pragma once
// The animation controller component of a character model. Its frame step runs the state
// machine of layer 0 in game time; poses are sampled only by ApplyPose, which the renderer calls
// before drawing (headless runs never pay for poses).
//
// Triggers stay set until a transition consumes them or they are reset. Each frame step, in this
// order: the first transition (in the controller's order) whose trigger is set and which applies
// from the current state consumes its trigger and starts a cross-fade to its state; a set
// trigger whose transition leads to the state already playing is consumed without restarting
// it. Then time advances by deltaTime × the state's speed, and a non-looping state whose length
// has played goes to its exit state. The clip reported is the one of the state being entered,
// from the frame its transition starts.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

class Animator : public ComponentOf<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }
    // A copy shares the controller and starts fresh in its default state.
    Animator(const Animator& other);
    ~Animator() override;

    // Replaces the controller and enters its default state; clears the triggers.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;

    // Layer 0: the clip playing (empty without a controller) and its state.
    const std::string& CurrentClipName() const;
    bool IsPlaying(const std::string& clipName) const { return CurrentClipName() == clipName; }
    const std::string& CurrentStateName() const;
    // Seconds the current state has played, at its speed.
    double stateTime() const { return time_; }
    bool InTransition() const { return previous_ >= 0; }

    // Enters a state at once (no trigger), with a cross-fade.
    void Play(const std::string& stateName, float fade = 0.0f);

    // Advances the state machine by dt game seconds; Update calls it with the frame time.
    void Advance(double dt);
    void Update() override;
    // After the frame's Update steps.
    int ExecutionOrder() const override { return 100; }

    // Writes the sampled pose into the bone nodes (children of this object found by name).
    void ApplyPose();
    // ApplyPose for every enabled animator.
    static void ApplyAllPoses();
    // ApplyPose for every enabled animator of scene's live tree, from the list the animators
    // keep of themselves while enabled; the renderer calls it once per drawn frame.
    static void ApplyPoses(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct BoneNode {
        std::string name;
        SceneObject* node = nullptr;
        Quat bindRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 bindPosition{0.0f};
    };
    void Enter(int state, float fade);
    BoneNode* Bone(const std::string& name);

    // The controller's triggers by index (first-use order): the footballers set and reset
    // triggers many times a frame, so a set trigger is a flag, not a string in a set.
    int TriggerIndex(const std::string& trigger) const;
    // The last two indices TriggerIndex found: a footballer resets one trigger and sets another
    // every frame, and the list is searched by name.
    mutable int recentTriggers_[2] = {-1, -1};

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::string> triggerNames_;
    std::vector<int> transitionTrigger_;  // each transition's trigger index
    // By state: the transitions that apply from it, in the controller's order.
    std::vector<std::vector<int>> transitionsFrom_;
    std::vector<char> triggerSet_;  // by trigger index
    int setTriggers_ = 0;           // how many are set
    int state_ = -1;
    double time_ = 0.0;
    int previous_ = -1;  // state faded out of, -1 when no fade runs
    double previousTime_ = 0.0;
    double fade_ = 0.0, fadeElapsed_ = 0.0;
    std::vector<BoneNode> bones_;             // found on the first ApplyPose
    std::unordered_set<std::string> warned_;  // missing triggers and clips already logged
};

}  // namespace platform
