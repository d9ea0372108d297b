#include "platform/render/Light.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

Vec3 Light::Direction() const {
    if (!object()) return DefaultDirection();
    const Vec3 d = Normalized(object()->forward());
    return Length(d) > 0.0f ? d : DefaultDirection();
}

Light* Light::Find(const Scene& scene) {
    // From the list of lights; with more than one live, the first in the scene's tree.
    Light* only = nullptr;
    int live = 0;
    ForEach([&](Light& l) {
        if (l.LiveIn(scene) && ++live == 1) only = &l;
    });
    if (live <= 1) return only;
    for (const auto& root : scene.roots())
        for (Light* l : root->GetComponentsInChildren<Light>())
            if (l->enabled()) return l;
    return nullptr;
}

}  // namespace platform
