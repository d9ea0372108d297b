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
    for (const auto& root : scene.roots())
        for (Light* l : root->GetComponentsInChildren<Light>())
            if (l->enabled()) return l;
    return nullptr;
}

}  // namespace platform
