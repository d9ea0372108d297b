#pragma once
// Scene objects: a node of the scene tree with a name, an active flag, a render layer, a local
// transform, ordered children and components. Objects are owned by their parent (or their scene,
// for roots); destruction is deferred to the end of the frame.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

class SceneObject {
  public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Scene* scene() const { return scene_; }
    bool IsTemplate() const;

    // --- Activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0 to 31; anything else is logged and ignored

    // --- Hierarchy ---
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const;
    // Creates a child at the end of the children, at the local origin.
    SceneObject* CreateChild(std::string name);
    // Moves this object under newParent (null: a root of its scene). World pose is kept when
    // keepWorld is true, else the local pose is kept.
    void SetParent(SceneObject* newParent, bool keepWorld = false);
    // First descendant (depth first) with this name; null when there is none.
    SceneObject* FindChild(const std::string& name) const;
    // True when ancestor is this object or one of its ancestors.
    bool IsDescendantOf(const SceneObject* ancestor) const;

    // --- Transform ---
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // Setting the pose a node already has, bit for bit, keeps its caches (the footballers hold
    // their nodes at the play height every frame, the minimap its dots' scale), so a reader of
    // worldStamp() sees it did not move; poseVersion() still counts the set.
    void SetLocalPosition(const Vec3& p) {
        ++poseVersion_;
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        InvalidatePlacement();
    }
    void SetLocalRotation(const Quat& q) {
        ++poseVersion_;
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        InvalidateWorld();
    }
    void SetLocalScale(const Vec3& s) {
        ++poseVersion_;
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        InvalidateWorld();
    }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    // The cached cases inline: positions and rotations are read many times a frame.
    Vec3 position() const {
        if (!parent_) return localPosition_;
        return worldPositionValid_ ? worldPosition_ : ComputePosition();
    }
    Quat rotation() const { return worldRotationValid_ ? worldRotation_ : ComputeRotation(); }
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void LookAt(const Vec3& worldTarget);
    // Counts sets of this node's local pose, changing or not.
    std::uint64_t poseVersion() const { return poseVersion_; }
    // Names the world matrix as last computed, unique in the run, or 0 while it is not cached:
    // a reader that saw a stamp and sees it again knows nothing at or above the node moved.
    std::uint64_t worldStamp() const { return worldMatrixValid_ ? worldStamp_ : 0; }

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Components of kind T on this object and its descendants, depth first, parents before
    // children, siblings in order. Inactive objects are skipped unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&out](const SceneObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }
    // The first of GetComponentsInChildren's list; the walk stops there, since callers ask for
    // it every frame on deep figures.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !EffectivelyActive()) return nullptr;
        return FirstInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever this object's component list changes, and is never the same for two
    // lists of any objects in the run: a cache keyed by object and stamp cannot go stale.
    std::uint64_t componentsStamp() const { return componentsStamp_; }
    void AttachComponent(std::unique_ptr<Component> component);
    // Destroys one component at the end of the frame.
    void DestroyComponent(Component* component);

    // Calls fn for this object and each descendant, depth first (parents before children).
    template <class Fn>
    void Visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !EffectivelyActive()) return;
        VisitImpl(includeInactive, fn);
    }

    bool pendingDestroy() const { return pendingDestroy_; }

  private:
    friend class Scene;
    friend class Engine;

    template <class T>
    T* FirstInChildren(bool includeInactive) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (T* t = ch->FirstInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class Fn>
    void VisitImpl(bool includeInactive, Fn& fn) const {
        fn(*this);
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->VisitImpl(includeInactive, fn);
    }
    // Live objects: active in the hierarchy; template trees: active themselves and up the tree.
    bool EffectivelyActive() const;
    // Recomputes activeInHierarchy for this subtree and runs the lifecycle steps that follow.
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromParent();
    // The world matrix, rotation, position and inverse are cached; a change of this node's local
    // pose or parent drops the caches of its whole subtree (a dropped node's subtree is dropped
    // already).
    static std::uint64_t NextComponentsStamp();
    void ComponentsChanged() { componentsStamp_ = NextComponentsStamp(); }
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // A child's caches are made from this node's matrix or rotation, so a node with nothing
    // cached has nothing cached below it either.
    void InvalidateWorld() {
        if (!worldMatrixValid_ && !worldRotationValid_ && !worldPositionValid_ &&
            !worldInverseValid_)
            return;
        worldMatrixValid_ = worldRotationValid_ = worldPositionValid_ = worldInverseValid_ = false;
        for (const auto& ch : children_) ch->InvalidateWorld();
    }
    // A move keeps every world rotation below: rotations are made of local rotations alone, and
    // the footballers move their nodes several times a frame and read their models' rotations
    // in between. The caches a move drops are all made from the parent's matrix, so below a
    // node without one there is nothing to drop.
    void InvalidatePlacement() {
        const bool hadMatrix = worldMatrixValid_;
        worldMatrixValid_ = worldPositionValid_ = worldInverseValid_ = false;
        if (!hadMatrix) return;
        for (const auto& ch : children_) ch->InvalidatePlacement();
    }
    const Mat4& CachedWorldMatrix() const;
    Vec3 ComputePosition() const;
    Quat ComputeRotation() const;
    // The inverse of the world matrix, for placing children by world position.
    const Mat4& CachedWorldInverse() const;

    std::string name_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsStamp_ = NextComponentsStamp();
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true once it is live in an active scene tree
    bool pendingDestroy_ = false;
    bool templateTree_ = false;  // part of a template: never live
    int layer_ = 0;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint64_t poseVersion_ = 0;
    mutable Mat4 worldMatrix_{1.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t worldStamp_ = 0;
    mutable Mat4 worldInverse_{1.0f};
    mutable Vec3 worldPosition_{0.0f};
    mutable bool worldMatrixValid_ = false;
    mutable bool worldRotationValid_ = false;
    mutable bool worldPositionValid_ = false;
    mutable bool worldInverseValid_ = false;
};

// Maps objects and components of a cloned tree to their copies.
class CloneMap {
  public:
    void Add(const SceneObject* from, SceneObject* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }
    SceneObject* Find(const SceneObject* from) const;
    Component* Find(const Component* from) const;

    // Points p at its copy when it refers into the cloned tree; leaves it alone otherwise.
    void Remap(SceneObject*& p) const {
        if (auto* to = Find(p)) p = to;
    }
    template <class T>
    void Remap(T*& p) const {
        if (!p) return;
        if (auto* to = Find(static_cast<const Component*>(p))) p = static_cast<T*>(to);
    }
    template <class T>
    void Remap(std::vector<T*>& v) const {
        for (auto& p : v) Remap(p);
    }

  private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace platform
