/*
 * Adds shapes to a builder, turns them into a mesh and checks the result's normals, texture
 * coordinates, colours and submeshes. The geometry checks read the vertices in threes, one
 * triangle after another, so they rely on triangles that do not share vertices.
 */
#include "art/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

using art::MeshBuilder;
using platform::Vec3;

namespace {
// Every face of a closed convex shape must face away from its centre, or it is culled from the
// outside and the part shows its inside.
void ExpectFacesOutward(const MeshBuilder& b, Vec3 centre) {
    auto mesh = b.Build("shape");
    // An empty mesh would skip the loop below and pass without a single face checked.
    ASSERT_GT(mesh->vertexCount(), 0u);
    const auto& p = mesh->positions();
    const auto& n = mesh->normals();
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        const Vec3 mid = (p[i] + p[i + 1] + p[i + 2]) / 3.0f;
        // The line from the centre to the middle of a face points outward on a convex shape, so a
        // positive dot product means the normal does too. The first corner's normal stands for the
        // whole face.
        EXPECT_GT(glm::dot(n[i], mid - centre), 0.0f) << "face " << i / 3;
    }
}
}  // namespace

TEST(MeshBuilder, ClosedShapesFaceOutward) {
    const std::vector<std::pair<const char*, std::function<void(MeshBuilder&)>>> shapes{
        {"box",
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 2, 3});
         }},
        {"tube",
         [](MeshBuilder& b) {
             b.Tube({0, -1, 0}, {0, 1, 0}, 0.5f, 0.3f, 7);
         }},
        {"flat-front tube",
         [](MeshBuilder& b) {
             b.Tube({0, -1, 0}, {0, 1, 0}, 0.5f, 0.5f, 8, true, {0, 0, 1, 1}, 0.5f);
         }},
        {"lying tube",
         [](MeshBuilder& b) {
             b.Tube({0, 0, -1}, {0, 0, 1}, 0.4f, 0.4f, 6);
         }},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({0, 0, 0}, {1, 0.5f, 0.8f}, 6, 9);
         }},
        {"lathe",
         [](MeshBuilder& b) {
             // The profile starts and ends at 0 in its first coordinate, on the axis, which closes
             // the shape at both ends as the outward check needs.
             b.Lathe({{0, -1}, {0.8f, -0.5f}, {0.8f, 0.5f}, {0, 1}}, 8);
         }},
    };
    for (const auto& [name, add] : shapes) {
        SCOPED_TRACE(name);
        // A builder keeps what is added to it, so each shape gets a new one and is measured around
        // its own centre.
        MeshBuilder b;
        add(b);
        ExpectFacesOutward(b, {0, 0, 0});
    }
}

TEST(MeshBuilder, TubeFrontFacesPlusZAtTextureCentre) {
    // The kit texture puts the front of the shirt at u = 0.5: that face must look along +z.
    MeshBuilder b;
    b.Tube({0, 0, 0}, {0, 1, 0}, 1.0f, 1.0f, 8, false, {0, 0, 1, 1}, 0.5f);
    auto mesh = b.Build("tube");
    bool found = false;
    for (std::size_t i = 0; i < mesh->vertexCount(); i += 3) {
        const float u = (mesh->uvs()[i].x + mesh->uvs()[i + 1].x + mesh->uvs()[i + 2].x) / 3.0f;
        // With 8 sides, a face turned 45 degrees from +z has a normal z of about 0.71, so 0.9
        // keeps only the front. A face spans 1/8 of u and a triangle's mean lies 1/48 off the
        // middle of its face, about 0.02, well inside the tolerance of 0.1.
        if (mesh->normals()[i].z > 0.9f) {
            EXPECT_NEAR(u, 0.5f, 0.1f);
            found = true;
        }
    }
    // Without this the test would pass when no face looked along +z.
    EXPECT_TRUE(found);
}

TEST(MeshBuilder, ShapesLandInTheirSubmeshWithTheirColour) {
    MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1});
    // Submesh and colour are settings of the builder that apply to the shapes added after them, so
    // the first box keeps the defaults.
    b.SetSubmesh(2);
    b.SetColour({1, 0, 0, 1});
    b.Box({3, 0, 0}, {1, 1, 1});
    auto mesh = b.Build("two boxes");
    // Using submesh 2 also brings submesh 1 into being, empty. Each box has 6 faces of 2
    // triangles, which makes 36 indices.
    ASSERT_EQ(mesh->submeshCount(), 3u);
    EXPECT_EQ(mesh->submesh(0).size(), 36u);
    EXPECT_TRUE(mesh->submesh(1).empty());
    EXPECT_EQ(mesh->submesh(2).size(), 36u);
    // A submesh holds indices into the shared vertex arrays, so its first index leads to a corner
    // of the second box.
    EXPECT_EQ(mesh->colors()[mesh->submesh(2)[0]], platform::Vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->Problem(), "");
}
