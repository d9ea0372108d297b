/*
 * Builds one mesh per hair style, in coordinates around a fixed skull ellipsoid. Each style starts
 * a fresh MeshBuilder, lays a dome over the skull as the base, adds tubes, boxes or ellipsoids
 * where the style needs them, and hands back the built mesh. Make gathers the results in style
 * order. The styles share only the skull constants and the helpers Dome, Crop and OnSkull.
 */
#include "art/HairShapes.h"

#include <cmath>

#include "art/MeshBuilder.h"

namespace art {

using platform::Vec3;

namespace {
constexpr float kPi = 3.14159265f;
// The domes and OnSkull follow these two values. The boxes of Long and the ellipsoids of Bun and
// Quiff are placed in absolute coordinates, so they must be moved by hand if the skull changes.
const Vec3 kSkull{0.0f, 0.14f, 0.005f};
const Vec3 kSkullRadii{0.118f, 0.145f, 0.13f};

// The top of an ellipsoid down to a hairline: thetaFront radians from the crown at the
// forehead, thetaBack at the nape, blended round the sides.
void Dome(MeshBuilder& b, Vec3 centre, Vec3 r, float thetaFront, float thetaBack, int rings = 4,
          int segments = 10) {
    auto point = [&](int ring, int seg) {
        const float ph = 2.0f * kPi * static_cast<float>(seg) / segments;
        // The cosine term runs from 0 at the front (ph 0, towards +z) to 1 at the back. With
        // Crop's 0.3 pi and 0.6 pi, the sides at ph pi/2 get the mean, 0.45 pi.
        const float limit = thetaFront + (thetaBack - thetaFront) * 0.5f * (1.0f - std::cos(ph));
        const float th = limit * static_cast<float>(ring) / rings;
        return centre + Vec3(std::sin(th) * std::sin(ph) * r.x, std::cos(th) * r.y,
                             std::sin(th) * std::cos(ph) * r.z);
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const Vec3 p00 = point(i, j), p01 = point(i, j + 1);
            const Vec3 p10 = point(i + 1, j), p11 = point(i + 1, j + 1);
            // On ring 0 the points for j and j + 1 are both the crown, so a quad there would have
            // a side of no length.
            if (i == 0)
                b.Triangle(p00, p10, p11);
            else
                b.Quad(p00, p10, p11, p01);
        }
    // The rim's underside, so the hair does not look hollow from below.
    for (int j = 0; j < segments; ++j) b.Triangle(point(rings, j), centre, point(rings, j + 1));
}

void Crop(MeshBuilder& b, float scale = 1.08f) {
    Dome(b, kSkull + Vec3(0, 0.005f, -0.004f), kSkullRadii * Vec3(scale, scale * 1.03f, scale),
         0.3f * kPi, 0.6f * kPi);
}

// A point on the skull at polar angle th from the crown and azimuth ph from the front.
Vec3 OnSkull(float th, float ph, float lift = 1.0f) {
    // Only the offset from the centre is scaled by lift: 1.08 puts the point 8% outside the skull,
    // 0.98 slightly inside it.
    return kSkull + Vec3(std::sin(th) * std::sin(ph) * kSkullRadii.x, std::cos(th) * kSkullRadii.y,
                         std::sin(th) * std::cos(ph) * kSkullRadii.z) *
                        lift;
}

std::shared_ptr<platform::Mesh> Buzz() {
    MeshBuilder b;
    Dome(b, kSkull, kSkullRadii * 1.03f, 0.32f * kPi, 0.55f * kPi);
    return b.Build("hair-buzz");
}

std::shared_ptr<platform::Mesh> ShortCrop() {
    MeshBuilder b;
    Crop(b);
    return b.Build("hair-crop");
}

std::shared_ptr<platform::Mesh> Spikes() {
    MeshBuilder b;
    Crop(b, 1.06f);
    for (int i = 0; i < 9; ++i) {
        // Spike 0 stands on the crown. Spikes 1 to 8 ring it at steps of pi/4, the last at 2 pi,
        // which is the front, so no two coincide.
        const float th = (i == 0) ? 0.0f : 0.32f * kPi;
        const float ph = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        const Vec3 base = OnSkull(th, ph, 1.0f);
        // The added vector tilts each spike up and a little back from the straight outward
        // direction.
        const Vec3 out = glm::normalize(base - kSkull + Vec3(0, 0.06f, -0.02f));
        b.Tube(base, base + out * 0.1f, 0.04f, 0.0f, 4, false);
    }
    return b.Build("hair-spikes");
}

std::shared_ptr<platform::Mesh> Mohawk() {
    MeshBuilder b;
    Dome(b, kSkull, kSkullRadii * 1.02f, 0.3f * kPi, 0.55f * kPi);
    for (int i = 0; i < 6; ++i) {
        // Runs from -0.28 pi to 0.32 pi in steps of 0.12 pi along the middle of the head. OnSkull
        // measures from the crown, so the sign becomes the azimuth: negative is the front, the
        // rest the back.
        const float th = -0.28f * kPi + 0.6f * kPi * static_cast<float>(i) / 5.0f;
        const Vec3 base = OnSkull(std::fabs(th), th < 0 ? 0.0f : kPi, 0.98f);
        b.Tube(base, base + glm::normalize(base - kSkull) * 0.08f, 0.035f, 0.02f, 4, true);
    }
    return b.Build("hair-mohawk");
}

std::shared_ptr<platform::Mesh> Afro() {
    MeshBuilder b;
    Dome(b, kSkull + Vec3(0, 0.035f, -0.02f), kSkullRadii * Vec3(1.45f, 1.3f, 1.4f), 0.34f * kPi,
         0.66f * kPi, 5, 12);
    return b.Build("hair-afro");
}

std::shared_ptr<platform::Mesh> Long() {
    MeshBuilder b;
    Crop(b, 1.1f);
    b.Box({0, 0.04f, -0.105f}, {0.23f, 0.24f, 0.07f});  // down the back of the neck
    for (float x : {-0.115f, 0.115f}) b.Box({x, 0.07f, -0.03f}, {0.05f, 0.18f, 0.12f});
    return b.Build("hair-long");
}

std::shared_ptr<platform::Mesh> Bun() {
    MeshBuilder b;
    Crop(b, 1.06f);
    b.Ellipsoid({0, 0.27f, -0.1f}, {0.055f, 0.05f, 0.05f}, 4, 7);
    return b.Build("hair-bun");
}

std::shared_ptr<platform::Mesh> Quiff() {
    MeshBuilder b;
    Dome(b, kSkull, kSkullRadii * 1.04f, 0.3f * kPi, 0.58f * kPi);
    b.Ellipsoid({0, 0.275f, 0.06f}, {0.1f, 0.055f, 0.085f}, 4, 8);
    return b.Build("hair-quiff");
}

std::shared_ptr<platform::Mesh> Dreadlocks() {
    MeshBuilder b;
    Crop(b, 1.1f);
    for (int i = 0; i < 11; ++i) {
        // Sweeps from 0.45 pi to 1.55 pi, evenly about the back at pi, which keeps the locks off
        // the face.
        const float ph = 0.45f * kPi + (1.1f * kPi) * static_cast<float>(i) / 10.0f;
        const Vec3 root = OnSkull(0.55f * kPi, ph, 1.08f);
        const Vec3 tip = root + Vec3(std::sin(ph) * 0.03f, -0.2f, std::cos(ph) * 0.03f);
        b.Tube(root, tip, 0.022f, 0.016f, 4, true);
    }
    return b.Build("hair-dreadlocks");
}
}  // namespace

std::array<std::shared_ptr<platform::Mesh>, kHairShapes> HairShapes::Make() {
    // The position in this list is the style number, so a new style goes at the end.
    return {Buzz(), ShortCrop(), Spikes(), Mohawk(), Afro(), Long(), Bun(), Quiff(), Dreadlocks()};
}

}  // namespace art
