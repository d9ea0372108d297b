#pragma once
// The GPU copy of a Mesh: one interleaved vertex buffer (position, normal, uv, colour), one index
// buffer with every valid submesh after the other, and a vertex array. Kept on the Mesh; frees
// its GL names only while the context that made them is alive.

#include "platform/render/GlApi.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GpuResource.h"

namespace platform {

class Mesh;

// Fills a vertex array's two buffers and points attributes 0-3 at the position, normal, uv and
// colour members of V; the array is left bound so a caller can add attributes of its own.
template <class V>
void UploadVertexArray(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<V>& verts,
                       const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(V));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, color)));
}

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
