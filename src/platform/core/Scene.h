#pragma once
// A loaded scene: its root objects and its templates (trees that are never live themselves and
// are cloned into the scene). Everything belongs to the scene and ends with it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, int index, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    int index() const { return index_; }
    const std::string& name() const { return name_; }

    // A new root object of the scene.
    SceneObject* CreateObject(std::string name);
    // A new template: a tree outside the live scene, never created, activated or updated.
    SceneObject* CreateTemplate(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // First object with this name, roots and their descendants depth first, inactive included.
    SceneObject* Find(const std::string& name) const;

    // Deep copy of source (a template or a live object) under parent (null: a new root), with its
    // components; references inside the copy point into the copy. The copy is created and
    // activated at once when it lands in the active tree; its first-frame steps come later.
    SceneObject* Instantiate(const SceneObject& source, SceneObject* parent);

    // Destroys an object and its subtree at the end of the frame.
    void Destroy(SceneObject* object);

    bool IsTemplateTree(const SceneObject* o) const;
    // True while the scene's builder runs: lifecycle steps wait until it has finished.
    bool building() const { return building_; }

  private:
    friend class SceneObject;
    friend class Engine;

    std::unique_ptr<SceneObject> CloneTree(const SceneObject& src, CloneMap& map) const;
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* o);
    void AddRoot(std::unique_ptr<SceneObject> o);

    Engine& engine_;
    int index_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    bool building_ = true;
};

}  // namespace platform
