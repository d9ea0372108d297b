#include "platform/render/GlFigureBatch.h"

#include "platform/render/FigureBatch.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
    float part;
};

std::uint64_t g_merges = 0;

}  // namespace

GlFigureBatch::GlFigureBatch(std::weak_ptr<void> context) : context_(std::move(context)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
}

GlFigureBatch::~GlFigureBatch() {
    if (context_.expired()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

std::uint64_t GlFigureBatch::merges() {
    return g_merges;
}

GlFigureBatch::Key GlFigureBatch::KeyOf(const MeshRenderer& r) {
    Key k{&r, r.mesh.get(), r.mesh ? r.mesh->version() : 0, r.materialsVersion(), 0};
    const Mesh* m = r.mesh.get();
    // Computed normals and very many submeshes are left to the part-by-part path.
    if (!m || m->normals().size() != m->vertexCount() || m->submeshCount() > 32) return k;
    const auto& materials = r.sharedMaterials();
    for (std::size_t s = 0; s < m->submeshCount() && s < materials.size(); ++s)
        if (materials[s] && !materials[s]->transparent && !m->submesh(s).empty())
            k.mergedSlots |= 1u << s;
    return k;
}

GlFigureBatch& GlFigureBatch::Ensure(const FigureBatch& batch, const std::vector<Key>& keys,
                                     const std::vector<const MeshRenderer*>& parts,
                                     const std::shared_ptr<void>& context) {
    auto* gl = dynamic_cast<GlFigureBatch*>(batch.gpu());
    if (!gl || gl->context_.lock() != context) {
        auto made = std::make_unique<GlFigureBatch>(context);
        gl = made.get();
        batch.SetGpu(std::move(made));
    }
    if (gl->keys_ != keys) {
        gl->keys_ = keys;
        gl->Upload(parts);
        ++g_merges;
    }
    return *gl;
}

void GlFigureBatch::Upload(const std::vector<const MeshRenderer*>& parts) {
    std::vector<Vertex> verts;
    std::vector<std::vector<std::uint32_t>> lists;
    groups_.clear();
    merged_.assign(parts.size(), false);
    triangles_ = 0;
    for (std::size_t p = 0;
         p < parts.size() && p < static_cast<std::size_t>(shaders::kMaxFigureParts); ++p) {
        const Key& key = keys_[p];
        if (key.mergedSlots == 0) continue;
        const Mesh& mesh = *parts[p]->mesh;
        merged_[p] = true;
        const auto base = static_cast<std::uint32_t>(verts.size());
        const std::size_t n = mesh.vertexCount();
        const bool hasUvs = mesh.uvs().size() == n;
        const bool hasColors = mesh.colors().size() == n;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec3& q = mesh.positions()[i];
            const Vec3& nn = mesh.normals()[i];
            const Vec2 uv = hasUvs ? mesh.uvs()[i] : Vec2(0.0f);
            const Vec4 c = hasColors ? mesh.colors()[i] : Vec4(1.0f);
            verts.push_back({{q.x, q.y, q.z},
                             {nn.x, nn.y, nn.z},
                             {uv.x, uv.y},
                             {c.r, c.g, c.b, c.a},
                             static_cast<float>(p)});
        }
        const auto& materials = parts[p]->sharedMaterials();
        for (std::size_t s = 0; s < mesh.submeshCount(); ++s) {
            // A broken submesh is not drawn, merged or not (the part path skips it too).
            if (!((key.mergedSlots >> s) & 1u) || !mesh.SubmeshValid(s)) continue;
            std::size_t g = 0;
            while (g < groups_.size() && groups_[g].material != materials[s]) ++g;
            if (g == groups_.size()) {
                groups_.push_back({materials[s], 0, 0});
                lists.emplace_back();
            }
            for (std::uint32_t i : mesh.submesh(s)) lists[g].push_back(base + i);
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        groups_[g].offset = indices.size() * sizeof(std::uint32_t);
        groups_[g].count = static_cast<GLsizei>(lists[g].size());
        indices.insert(indices.end(), lists[g].begin(), lists[g].end());
        triangles_ += static_cast<int>(lists[g].size() / 3);
    }
    UploadVertexArray(vao_, vbo_, ibo_, verts, indices);
    // The part index picks the figure part's matrices from the palette.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, part)));
    glBindVertexArray(0);
}

}  // namespace platform
