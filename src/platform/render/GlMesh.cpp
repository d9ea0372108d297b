/*
 * Turns a Mesh into GL buffers when a draw first needs it, and again when its version has moved
 * on. Ensure is the way in: it finds or makes the copy kept on the mesh, compares versions and
 * calls Upload, which packs vertices, fills in missing attributes and lays the valid submeshes end
 * to end. The context pointer tells a copy whether its GL names still belong to a living context.
 */
#include "platform/render/GlMesh.h"

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"

namespace platform {
namespace {

// Twelve floats, so the stride is 48 bytes. UploadVertexArray finds the members by these names
// through offsetof.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

}  // namespace

GlMesh::GlMesh(std::weak_ptr<void> context) : context_(std::move(context)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
}

GlMesh::~GlMesh() {
    // With the context gone its names are gone too, and the same numbers could belong to another
    // context's objects.
    if (context_.expired()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

GlMesh& GlMesh::Ensure(const Mesh& mesh, const std::shared_ptr<void>& context) {
    auto* gl = dynamic_cast<GlMesh*>(mesh.gpu());
    // A copy made under another context holds names that mean nothing here, so it is replaced;
    // version 0 then marks the new one as not yet uploaded.
    if (!gl || gl->context_.lock() != context) {
        auto made = std::make_unique<GlMesh>(context);
        gl = made.get();
        mesh.SetGpu(std::move(made), 0);
    }
    if (mesh.gpuVersion() != mesh.version()) {
        gl->Upload(mesh);
        mesh.SetGpuVersion(mesh.version());
    }
    return *gl;
}

void GlMesh::Upload(const Mesh& mesh) {
    const std::size_t n = mesh.vertexCount();
    // An attribute counts as given only if it has one entry per vertex; otherwise a default is
    // used for the whole mesh.
    const bool hasNormals = mesh.normals().size() == n;
    const bool hasUvs = mesh.uvs().size() == n;
    const bool hasColors = mesh.colors().size() == n;
    std::vector<Vertex> verts(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex& v = verts[i];
        const Vec3& p = mesh.positions()[i];
        const Vec3 nn = hasNormals ? mesh.normals()[i] : kUp;
        const Vec2 uv = hasUvs ? mesh.uvs()[i] : Vec2(0.0f);
        const Vec4 c = hasColors ? mesh.colors()[i] : Vec4(1.0f);
        v = {{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    if (!hasNormals && n > 0) {
        // Compute smooth normals on a scratch copy; the asset itself stays as it was given.
        std::vector<Vec3> acc(n, Vec3(0.0f));
        for (std::size_t s = 0; s < mesh.submeshCount(); ++s) {
            if (!mesh.SubmeshValid(s)) continue;
            const auto& idx = mesh.submesh(s);
            for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
                const Vec3& a = mesh.positions()[idx[t]];
                const Vec3 f =
                    glm::cross(mesh.positions()[idx[t + 1]] - a, mesh.positions()[idx[t + 2]] - a);
                // The cross product is left unnormalised, so larger triangles pull the shared
                // normal harder.
                for (int k = 0; k < 3; ++k) acc[idx[t + k]] += f;
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            Vec3 u = Normalized(acc[i]);
            // Vertices no triangle uses, or whose faces cancel out, have no direction of their
            // own.
            if (Length(u) == 0.0f) u = kUp;
            verts[i].normal[0] = u.x;
            verts[i].normal[1] = u.y;
            verts[i].normal[2] = u.z;
        }
    }
    std::vector<std::uint32_t> indices;
    submeshes_.assign(mesh.submeshCount(), Range{});
    triangles_ = 0;
    const std::string problem = mesh.Problem();
    if (!problem.empty()) DebugLog("Renderer: " + problem + "; that submesh is not drawn");
    for (std::size_t s = 0; s < mesh.submeshCount(); ++s) {
        if (!mesh.SubmeshValid(s)) continue;
        const auto& idx = mesh.submesh(s);
        // The offset is taken before the indices are appended: after a first submesh of 6 indices
        // the second starts at byte 24.
        submeshes_[s] = {static_cast<GLsizei>(idx.size()), indices.size() * sizeof(std::uint32_t)};
        indices.insert(indices.end(), idx.begin(), idx.end());
        triangles_ += static_cast<int>(idx.size() / 3);
    }
    UploadVertexArray(vao_, vbo_, ibo_, verts, indices);
    glBindVertexArray(0);
}

}  // namespace platform
