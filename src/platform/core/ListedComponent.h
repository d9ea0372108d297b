#pragma once
// A component kind whose instances are listed from construction to destruction, so look-ups
// made every frame (the main camera, the sun, what the renderer draws) read a list instead of
// walking the scene tree with a cast per component. Clones are listed as they are made, in
// creation order. One thread.
//   class Camera : public ComponentOf<Camera, ListedComponent<Camera>> { ... };

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

template <class T>
class ListedComponent : public Component {
  public:
    ListedComponent() { List().push_back(this); }
    ListedComponent(const ListedComponent& other) : Component(other) { List().push_back(this); }
    ~ListedComponent() override {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }

    // Every instance in the process, oldest first, including templates' and other scenes'.
    template <class Fn>
    static void ForEach(Fn&& fn) {
        for (ListedComponent* c : List()) fn(*static_cast<T*>(c));
    }

    // Enabled, on an object of scene's live tree whose every ancestor is active: what a walk of
    // the scene's roots for active components finds.
    bool LiveIn(const Scene& scene) const {
        const SceneObject* o = object();
        if (!o || !enabled() || o->scene() != &scene || o->IsTemplate()) return false;
        for (; o->parent(); o = o->parent())
            if (!o->activeSelf()) return false;
        return o->activeInHierarchy();  // a root: as the walk from the scene's roots asks
    }

  private:
    static std::vector<ListedComponent*>& List() {
        static std::vector<ListedComponent*> list;
        return list;
    }
};

}  // namespace platform
