#pragma once
// The sun and the ambient light of the scene. The sun shines along its object's forward (+z of
// the node); the renderer uses the first active light it finds, or a default sun when there is
// none.

#include "platform/core/ListedComponent.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

class Light : public ComponentOf<Light, ListedComponent<Light>> {
  public:
    Vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    Vec3 ambientColor{0.42f, 0.45f, 0.52f};

    // Unit vector the light travels along (from the sun towards the ground).
    Vec3 Direction() const;

    static Light* Find(const Scene& scene);
    // The sun used when a scene has no light: high, from behind the main stand.
    static Vec3 DefaultDirection() { return Normalized(Vec3(0.35f, -1.0f, 0.45f)); }
};

}  // namespace platform
