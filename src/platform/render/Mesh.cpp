/*
 * Keeps a mesh's arrays by moving them in and raises one version counter whenever an array is
 * replaced, so the renderer side can compare it with the version stored beside its GPU copy. The
 * setters accept arrays in any order and check nothing. Indices are judged later, by SubmeshValid
 * for one submesh or by Problem, which reports the first fault it meets. Normals do not follow
 * positions by themselves: RecalculateNormals has to run again after the vertices or triangles
 * change.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace platform {

void Mesh::SetPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
    if (positions_.empty()) {
        boundsMin_ = boundsMax_ = Vec3(0.0f);
    } else {
        // Starts from a real vertex, not from zero, which would pull the origin into the box: x
        // values 2 and 5 must give 2..5, not 0..5.
        boundsMin_ = boundsMax_ = positions_.front();
        for (const Vec3& p : positions_) {
            boundsMin_ = glm::min(boundsMin_, p);
            boundsMax_ = glm::max(boundsMax_, p);
        }
    }
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Vec4> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetSubmesh(std::size_t i, std::vector<std::uint32_t> indices) {
    // Only grows the list; setting submesh 2 of an empty mesh leaves 0 and 1 empty.
    if (i >= submeshes_.size()) submeshes_.resize(i + 1);
    submeshes_[i] = std::move(indices);
    Changed();
}

void Mesh::SetSubmeshCount(std::size_t count) {
    submeshes_.resize(count);
    Changed();
}

const std::vector<std::uint32_t>& Mesh::submesh(std::size_t i) const {
    // Static, so the reference handed out for an index past the end stays valid after the call.
    static const std::vector<std::uint32_t> kNone;
    return i < submeshes_.size() ? submeshes_[i] : kNone;
}

bool Mesh::SubmeshValid(std::size_t i) const {
    const auto& s = submesh(i);
    // An empty or absent submesh passes, as 0 is a multiple of 3 and there is no index to fail.
    if (s.size() % 3 != 0) return false;
    return std::all_of(s.begin(), s.end(),
                       [n = positions_.size()](std::uint32_t v) { return v < n; });
}

std::string Mesh::Problem() const {
    for (std::size_t i = 0; i < submeshes_.size(); ++i) {
        const auto& s = submeshes_[i];
        if (s.size() % 3 != 0)
            return "mesh '" + name_ + "' submesh " + std::to_string(i) + " has " +
                   std::to_string(s.size()) + " indices, not whole triangles";
        for (std::uint32_t v : s)
            if (v >= positions_.size())
                return "mesh '" + name_ + "' submesh " + std::to_string(i) + " uses vertex " +
                       std::to_string(v) + " of " + std::to_string(positions_.size());
    }
    return {};
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(positions_.size(), Vec3(0.0f));
    for (std::size_t s = 0; s < submeshes_.size(); ++s) {
        // A bad index would read and write outside the arrays below, so the whole submesh adds
        // nothing.
        if (!SubmeshValid(s)) continue;
        const auto& idx = submeshes_[s];
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Vec3& a = positions_[idx[t]];
            const Vec3& b = positions_[idx[t + 1]];
            const Vec3& c = positions_[idx[t + 2]];
            const Vec3 face = glm::cross(b - a, c - a);  // area weighted
            n[idx[t]] += face;
            n[idx[t + 1]] += face;
            n[idx[t + 2]] += face;
        }
    }
    for (Vec3& v : n) {
        const Vec3 u = Normalized(v);
        // A vertex that no valid triangle uses, or whose faces cancel out, has no direction of its
        // own and gets kUp.
        v = Length(u) > 0.0f ? u : kUp;
    }
    normals_ = std::move(n);
    Changed();
}

// Const because it touches only the mutable GPU fields: storing a copy is no change to the
// geometry and must not raise version_.
void Mesh::SetGpu(std::unique_ptr<GpuResource> gpu, std::uint64_t version) const {
    gpu_ = std::move(gpu);
    gpuVersion_ = version;
}

}  // namespace platform
