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
        c.executionOrder_ = c.ExecutionOrder();
        live_.push_back(&c);
        liveSorted_ = false;
        c.Awake();
    }
    if (!c.enabled_ || !c.object_->activeInHierarchy()) return;
    if (!c.enabledCalled_) {
        c.enabledCalled_ = true;
        JoinFrameSteps(c);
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
        LeaveFrameSteps(c);
        c.OnDisable();
    }
    routines_.StopAllOf(&c);
}

namespace {
bool StepBefore(int order, std::uint64_t seq, int otherOrder, std::uint64_t otherSeq) {
    return order != otherOrder ? order < otherOrder : seq < otherSeq;
}
}  // namespace

void Engine::JoinFrameSteps(Component& c) {
    for (int step = 0; step < 2; ++step) {
        if (c.inSteps_[step] || c.lacksStep_[step]) continue;
        auto& list = steps_[step];
        const auto at = std::upper_bound(
            list.begin(), list.end(), c, [](const Component& x, const StepEntry& e) {
                return StepBefore(x.executionOrder_, x.creationSeq_, e.order, e.seq);
            });
        list.insert(at, StepEntry{c.executionOrder_, c.creationSeq_, &c});
        c.inSteps_[step] = true;
        ++stepsVersion_[step];
    }
}

void Engine::LeaveFrameSteps(Component& c) {
    LeaveFrameStep(c, 0);
    LeaveFrameStep(c, 1);
}

void Engine::LeaveFrameStep(Component& c, int step) {
    if (!c.inSteps_[step]) return;
    auto& list = steps_[step];
    const auto at =
        std::lower_bound(list.begin(), list.end(), c, [](const StepEntry& e, const Component& x) {
            return StepBefore(e.order, e.seq, x.executionOrder_, x.creationSeq_);
        });
    if (at != list.end() && at->component == &c) list.erase(at);
    c.inSteps_[step] = false;
    ++stepsVersion_[step];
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
    // Kept in execution order for the unload, which destroys in that order.
    if (!liveSorted_) {
        std::stable_sort(live_.begin(), live_.end(), [](Component* a, Component* b) {
            return StepBefore(a->executionOrder_, a->creationSeq_, b->executionOrder_,
                              b->creationSeq_);
        });
        liveSorted_ = true;
    }
    // The pass walks the list by key, not by index: a step may enable or disable components
    // (the list changes under it), and each component runs at its own place in the order if it
    // is active when its turn comes. Components created during the pass wait for their
    // first-frame step; destruction happens only at the end of the frame, so every pointer
    // stays valid.
    const int step = late ? 1 : 0;
    const auto& list = steps_[step];
    const std::uint64_t createdBefore = creationSeq_;
    std::uint64_t version = stepsVersion_[step];
    std::size_t i = 0;
    bool any = false;
    int lastOrder = 0;
    std::uint64_t lastSeq = 0;
    std::size_t lacking = 0;
    for (;;) {
        if (version != stepsVersion_[step]) {
            version = stepsVersion_[step];
            i = !any ? 0
                     : static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), 0,
                                                                 [&](int, const StepEntry& e) {
                                                                     return StepBefore(
                                                                         lastOrder, lastSeq,
                                                                         e.order, e.seq);
                                                                 }) -
                                                list.begin());
        }
        if (i >= list.size()) break;
        const StepEntry e = list[i++];
        any = true;
        lastOrder = e.order;
        lastSeq = e.seq;
        Component* c = e.component;
        if (e.seq > createdBefore || !c->inSteps_[step]) continue;
        // IsActiveAndEnabled, spelled out: this runs for every listed component twice a frame.
        if (!c->started_ || !c->enabled_ || !c->object_ || !c->object_->activeInHierarchy() ||
            c->destroyed_ || c->object_->pendingDestroy())
            continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
        if (c->lacksStep_[step]) {
            // Out of the list at the end of the pass, all at once: the first frame of a scene
            // finds most of its components lacking a step, and erasing each one then moved the
            // rest of a list of thousands. The pass never comes back to an entry behind it.
            c->inSteps_[step] = false;
            ++lacking;
        }
    }
    if (lacking > 0) {
        auto& mutableList = steps_[step];
        mutableList.erase(
            std::remove_if(mutableList.begin(), mutableList.end(),
                           [step](const StepEntry& x) { return !x.component->inSteps_[step]; }),
            mutableList.end());
        ++stepsVersion_[step];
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
            SceneObject* owner = c->object_;
            auto& list = owner->components_;
            list.erase(
                std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
            owner->ComponentsChanged();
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
    steps_[0].clear();
    steps_[1].clear();
    ++stepsVersion_[0];
    ++stepsVersion_[1];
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
