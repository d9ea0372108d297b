/*
 * Creates, clones and removes the object trees of one scene, which owns them through two lists,
 * roots_ and templates_. A new tree is put in its place before it is activated, so lifecycle steps
 * already find it there, and activation is skipped while building_ is set. Cloning copies the tree
 * while recording old and new addresses, then sets the scene and remaps references, then attaches
 * and activates the copy. Removal is immediate for templates and during building; otherwise it
 * goes through the engine's queue.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = o.get();
    raw->scene_ = this;
    roots_.push_back(std::move(o));
    if (!building_) raw->RefreshActive(true);
    return raw;
}

// Activity is not refreshed here, so activeInHierarchy_ stays false. CreateChild hands
// templateTree_ on to nodes added below.
SceneObject* Scene::CreateTemplate(std::string name) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = o.get();
    raw->scene_ = this;
    raw->templateTree_ = true;
    templates_.push_back(std::move(o));
    return raw;
}

// Each root's subtree is searched before the next root: with roots A (holding a child X) and X, a
// search for X returns A's child. Templates are not searched.
SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& r : roots_) {
        if (r->name() == name) return r.get();
        if (auto* f = r->FindChild(name)) return f;
    }
    return nullptr;
}

bool Scene::IsTemplateTree(const SceneObject* o) const {
    return o && o->IsTemplate();
}

std::unique_ptr<SceneObject> Scene::CloneTree(const SceneObject& src, CloneMap& map) const {
    auto copy = std::make_unique<SceneObject>(src.name_);
    map.Add(&src, copy.get());
    copy->activeSelf_ = src.activeSelf_;
    copy->layer_ = src.layer_;
    copy->localPosition_ = src.localPosition_;
    copy->localRotation_ = src.localRotation_;
    copy->localScale_ = src.localScale_;
    for (const auto& c : src.components_) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        cc->object_ = copy.get();
        map.Add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    // The components were pushed directly, without AttachComponent, so the stamp has to be renewed
    // here.
    copy->ComponentsChanged();
    for (const auto& ch : src.children_) {
        auto cch = CloneTree(*ch, map);
        cch->parent_ = copy.get();
        copy->children_.push_back(std::move(cch));
    }
    return copy;
}

SceneObject* Scene::Instantiate(const SceneObject& source, SceneObject* parent) {
    CloneMap map;
    std::unique_ptr<SceneObject> copy = CloneTree(source, map);
    SceneObject* raw = copy.get();
    const bool toTemplate = parent && parent->templateTree_;
    copy->Visit(true, [&](const SceneObject& o) {
        auto& m = const_cast<SceneObject&>(o);
        m.scene_ = this;
        m.templateTree_ = toTemplate;
        // This waits until the whole tree is in the map, because a component may refer to a node
        // that was cloned after it.
        for (auto& c : m.components_) c->RemapReferences(map);
    });
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
    }
    if (!toTemplate && !building_) raw->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

void Scene::Destroy(SceneObject* object) {
    if (!object) return;
    if (object->templateTree_ || building_) {
        // Nothing live to notify: remove it at once.
        if (object->parent_) {
            // The returned owner is discarded, which deletes the object and its subtree right
            // here.
            object->DetachFromParent();
        } else {
            auto self = DetachRoot(object);
            if (!self) {
                auto it = std::find_if(templates_.begin(), templates_.end(),
                                       [object](auto& p) { return p.get() == object; });
                if (it != templates_.end()) templates_.erase(it);
            }
        }
        return;
    }
    engine_.QueueDestroy(object);
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [o](auto& p) { return p.get() == o; });
    if (it == roots_.end()) return nullptr;
    // Ownership moves out first; erasing the slot while it still held the object would delete it.
    std::unique_ptr<SceneObject> self = std::move(*it);
    roots_.erase(it);
    return self;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> o) {
    o->parent_ = nullptr;
    o->InvalidateWorld();
    roots_.push_back(std::move(o));
}

}  // namespace platform
