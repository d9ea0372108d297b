#include "platform/render/MeshRenderer.h"

namespace platform {

void MeshRenderer::SetMaterial(MaterialPtr m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    ++materialsVersion_;
}

MaterialPtr MeshRenderer::MaterialFor(std::size_t submesh) const {
    return submesh < materials_.size() ? materials_[submesh] : nullptr;
}

}  // namespace platform
