#pragma once
// Triangle geometry built from arrays: positions with optional normals, uvs and vertex colours,
// and one index list per submesh (a renderer draws submesh i with its material slot i). Shared
// through std::shared_ptr; the GPU copy is made lazily by the renderer and remade after changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GpuResource.h"

namespace platform {

class Mesh {
  public:
    explicit Mesh(std::string name = "mesh") : name_(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> Create(std::string name = "mesh") {
        return std::make_shared<Mesh>(std::move(name));
    }

    const std::string& name() const { return name_; }

    // Each setter replaces one array. Normals, uvs and colours are optional: an array whose size
    // differs from positions is ignored when drawing (normals are then computed, uvs are 0,
    // colours white).
    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Vec4> colors);
    // Replaces submesh i, adding empty ones below it as needed. Indices are triangle lists.
    void SetSubmesh(std::size_t i, std::vector<std::uint32_t> indices);
    void SetSubmeshCount(std::size_t count);
    // Smooth normals from the triangles of every submesh.
    void RecalculateNormals();

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<Vec4>& colors() const { return colors_; }
    std::size_t submeshCount() const { return submeshes_.size(); }
    const std::vector<std::uint32_t>& submesh(std::size_t i) const;
    std::size_t vertexCount() const { return positions_.size(); }

    // Local bounding box of the positions (zero box when empty).
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

    // An empty string when the mesh can be drawn as it is, else what is wrong with it (index out
    // of range, a list that is not whole triangles). Drawing skips broken submeshes.
    std::string Problem() const;
    bool SubmeshValid(std::size_t i) const;

    // Renderer side.
    std::uint64_t version() const { return version_; }
    GpuResource* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu, std::uint64_t version) const;
    std::uint64_t gpuVersion() const { return gpuVersion_; }
    void SetGpuVersion(std::uint64_t version) const { gpuVersion_ = version; }

  private:
    void Changed() { ++version_; }

    std::string name_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Vec4> colors_;
    std::vector<std::vector<std::uint32_t>> submeshes_;
    Vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
    mutable std::uint64_t gpuVersion_ = 0;
};

}  // namespace platform
