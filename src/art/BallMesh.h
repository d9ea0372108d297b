#pragma once
// The match ball: a low-poly sphere of twenty-times-nine faces with the classic dark pentagons
// round the twelve points of an icosahedron, so its spin reads at a glance.

#include <memory>

#include "platform/render/Mesh.h"

namespace art {

class BallMesh {
  public:
    // Vertex colours carry the panels: draw it with a white material.
    static std::shared_ptr<platform::Mesh> Make(float radius);
};

}  // namespace art
