#pragma once
// Keeps one material slot of a renderer equal to a slot of another renderer. A figure's skin
// lies on several rigid parts (head, arms, legs) but the game dresses only the body part; each
// other skin part mirrors the body's skin slot, and the right boot mirrors the left.

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace art {

class MaterialMirror : public platform::ComponentOf<MaterialMirror> {
  public:
    platform::MeshRenderer* source = nullptr;
    std::size_t sourceSlot = 0;
    std::size_t targetSlot = 0;

    // Copies the slot now (also done after every frame's updates).
    void Apply();

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(source); }
};

}  // namespace art
