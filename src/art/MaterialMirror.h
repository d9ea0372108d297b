#pragma once
// Keeps one material slot of a renderer equal to a slot of another renderer. A figure's skin
// lies on several rigid parts (head, arms, legs) but the game dresses only the body part; each
// other skin part mirrors the body's skin slot, and the right boot mirrors the left.
//
// It follows changes of either list as they happen (it watches both renderers) rather than
// comparing them every frame: a match has some 300 of these. A mirror switched off catches up
// when it is switched on again. Pointing it at another source takes an Apply().

#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace art {

class MaterialMirror : public platform::ComponentOf<MaterialMirror>,
                       public platform::MaterialsWatcher {
  public:
    MaterialMirror() = default;
    MaterialMirror(const MaterialMirror& other);
    ~MaterialMirror() override;

    platform::MeshRenderer* source = nullptr;
    std::size_t sourceSlot = 0;
    std::size_t targetSlot = 0;

    // Copies the slot now, and watches the two renderers from then on.
    void Apply();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(source); }

    void MaterialsChanged(platform::MeshRenderer& renderer) override;
    void RendererGone(platform::MeshRenderer& renderer) override;

  private:
    void WatchOnly(platform::MeshRenderer* source, platform::MeshRenderer* target);
    bool Stale() const;

    // The lists as last copied, to catch up after being switched off.
    platform::MeshRenderer* target_ = nullptr;
    const platform::MeshRenderer* seenSource_ = nullptr;
    std::uint64_t sourceVersion_ = 0;
    std::uint64_t targetVersion_ = 0;
    // The renderers watched now.
    platform::MeshRenderer* watchedSource_ = nullptr;
    platform::MeshRenderer* watchedTarget_ = nullptr;
    bool started_ = false;
    bool applying_ = false;
};

}  // namespace art
