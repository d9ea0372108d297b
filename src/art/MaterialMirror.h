#pragma once
// Keeps one material slot of a renderer equal to a slot of another renderer. A figure's skin
// lies on several rigid parts (head, arms, legs) but the game dresses only the body part; each
// other skin part mirrors the body's skin slot, and the right boot mirrors the left.

#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace art {

class MaterialMirror : public platform::ComponentOf<MaterialMirror> {
  public:
    platform::MeshRenderer* source = nullptr;
    std::size_t sourceSlot = 0;
    std::size_t targetSlot = 0;

    // Copies the slot now (also done after a frame's updates whenever either list changed).
    void Apply();

    void Start() override { Apply(); }
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(source); }

  private:
    // The lists as last copied; a frame where neither changed costs two comparisons.
    platform::MeshRenderer* target_ = nullptr;
    const platform::MeshRenderer* seenSource_ = nullptr;
    std::uint64_t sourceVersion_ = 0;
    std::uint64_t targetVersion_ = 0;
};

}  // namespace art
