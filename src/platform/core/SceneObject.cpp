/*
 * Keeps the scene tree consistent: who owns a node, whether it is active and where it stands in
 * the world. Changes of activity, parent or components reach the engine only for live nodes, and
 * RefreshActive carries them down the subtree. World matrix, rotation, position and inverse are
 * computed on demand from the parent's and cached; setters write the local pose and drop the
 * caches that depend on it. A node that has a cached value therefore has a parent with the
 * matching cache, which lets invalidation stop early.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// One counter serves all objects, so two component lists never share a stamp. The first stamp
// handed out is 1.
std::uint64_t SceneObject::NextComponentsStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsTemplate() const {
    return templateTree_;
}

// Template nodes never get activeInHierarchy_ set, so their state is worked out by walking up: one
// inactive ancestor makes the node inactive.
bool SceneObject::EffectivelyActive() const {
    if (!templateTree_) return activeInHierarchy_;
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// True when lifecycle steps may run for this object: live tree of a built scene.
static bool IsLive(const SceneObject& o) {
    // A node built on its own has no scene yet and counts as not live, which keeps callers from
    // reaching for scene_->engine().
    return !o.IsTemplate() && o.scene() && !o.scene()->building();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // For a node that is not live only the flag is stored. Under an inactive parent the refresh
    // finds no change and runs no steps.
    if (IsLive(*this)) RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        DebugLog("layer " + std::to_string(layer) + " of \"" + name_ +
                 "\" is outside 0-31; ignored");
        return;
    }
    layer_ = layer;
}

// If this node's state does not change, nothing below it can change either, so the walk stops. A
// node waiting for destruction counts as inactive and cannot be switched on again.
void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !pendingDestroy_;
    if (now == activeInHierarchy_) return;
    // Set before any step runs, so that steps see the new state and the loops below can notice
    // when a step reverses it.
    activeInHierarchy_ = now;
    Engine& engine = scene_->engine();
    // Index loops: a step may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != now) return;  // a step flipped us back; that call did the rest
        Component& c = *components_[i];
        if (now)
            engine.ComponentBecameActive(c);
        else
            engine.ComponentBecameInactive(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        children_[i]->RefreshActive(now);
    }
}

// With 3 children the valid indices are 0 to 2; child(3) is logged and gives null.
SceneObject* SceneObject::child(std::size_t i) const {
    if (i >= children_.size()) {
        DebugLog("child " + std::to_string(i) + " of \"" + name_ + "\" does not exist (" +
                 std::to_string(children_.size()) + " children)");
        return nullptr;
    }
    return children_[i].get();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

SceneObject* SceneObject::CreateChild(std::string name) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = o.get();
    raw->scene_ = scene_;
    raw->parent_ = this;
    raw->templateTree_ = templateTree_;
    raw->layer_ = layer_;
    children_.push_back(std::move(o));
    // The child is already linked with its scene, parent and layer, so steps run from here see a
    // complete node.
    if (IsLive(*raw)) raw->RefreshActive(activeInHierarchy_);
    return raw;
}

// Hands ownership to the caller: dropping the result deletes the subtree. Activity is left as it
// was, so a caller that keeps the node must refresh it after attaching it again, as SetParent
// does.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (!parent_) return scene_->DetachRoot(this);
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    InvalidateWorld();
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // IsDescendantOf also counts the node itself, so this refuses both self-parenting and cycles.
    if (newParent && (newParent->IsDescendantOf(this) || newParent->scene_ != scene_ ||
                      newParent->templateTree_ != templateTree_)) {
        DebugLog("cannot move \"" + name_ + "\" under \"" + newParent->name_ +
                 "\": it is its own descendant, or in another scene or template");
        return;
    }
    // World pose is copied before detaching, because detaching drops the caches and the old
    // parent's share of the pose.
    const Mat4 world = WorldMatrix();
    const Quat worldRot = rotation();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->AddRoot(std::move(self));
    }
    InvalidateWorld();
    // Only position and rotation are restored; localScale_ stays, so the world scale follows the
    // new parent. A node at world x = 5 put under an unrotated, unscaled parent at x = 2 gets
    // local x = 3.
    if (keepWorld) {
        SetPosition(Vec3(world[3]));
        SetRotation(worldRot);
    }
    // Comes last, so steps triggered by the move see the final parent and pose.
    if (IsLive(*this)) RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* f = c->FindChild(name)) return f;
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position x =
// 5, the local point x = 1 lands at 7.
Mat4 SceneObject::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const Mat4& SceneObject::CachedWorldMatrix() const {
    if (!worldMatrixValid_) {
        worldMatrix_ = parent_ ? parent_->CachedWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldMatrixValid_ = true;
        static std::uint64_t lastStamp = 0;
        // Stamps start at 1, leaving 0 free to mean "not cached" in worldStamp(). Recomputing
        // gives a new stamp even if the matrix comes out equal.
        worldStamp_ = ++lastStamp;
    }
    return worldMatrix_;
}

const Mat4& SceneObject::CachedWorldInverse() const {
    if (!worldInverseValid_) {
        worldInverse_ = glm::inverse(CachedWorldMatrix());
        worldInverseValid_ = true;
    }
    return worldInverse_;
}

Mat4 SceneObject::WorldMatrix() const {
    return CachedWorldMatrix();
}

// Needs a parent; position() answers for roots itself. Using the parent's matrix avoids building
// this node's own, and leaves the parent's cached so that a later move of it reaches this
// position.
Vec3 SceneObject::ComputePosition() const {
    worldPosition_ = Vec3(parent_->CachedWorldMatrix() * Vec4(localPosition_, 1.0f));
    worldPositionValid_ = true;
    return worldPosition_;
}

// Built from rotations alone, without the matrix, so scale has no part in it and moves need not
// drop it.
Quat SceneObject::ComputeRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    worldRotationValid_ = true;
    return worldRotation_;
}

void SceneObject::SetPosition(const Vec3& world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(Vec3(parent_->CachedWorldInverse() * Vec4(world, 1.0f)));
}

void SceneObject::SetRotation(const Quat& world) {
    // Solves world = parent * local for local; normalizing removes rounding drift from the
    // product. A root stores the rotation as given.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

void SceneObject::LookAt(const Vec3& worldTarget) {
    SetRotation(LookRotation(worldTarget - position()));
}

// The owner and the new stamp are set before the engine is told, so steps can already use both. On
// an inactive node the component waits for RefreshActive.
void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    if (IsLive(*this) && activeInHierarchy_) scene_->engine().ComponentBecameActive(*raw);
}

// Ignores null and components of other objects. On a live node the component stays in the list
// while queued; elsewhere it is deleted at once.
void SceneObject::DestroyComponent(Component* component) {
    if (!component || component->object_ != this) return;
    if (IsLive(*this))
        scene_->engine().QueueDestroy(component);
    else {
        auto it = std::find_if(components_.begin(), components_.end(),
                               [component](auto& p) { return p.get() == component; });
        if (it != components_.end()) components_.erase(it);
        ComponentsChanged();
    }
}

// Null means the object lies outside the cloned tree, and Remap then leaves the reference as it
// is.
SceneObject* CloneMap::Find(const SceneObject* from) const {
    auto it = objects_.find(from);
    return it == objects_.end() ? nullptr : it->second;
}

// Keys are Component base addresses, which is why Remap casts to Component before looking up.
Component* CloneMap::Find(const Component* from) const {
    auto it = components_.find(from);
    return it == components_.end() ? nullptr : it->second;
}

}  // namespace platform
