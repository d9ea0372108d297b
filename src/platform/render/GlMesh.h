#pragma once
// The GPU copy of a Mesh: one interleaved vertex buffer (position, normal, uv, colour), one index
// buffer with every valid submesh after the other, and a vertex array. Kept on the Mesh; frees
// its GL names only while the context that made them is alive.

#include "platform/render/GlApi.h"

#include <memory>
#include <vector>

#include "platform/render/GpuResource.h"

namespace platform {

class Mesh;

class GlMesh : public GpuResource {
  public:
    struct Range {
        GLsizei count = 0;       // indices; 0 for a broken or empty submesh
        std::size_t offset = 0;  // bytes into the index buffer
    };

    explicit GlMesh(std::weak_ptr<void> context);
    ~GlMesh() override;

    GLuint vao() const { return vao_; }
    const std::vector<Range>& submeshes() const { return submeshes_; }
    int triangles() const { return triangles_; }

    // The mesh's GPU copy, uploaded now if missing or out of date. Broken submeshes are logged
    // once per change and left empty.
    static GlMesh& Ensure(const Mesh& mesh, const std::shared_ptr<void>& context);

  private:
    void Upload(const Mesh& mesh);

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Range> submeshes_;
    int triangles_ = 0;
    std::weak_ptr<void> context_;
};

}  // namespace platform
