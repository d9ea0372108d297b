#pragma once
// The scene camera: position and rotation come from its object's node, looking along the node's
// forward (+z) with +x on the right of the picture (the game's left-handed convention). The
// renderer draws through the active camera with the lowest depth. Its sky colours paint the
// background gradient behind the stadium.

#include <cstdint>

#include "platform/core/ListedComponent.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

class Camera : public ComponentOf<Camera, ListedComponent<Camera>> {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;      // scene units
    float farClip = 1000.0f;
    int depth = 0;                    // lower draws; ties go to the first in the scene
    std::uint32_t cullingMask = ~0u;  // render layers drawn: bit n for layer n
    Vec4 skyTopColor{0.26f, 0.46f, 0.78f, 1.0f};
    Vec4 skyHorizonColor{0.72f, 0.82f, 0.92f, 1.0f};
    // Distance haze towards the horizon colour, per scene unit (0: none); far stands soften.
    float hazeDensity = 0.0025f;

    Mat4 ViewMatrix() const;
    // aspect = width / height of the picture.
    Mat4 ProjectionMatrix(float aspect) const;
    // Window pixels (origin top left, y down) of a world point on a picture of size screen; z is
    // the distance along the view direction (negative: behind the camera).
    Vec3 WorldToScreenPoint(const Vec3& world, const Vec2& screen) const;
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u;
    }

    // The camera the renderer uses for scene: active, enabled, lowest depth; null when none.
    static Camera* Main(const Scene& scene);
};

}  // namespace platform
