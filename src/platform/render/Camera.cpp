#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

Mat4 Camera::ViewMatrix() const {
    const SceneObject* o = object();
    if (!o) return Mat4(1.0f);
    const Vec3 p = o->position();
    const Quat q = o->rotation();
    // Left-handed like the game's conventions: looking along +z with y up, +x is on the right.
    return glm::lookAtLH(p, p + q * kForward, q * kUp);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const float fov = glm::radians(Clamp(fieldOfView, 1.0f, 179.0f));
    const float nearZ = nearClip > 1e-4f ? nearClip : 1e-4f;
    const float farZ = farClip > nearZ * 1.001f ? farClip : nearZ * 1000.0f;
    return glm::perspectiveLH_NO(fov, aspect > 1e-4f ? aspect : 1.0f, nearZ, farZ);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, const Vec2& screen) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix(screen.y > 0 ? screen.x / screen.y : 1.0f) * view;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, view.z};
}

Camera* Camera::Main(const Scene& scene) {
    // From the list of cameras; a tie on depth goes to the first in the scene, which only the
    // tree knows.
    Camera* best = nullptr;
    bool tie = false;
    ForEach([&](Camera& c) {
        if (!c.LiveIn(scene)) return;
        if (!best || c.depth < best->depth) {
            best = &c;
            tie = false;
        } else if (c.depth == best->depth) {
            tie = true;
        }
    });
    if (!tie) return best;
    best = nullptr;
    for (const auto& root : scene.roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->enabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace platform
