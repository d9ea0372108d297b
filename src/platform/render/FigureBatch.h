#pragma once
// Marks a figure made of rigid parts (a footballer: head, shirt, limbs, boots, hair, each a mesh
// on its own bone) to be drawn as one mesh per material instead of a draw per part and submesh.
// The GL renderer merges the opaque submeshes of the enabled mesh renderers in the object's
// subtree once, remakes the merge when a part's mesh, materials or activity change, and poses
// the parts each frame from their world matrices. Transparent and missing materials are drawn
// part by part as before. Headless runs never read it.

#include <memory>

#include "platform/core/ListedComponent.h"
#include "platform/render/GpuResource.h"

namespace platform {

class FigureBatch : public ComponentOf<FigureBatch, ListedComponent<FigureBatch>> {
  public:
    FigureBatch() = default;
    // A clone merges its own parts: the renderer's copy is never shared.
    FigureBatch(const FigureBatch& other) : ComponentOf(other) {}

    // Renderer side.
    GpuResource* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

  private:
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace platform
