/*
 * Builds the ball by cutting the twenty faces of an icosahedron into small triangles and pushing
 * their corners out to a sphere. Colour is chosen per small triangle and set on the builder just
 * before that triangle is added, so the pattern needs no texture.
 */
#include "art/BallMesh.h"

#include <array>
#include <cmath>

#include "art/MeshBuilder.h"

namespace art {

using platform::Vec3;
using platform::Vec4;

std::shared_ptr<platform::Mesh> BallMesh::Make(float radius) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const std::array<Vec3, 12> v{{{-1, t, 0},
                                  {1, t, 0},
                                  {-1, -t, 0},
                                  {1, -t, 0},
                                  {0, -1, t},
                                  {0, 1, t},
                                  {0, -1, -t},
                                  {0, 1, -t},
                                  {t, 0, -1},
                                  {t, 0, 1},
                                  {-t, 0, -1},
                                  {-t, 0, 1}}};
    // Indices into v, three per face. Their winding need not agree, as each small triangle is
    // checked below.
    constexpr std::array<std::array<int, 3>, 20> kFaces{
        {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
         {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
         {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    constexpr int kSplit = 3;  // each face into 9: the 5 faces round a corner make a pentagon
    const Vec4 white{0.97f, 0.97f, 0.97f, 1.0f}, panel{0.1f, 0.1f, 0.13f, 1.0f};
    MeshBuilder b;
    for (const auto& f : kFaces) {
        const Vec3 A = v[static_cast<std::size_t>(f[0])], B = v[static_cast<std::size_t>(f[1])],
                   C = v[static_cast<std::size_t>(f[2])];
        // i steps towards B and j towards C in thirds of an edge: (0, 0) is A, (3, 0) is B, (0, 3)
        // is C. Normalising puts the point on the sphere, so the points in v need not have unit
        // length.
        auto at = [&](int i, int j) {
            const Vec3 p = A + (B - A) * (static_cast<float>(i) / kSplit) +
                           (C - A) * (static_cast<float>(j) / kSplit);
            return glm::normalize(p) * radius;
        };
        // True for the three small triangles at the tips of a face. Five faces meet at each of the
        // twelve points, which makes 60 dark triangles out of 180.
        auto touchesCorner = [](int i0, int j0, int i1, int j1, int i2, int j2) {
            auto corner = [](int i, int j) {
                return (i == 0 && j == 0) || (i == kSplit && j == 0) || (i == 0 && j == kSplit);
            };
            return corner(i0, j0) || corner(i1, j1) || corner(i2, j2);
        };
        for (int i = 0; i < kSplit; ++i)
            for (int j = 0; i + j < kSplit; ++j) {
                b.SetColour(touchesCorner(i, j, i + 1, j, i, j + 1) ? panel : white);
                // Winding checked against the outward normal: flip when the icosahedron's
                // face order runs the other way.
                Vec3 p0 = at(i, j), p1 = at(i + 1, j), p2 = at(i, j + 1);
                // The corner sum points away from the centre, so a negative product means an
                // inward normal.
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), p0 + p1 + p2) < 0) std::swap(p1, p2);
                b.Triangle(p0, p1, p2);
                // The inverted triangle fits only where i + j is at most 1: three per face beside
                // six upright ones.
                if (i + j + 2 <= kSplit) {
                    b.SetColour(touchesCorner(i + 1, j, i + 1, j + 1, i, j + 1) ? panel : white);
                    Vec3 q0 = at(i + 1, j), q1 = at(i + 1, j + 1), q2 = at(i, j + 1);
                    if (glm::dot(glm::cross(q1 - q0, q2 - q0), q0 + q1 + q2) < 0) std::swap(q1, q2);
                    b.Triangle(q0, q1, q2);
                }
            }
    }
    return b.Build("ball");
}

}  // namespace art
