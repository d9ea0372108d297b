#pragma once
// Builds flat-shaded low-poly meshes: every face gets its own vertices and face normal, which
// gives the faceted, stylised look. Shapes are added to the current submesh in the current
// colour, through an optional transform. A face's normal is cross(b - a, c - a): seen from the
// side it faces, in the game's frame (x right, y up, z forward), its corners run clockwise.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace art {

class MeshBuilder {
  public:
    using Vec2 = platform::Vec2;
    using Vec3 = platform::Vec3;
    using Vec4 = platform::Vec4;
    using Mat4 = platform::Mat4;

    // Later shapes go to submesh i (material slot i).
    void SetSubmesh(std::size_t i);
    void SetColour(const Vec4& c) { colour_ = c; }
    void SetTransform(const Mat4& m) { transform_ = m; }
    void ResetTransform() { transform_ = Mat4(1.0f); }

    // A triangle or a planar quad (a, b, c, d counter-clockwise seen from the front).
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 ua = {}, Vec2 ub = {}, Vec2 uc = {});
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua = {0, 1}, Vec2 ub = {1, 1}, Vec2 uc = {1, 0},
              Vec2 ud = {0, 0});
    // An axis-aligned box centred on centre.
    void Box(Vec3 centre, Vec3 size);
    // A tapered prism from a to b (sides faces), radii at each end; its uv wraps u round the
    // side (0 at the back, 0.5 facing +z) and runs v from a (v1) to b (v0) within the rectangle.
    // phase turns the corners by that many faces (0.5 puts a flat face at the front).
    void Tube(Vec3 a, Vec3 b, float radiusA, float radiusB, int sides, bool caps = true,
              Vec4 uvRect = {0, 0, 1, 1}, float phase = 0.0f);
    // An ellipsoid of radii r round centre (rings x segments faces).
    void Ellipsoid(Vec3 centre, Vec3 r, int rings, int segments);
    // A surface of revolution round the y axis through the profile points (radius, height).
    void Lathe(const std::vector<Vec2>& profile, int segments, Vec3 origin = Vec3(0.0f));

    std::size_t vertexCount() const { return positions_.size(); }
    std::shared_ptr<platform::Mesh> Build(std::string name) const;

  private:
    void Vertex(Vec3 p, Vec3 n, Vec2 uv);

    std::vector<Vec3> positions_, normals_;
    std::vector<Vec2> uvs_;
    std::vector<Vec4> colours_;
    std::vector<std::vector<std::uint32_t>> submeshes_{1};
    std::size_t submesh_ = 0;
    Vec4 colour_{1.0f};
    Mat4 transform_{1.0f};
};

}  // namespace art
