/*
 * Switches a component on and off and lets it start and stop routines. Starts check the
 * component's state, then go to the engine's scheduler with this component as owner, which is also
 * how stopping by name or stopping all finds them. Starting by name needs a factory registered
 * beforehand.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The copy takes the flag and the factories, not the object it hangs on or a running routine.
Component::Component(const Component& other)
    : enabled_(other.enabled_), routineFactories_(other.routineFactories_) {}

Component::~Component() = default;

Engine& Component::engine() const {
    return Engine::Current();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no hook runs from here.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (enabled)
        Engine::Current().ComponentBecameActive(*this);
    else if (enabledCalled_) {
        // Disabling a component keeps its routines running; deactivating its object does not.
        enabledCalled_ = false;
        // The flag is cleared first, so OnDisable runs once for each time enabledCalled_ was set.
        Engine::Current().LeaveFrameSteps(*this);
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}

void Component::RegisterRoutineFactory(const std::string& name,
                                       std::function<Routine(Component&)> make) {
    // An empty name is never stopped by name, as a routine started directly.
    routineFactories_[name] = RoutineFactory{
        std::move(make), name.empty() ? nullptr : RoutineScheduler::InternName(name)};
}

// A result of 0 means refused, and StopRoutine ignores that id, so a caller may pass the result
// back unchecked.
RoutineId Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        DebugLog("routine refused: object \"" + (object_ ? object_->name() : std::string("?")) +
                 "\" is not active");
        return 0;
    }
    return Engine::Current().routines().Start(std::move(routine), this, nullptr);
}

RoutineId Component::StartRoutine(std::string_view name) {
    auto it = routineFactories_.find(name);
    if (it == routineFactories_.end()) {
        DebugLog("routine \"" + std::string(name) + "\" is not registered on \"" +
                 (object_ ? object_->name() : std::string("?")) + "\"");
        return 0;
    }
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        DebugLog("routine \"" + std::string(name) + "\" refused: object \"" +
                 (object_ ? object_->name() : std::string("?")) + "\" is not active");
        return 0;
    }
    // The factory runs on each start and is given this component, so a copied factory builds
    // routines for the copy, not for the original.
    return Engine::Current().routines().Start(it->second.make(*this), this, it->second.name);
}

void Component::StopRoutine(std::string_view name) {
    Engine::Current().routines().StopByName(this, name);
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0) Engine::Current().routines().Stop(id);
}

void Component::StopAllRoutines() {
    Engine::Current().routines().StopAllOf(this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return Engine::Current().routines().IsRunning(this, name);
}

}  // namespace platform
