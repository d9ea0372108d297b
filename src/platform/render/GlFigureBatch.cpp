#include "platform/render/GlFigureBatch.h"

#include <map>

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

// What a merge's buffers hold: the context, then per part its mesh, that mesh's version and
// which submeshes are merged, and per merged submesh the group it joins.
using Content = std::vector<std::uintptr_t>;

std::map<Content, std::weak_ptr<GlFigureBatch::Buffers>>& Shared() {
    static std::map<Content, std::weak_ptr<GlFigureBatch::Buffers>> shared;
    return shared;
}

}  // namespace

struct GlFigureBatch::Buffers {
    explicit Buffers(std::weak_ptr<void> ctx) : context(std::move(ctx)) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
    }
    ~Buffers() {
        if (context.expired()) return;
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    GLuint vao = 0, vbo = 0, ibo = 0;
    std::weak_ptr<void> context;
    std::vector<GLsizei> counts;       // per group
    std::vector<std::size_t> offsets;  // per group, bytes into the index buffer
    int triangles = 0;
    // The meshes the buffers were made from, kept so that no other mesh can take the address
    // (and the version) that the sharing key names while the buffers live.
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

GlFigureBatch::GlFigureBatch(std::weak_ptr<void> context) : context_(std::move(context)) {}

GlFigureBatch::~GlFigureBatch() = default;

GLuint GlFigureBatch::vao() const {
    return buffers_ ? buffers_->vao : 0;
}

std::uint64_t GlFigureBatch::merges() {
    return g_merges;
}

std::size_t GlFigureBatch::sharedBuffers() {
    auto& shared = Shared();
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    return shared.size();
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
    groups_.clear();
    merged_.assign(parts.size(), false);
    const std::size_t count =
        std::min(parts.size(), static_cast<std::size_t>(shaders::kMaxFigureParts));
    // The groups first (one per material, in order of first use) and what the buffers would
    // hold, so a figure whose merge is already on the GPU only names its materials.
    const auto ctx = context_.lock();
    Content content{reinterpret_cast<std::uintptr_t>(ctx.get())};
    for (std::size_t p = 0; p < count; ++p) {
        const Key& key = keys_[p];
        if (key.mergedSlots == 0) continue;
        const Mesh& mesh = *parts[p]->mesh;
        merged_[p] = true;
        content.insert(content.end(),
                       {p, reinterpret_cast<std::uintptr_t>(&mesh),
                        static_cast<std::uintptr_t>(key.meshVersion), key.mergedSlots});
        const auto& materials = parts[p]->sharedMaterials();
        for (std::size_t s = 0; s < mesh.submeshCount(); ++s) {
            // A broken submesh is not drawn, merged or not (the part path skips it too).
            if (!((key.mergedSlots >> s) & 1u) || !mesh.SubmeshValid(s)) continue;
            std::size_t g = 0;
            while (g < groups_.size() && groups_[g].material != materials[s]) ++g;
            if (g == groups_.size()) groups_.push_back({materials[s], 0, 0});
            content.push_back(g);
        }
    }
    auto& shared = Shared();
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    buffers_ = shared[content].lock();
    if (!buffers_) {
        buffers_ = std::make_shared<Buffers>(context_);
        shared[content] = buffers_;
        std::vector<Vertex> verts;
        std::vector<std::vector<std::uint32_t>> lists(groups_.size());
        std::size_t next = 0;  // the group of each merged submesh, in content order
        std::vector<std::size_t> joins(content.begin() + 1, content.end());
        for (std::size_t p = 0; p < count; ++p) {
            const Key& key = keys_[p];
            if (key.mergedSlots == 0) continue;
            const Mesh& mesh = *parts[p]->mesh;
            buffers_->meshes.push_back(parts[p]->mesh);
            next += 4;  // the part's own entries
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
            for (std::size_t s = 0; s < mesh.submeshCount(); ++s) {
                if (!((key.mergedSlots >> s) & 1u) || !mesh.SubmeshValid(s)) continue;
                for (std::uint32_t i : mesh.submesh(s)) lists[joins[next]].push_back(base + i);
                ++next;
            }
        }
        std::vector<std::uint32_t> indices;
        for (const auto& list : lists) {
            buffers_->offsets.push_back(indices.size() * sizeof(std::uint32_t));
            buffers_->counts.push_back(static_cast<GLsizei>(list.size()));
            indices.insert(indices.end(), list.begin(), list.end());
            buffers_->triangles += static_cast<int>(list.size() / 3);
        }
        UploadVertexArray(buffers_->vao, buffers_->vbo, buffers_->ibo, verts, indices);
        // The part index picks the figure part's matrices from the palette.
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, part)));
        glBindVertexArray(0);
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        groups_[g].count = buffers_->counts[g];
        groups_[g].offset = buffers_->offsets[g];
    }
    triangles_ = buffers_->triangles;
}

}  // namespace platform
