#pragma once
// The engine core: scenes by index, the lifecycle dispatcher, time, the routine scheduler, the
// seeded random generator, raw input and the app services. One frame, in this order:
//   1. time advances (real frame time clamped to a third of a second, scaled by the time scale)
//   2. pending first-frame steps (Start)
//   3. physics steps of 0.02 s game time while the accumulator allows, each followed by the
//      subsystems' FixedStep (the physics layer dispatches its events there)
//   4. subsystems' PreUpdate, then every component's Update
//   5. routines whose wait is over, in start order
//   6. every component's LateUpdate, then subsystems' PostUpdate
//   7. the main-thread queue (service completions)
//   8. deferred destruction, then a requested scene load
// Drawing is the backend's business, after the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
  public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; components and the platform layer reach it through this.
    static Engine& Current();
    static bool HasCurrent();

    // --- Scenes ---
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    // Loads a scene at the end of the current frame (at once when no frame is running).
    void LoadScene(int index);
    Scene* scene() const { return scene_.get(); }
    std::optional<int> pendingScene() const { return pendingScene_; }

    // --- The frame ---
    void Frame(double realDeltaTime);
    bool InFrame() const { return inFrame_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }

    void AddSubsystem(Subsystem* s) { subsystems_.push_back(s); }
    void RemoveSubsystem(Subsystem* s);

    // Work for the main thread, run once per frame (step 7). Services complete through it.
    void PostToMainThread(std::function<void()> fn);

    // --- App services ---
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Opens a web address: the backend hands it to the desktop; headless runs only log it.
    void OpenURL(const std::string& url);
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

    // Counts of live components (for tests and benchmarks).
    std::size_t componentCount() const { return live_.size(); }

  private:
    friend class SceneObject;
    friend class Scene;
    friend class Component;

    // Lifecycle dispatch, called by SceneObject and Scene.
    void ComponentBecameActive(Component& c);
    void ComponentBecameInactive(Component& c);
    void ComponentDestroyed(Component& c);
    void QueueDestroy(SceneObject* o);
    void QueueDestroy(Component* c);

    void RunPendingStarts();
    void RunUpdates(bool late);
    // The frame-step lists hold the active, enabled components whose kind has the step.
    void JoinFrameSteps(Component& c);
    void LeaveFrameSteps(Component& c);
    void LeaveFrameStep(Component& c, int step);
    void FlushDestroys();
    void DoLoadScene(int index);
    void UnloadScene();
    void ActivateTree(SceneObject& root);

    struct SceneEntry {
        int index;
        std::string name;
        SceneBuilder builder;
    };

    Time time_;
    Random random_;
    Input input_;
    RoutineScheduler routines_;
    std::vector<SceneEntry> sceneRegistry_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingScene_;
    std::vector<Subsystem*> subsystems_;

    std::vector<Component*> live_;  // created components, in execution order
    bool liveSorted_ = true;
    // Per step (Update, LateUpdate): execution order, creation order, component; sorted by the
    // first two. The version counts changes, so a pass notices lists changed under it.
    struct StepEntry {
        int order;
        std::uint64_t seq;
        Component* component;
    };
    std::vector<StepEntry> steps_[2];
    std::uint64_t stepsVersion_[2] = {0, 0};
    std::vector<Component*> startQueue_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::function<void()>> mainThreadQueue_;
    std::uint64_t creationSeq_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::function<void(const std::string&)> urlOpener_;
    Engine* previous_ = nullptr;
};

// Shorthands for game code.
inline Time& GameTime() {
    return Engine::Current().time();
}
inline Random& Rng() {
    return Engine::Current().random();
}

}  // namespace platform
