#pragma once
// Draws a mesh at its object's world pose with an ordered list of materials, slot i for submesh
// i. The game reads the list, changes slots and assigns it back; slots are shared materials.
// A submesh without a material (or with a null one) is drawn in magenta so the gap is visible.
// Clones share the source's mesh and materials.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ListedComponent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshRenderer;

// Told of every change of a renderer's material list, and of the renderer's end, so a copy of a
// slot can follow at once instead of comparing versions every frame.
class MaterialsWatcher {
  public:
    virtual void MaterialsChanged(MeshRenderer& renderer) = 0;
    virtual void RendererGone(MeshRenderer& renderer) = 0;

  protected:
    ~MaterialsWatcher() = default;
};

class MeshRenderer : public ComponentOf<MeshRenderer, ListedComponent<MeshRenderer>> {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<MaterialPtr> materials = {})
        : mesh(std::move(mesh)), materials_(std::move(materials)) {}

    std::shared_ptr<Mesh> mesh;

    // A copy of the list: changing it changes nothing until it is assigned back.
    std::vector<MaterialPtr> materials() const { return materials_; }
    void SetMaterials(std::vector<MaterialPtr> materials) {
        materials_ = std::move(materials);
        Changed();
    }
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    // Slot 0, the renderer's material in the game's words.
    MaterialPtr material() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetMaterial(MaterialPtr m);
    // The material drawn for submesh i: null when the list is shorter.
    MaterialPtr MaterialFor(std::size_t submesh) const;
    // Counts changes of the list, so a watcher can tell it has not changed without reading it.
    std::uint64_t materialsVersion() const { return materialsVersion_; }

    bool castShadow = true;  // reserved for a shadow map; blob shadows come from BlobShadow

    // Watchers of this renderer's list (a clone starts without any). A watcher may watch and
    // unwatch from its calls.
    void Watch(MaterialsWatcher* watcher);
    void Unwatch(MaterialsWatcher* watcher);

    MeshRenderer(const MeshRenderer& other)
        : ComponentOf(other),
          mesh(other.mesh),
          castShadow(other.castShadow),
          materials_(other.materials_),
          materialsVersion_(other.materialsVersion_) {}
    ~MeshRenderer() override;

  private:
    void Changed();

    std::vector<MaterialPtr> materials_;
    std::uint64_t materialsVersion_ = 0;
    std::vector<MaterialsWatcher*> watchers_;
};

}  // namespace platform
