#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/core/Log.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::uint64_t seed) : random_(seed), routines_(time_), previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    UnloadScene();
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "No engine: create a platform::Engine before touching scenes or time");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    for (auto& e : sceneRegistry_)
        if (e.index == index) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    sceneRegistry_.push_back(SceneEntry{index, std::move(name), std::move(builder)});
}

void Engine::LoadScene(int index) {
    if (inFrame_)
        pendingScene_ = index;
    else
        DoLoadScene(index);
}

void Engine::RemoveSubsystem(Subsystem* s) {
    subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), s), subsystems_.end());
}

void Engine::PostToMainThread(std::function<void()> fn) {
    mainThreadQueue_.push_back(std::move(fn));
}

void Engine::OpenURL(const std::string& url) {
    if (urlOpener_)
        urlOpener_(url);
    else
        DebugLog("open url: " + url);
}

// --- Lifecycle dispatch: every step of every component is called from here. ---

void Engine::ComponentBecameActive(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.creationSeq_ = ++creationSeq_;
        live_.push_back(&c);
        liveSorted_ = false;
        c.Awake();
    }
    if (!c.enabled_ || !c.object_->activeInHierarchy()) return;
    if (!c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void Engine::ComponentBecameInactive(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    routines_.StopAllOf(&c);
}

void Engine::ComponentDestroyed(Component& c) {
    if (c.destroyed_) return;
    ComponentBecameInactive(c);
    if (c.awoken_) c.OnDestroy();
    routines_.StopAllOf(&c);  // OnDestroy may have started one
    c.destroyed_ = true;
}

void Engine::QueueDestroy(SceneObject* o) {
    if (!o || o->pendingDestroy_) return;
    o->Visit(true,
             [](const SceneObject& x) { const_cast<SceneObject&>(x).pendingDestroy_ = true; });
    destroyObjects_.push_back(o);
}

void Engine::QueueDestroy(Component* c) {
    if (c && std::find(destroyComponents_.begin(), destroyComponents_.end(), c) ==
                 destroyComponents_.end())
        destroyComponents_.push_back(c);
}

void Engine::RunPendingStarts() {
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    for (Component* c : batch) {
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_) continue;
        // Deactivated before its first frame: it queues again when it comes back.
        if (!c->IsActiveAndEnabled() || c->object_->pendingDestroy()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    if (!liveSorted_) {
        std::stable_sort(live_.begin(), live_.end(), [](Component* a, Component* b) {
            const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
            if (oa != ob) return oa < ob;
            return a->creationSeq_ < b->creationSeq_;
        });
        liveSorted_ = true;
    }
    // A snapshot: components created during the pass wait for their first-frame step, and
    // destruction happens only at the end of the frame, so every pointer stays valid.
    const std::vector<Component*> snapshot = live_;
    for (Component* c : snapshot) {
        if (!c->started_ || !c->IsActiveAndEnabled() || c->object_->pendingDestroy()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::FlushDestroys() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<SceneObject*> objects;
        objects.swap(destroyObjects_);
        std::vector<Component*> components;
        components.swap(destroyComponents_);

        // Components on objects that are going anyway are handled with their object.
        for (Component* c : components) {
            if (c->object_->pendingDestroy()) continue;
            ComponentDestroyed(*c);
        }
        // Only the top of each doomed subtree is detached; its descendants go with it.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : objects)
            if (!o->parent_ || !o->parent_->pendingDestroy_) tops.push_back(o);
        for (SceneObject* o : tops)
            o->Visit(true, [this](const SceneObject& x) {
                for (auto& c : x.components_) ComponentDestroyed(*c);
            });

        std::unordered_set<const Component*> gone;
        for (Component* c : components)
            if (!c->object_->pendingDestroy()) gone.insert(c);
        for (SceneObject* o : tops)
            o->Visit(true, [&gone](const SceneObject& x) {
                for (auto& c : x.components_) gone.insert(c.get());
            });
        auto isGone = [&gone](Component* c) { return gone.count(c) > 0; };
        live_.erase(std::remove_if(live_.begin(), live_.end(), isGone), live_.end());
        startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), isGone),
                          startQueue_.end());

        for (Component* c : components) {
            if (!gone.count(c)) continue;
            auto& list = c->object_->components_;
            list.erase(
                std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        }
        for (SceneObject* o : tops) o->DetachFromParent();  // frees the subtree
    }
}

void Engine::ActivateTree(SceneObject& root) {
    root.RefreshActive(true);
}

void Engine::UnloadScene() {
    if (!scene_) return;
    for (Subsystem* s : subsystems_) s->SceneUnloading(*scene_);
    for (Component* c : std::vector<Component*>(live_)) ComponentDestroyed(*c);
    routines_.StopAll();
    live_.clear();
    startQueue_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    scene_.reset();
}

void Engine::DoLoadScene(int index) {
    auto it = std::find_if(sceneRegistry_.begin(), sceneRegistry_.end(),
                           [index](const SceneEntry& e) { return e.index == index; });
    if (it == sceneRegistry_.end()) {
        DebugLog("scene " + std::to_string(index) + " is not registered; load ignored");
        return;
    }
    UnloadScene();
    scene_ = std::make_unique<Scene>(*this, index, it->name);
    it->builder(*scene_);
    scene_->building_ = false;
    // Creation and activation for the whole scene before any first-frame step.
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i) ActivateTree(*scene_->roots_[i]);
    for (Subsystem* s : subsystems_) s->SceneLoaded(*scene_);
}

void Engine::Frame(double realDeltaTime) {
    inFrame_ = true;
    // Time.
    const double real = std::clamp(realDeltaTime, 0.0, Time::kMaxFrameStep);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.scale;
    time_.time += time_.deltaTime;
    time_.realTime += real;
    ++time_.frameCount;

    // First-frame steps.
    RunPendingStarts();

    // Physics steps.
    time_.fixedAccumulator += time_.deltaTime;
    time_.fixedStepsThisFrame = 0;
    while (time_.fixedAccumulator + Time::kEpsilon >= Time::kFixedStep) {
        time_.fixedAccumulator -= Time::kFixedStep;
        ++time_.fixedStepsThisFrame;
        for (Subsystem* s : subsystems_) s->FixedStep(Time::kFixedStep);
    }
    if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;

    // Frame steps (components created by physics events start first).
    RunPendingStarts();
    for (Subsystem* s : subsystems_) s->PreUpdate();
    RunUpdates(false);

    // Routines.
    routines_.ResumeDue();

    // Late steps.
    RunUpdates(true);
    for (Subsystem* s : subsystems_) s->PostUpdate();

    // Main-thread queue; work posted while it runs waits for the next frame.
    std::vector<std::function<void()>> queue;
    queue.swap(mainThreadQueue_);
    for (auto& fn : queue) fn();

    // End of frame.
    FlushDestroys();
    inFrame_ = false;
    if (pendingScene_) {
        const int index = *pendingScene_;
        pendingScene_.reset();
        DoLoadScene(index);
    }
}

}  // namespace platform
