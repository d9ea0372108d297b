#pragma once
// Components: the game's behaviour, attached to scene objects. The engine calls their steps from
// one place (Engine), in this order for a component:
//   Awake      creation step, once, the first time its object is active in the hierarchy
//   OnEnable   activation step, each time it becomes active in the hierarchy (right after Awake)
//   Start      first-frame step, once, before its first Update
//   Update     frame step, every frame while active
//   LateUpdate after every Update and routine of the frame (cameras)
//   OnDisable  deactivation step; the component's routines end with it
//   OnDestroy  once, when the object is destroyed or its scene unloaded
// and the physics events after each physics step.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Engine;
class CloneMap;
class Collider;
struct Collision;

using RoutineId = std::uint64_t;

class Component {
  public:
    Component() = default;
    // Copying (used by cloning) copies the editor-set fields and the routine names, never the
    // runtime state: the copy is a fresh component that has not been created yet.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject* object() const { return object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Lifecycle steps, overridden by the game.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty steps tell the engine that this kind has no such step, so it stops calling it.
    virtual void Update() { lacksStep_[0] = true; }
    virtual void LateUpdate() { lacksStep_[1] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics events (dispatched by the physics layer after each physics step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Components of one kind share an execution order; lower runs first, ties in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Cloning. CloneComponent makes the copy; RemapReferences points the copy's references to
    // objects and components of the cloned tree at their copies.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // --- Timed routines ---
    // Starts a routine owned by this component: its first segment runs at once. A routine on an
    // inactive component is refused with a log line. Returns 0 when refused or already finished.
    RoutineId StartRoutine(Routine routine);
    // Starts the routine registered under name; stopping that name later ends it.
    RoutineId StartRoutine(std::string_view name);
    // Ends every routine of this component started with this name; routines started directly
    // are not affected.
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

  protected:
    // Registers a member routine under a name, normally in the constructor:
    //   RegisterRoutine<GameController>("TimerRun", &GameController::TimerRun);
    template <class T>
    void RegisterRoutine(const std::string& name, Routine (T::*fn)()) {
        RegisterRoutineFactory(name, [fn](Component& c) { return (static_cast<T&>(c).*fn)(); });
    }

  private:
    void RegisterRoutineFactory(const std::string& name, std::function<Routine(Component&)> make);
    // Looked up by the name as the caller has it (routine names are mostly literals), without
    // making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };
    struct RoutineFactory {
        std::function<Routine(Component&)> make;
        const std::string* name = nullptr;  // interned by the scheduler
    };

    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool lacksStep_[2] = {false, false};  // Update, LateUpdate found to be the empty ones
    bool inSteps_[2] = {false, false};    // listed in the engine's frame-step lists
    int executionOrder_ = 0;              // ExecutionOrder(), taken at creation
    std::uint64_t creationSeq_ = 0;
    std::unordered_map<std::string, RoutineFactory, NameHash, std::equal_to<>> routineFactories_;
};

// CRTP helper: gives a component its CloneComponent by copy construction.
//   class BallObject : public ComponentOf<BallObject> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
