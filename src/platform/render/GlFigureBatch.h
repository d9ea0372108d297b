#pragma once
// The GPU copy of a FigureBatch: the opaque submeshes of a figure's parts in one vertex buffer
// (each vertex tagged with its part) and one index range per material. Kept on the FigureBatch
// and remade when the parts' keys change. Figures made of the same meshes in the same places,
// grouped the same way (team mates), share one vertex and index buffer: only the materials
// differ. The buffers' GL names are freed with the last figure using them, while their context
// is alive.

#include "platform/render/GlApi.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GpuResource.h"
#include "platform/render/Material.h"

namespace platform {

class FigureBatch;
class Mesh;
class MeshRenderer;

class GlFigureBatch : public GpuResource {
  public:
    // What a merge depends on, one per part in tree order.
    struct Key {
        const MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        std::uint64_t materialsVersion = 0;
        std::uint32_t mergedSlots = 0;  // submeshes with an opaque material
        bool operator==(const Key&) const = default;
    };
    struct Group {
        MaterialPtr material;
        GLsizei count = 0;
        std::size_t offset = 0;  // bytes into the index buffer
    };

    explicit GlFigureBatch(std::weak_ptr<void> context);
    ~GlFigureBatch() override;
    GlFigureBatch(const GlFigureBatch&) = delete;
    GlFigureBatch& operator=(const GlFigureBatch&) = delete;

    // The key of a part as it is now; mergedSlots is 0 for a part that cannot be merged.
    static Key KeyOf(const MeshRenderer& renderer);
    // The batch's GPU copy, remade if missing or if the keys differ from the last merge.
    static GlFigureBatch& Ensure(const FigureBatch& batch, const std::vector<Key>& keys,
                                 const std::vector<const MeshRenderer*>& parts,
                                 const std::shared_ptr<void>& context);

    GLuint vao() const;
    const std::vector<Group>& groups() const { return groups_; }
    // Which of the keys' parts are in the merge (a part past the palette's size is not).
    bool Merged(std::size_t part) const { return part < merged_.size() && merged_[part]; }
    int triangles() const { return triangles_; }
    // Merges made over the process, for tests and the frame overlay.
    static std::uint64_t merges();
    // Vertex and index buffers alive in every context, however many figures share them.
    static std::size_t sharedBuffers();

    struct Buffers;

  private:
    void Upload(const std::vector<const MeshRenderer*>& parts);

    std::shared_ptr<Buffers> buffers_;
    std::vector<Key> keys_;
    std::vector<bool> merged_;
    std::vector<Group> groups_;
    int triangles_ = 0;
    std::weak_ptr<void> context_;
};

}  // namespace platform
