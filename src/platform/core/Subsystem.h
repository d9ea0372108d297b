#pragma once
// An engine module with a place in the frame (physics, audio, tweens, UI, services...).
// Subsystems are called in the order they were added to the engine.

namespace platform {

class Scene;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Once per physics step of Time::kFixedStep game seconds (none while the time scale is 0).
    virtual void FixedStep(double /*dt*/) {}
    // Before the components' frame steps.
    virtual void PreUpdate() {}
    // After LateUpdate: tweens, sound bookkeeping, UI animation.
    virtual void PostUpdate() {}
    // A scene is about to be discarded (its objects still exist).
    virtual void SceneUnloading(Scene& /*scene*/) {}
    // A new scene has been built, created and activated.
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

}  // namespace platform
