/*
 * Models the parts of a figure as small meshes, each from a few tubes, ellipsoids and boxes in the
 * frame of its bone. Make builds one set, which the templates then share. A part with several
 * materials switches submesh between shapes, and those submesh numbers must match the order of the
 * material list given to its renderer. Neighbouring parts overlap at the joints, so lengths here
 * depend on the bone offsets in kBones.
 */
#include "art/CharacterMeshes.h"

#include "art/JerseyTexture.h"
#include "art/MeshBuilder.h"

namespace art {

using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {
constexpr float kTex = static_cast<float>(JerseyTexture::kSize);
// Kit texture regions as (u0, v0, u1, v1).
constexpr Vec4 kShirtUv{0.0f, 0.0f, 1.0f, JerseyTexture::kShirtRows / kTex};
constexpr Vec4 kSleeveUv{0.0f, JerseyTexture::kSleeveTop / kTex, 1.0f,
                         (JerseyTexture::kSleeveTop + JerseyTexture::kSleeveRows) / kTex};
// Shorts and socks share the same rows of the texture: shorts take the left half (u 0 to 0.5),
// socks the right.
constexpr Vec4 kShortsUv{0.0f, JerseyTexture::kShortsTop / kTex, 0.5f,
                         (JerseyTexture::kShortsTop + JerseyTexture::kShortsRows) / kTex};
constexpr Vec4 kSocksUv{0.5f, JerseyTexture::kShortsTop / kTex, 1.0f,
                        (JerseyTexture::kShortsTop + JerseyTexture::kShortsRows) / kTex};
// On the 16-pixel skin texture this covers about pixels 3 to 13, clear of the edges.
constexpr Vec4 kSkinUv{0.2f, 0.2f, 0.8f, 0.8f};

// A squashed tube: its cross-section is scaled by depth along z (torsos are flatter than wide).
void FlatTube(MeshBuilder& b, Vec3 a, Vec3 c, float ra, float rc, float depth, int sides, Vec4 uv,
              bool caps = true) {
    // The scale works about z = 0, so both ends must lie on that plane or the tube would shift as
    // well as flatten. The chest radius 0.225 at depth 0.62 gives a half-depth of about 0.14.
    // Without the reset, later shapes of this builder would be squashed too.
    b.SetTransform(glm::scale(platform::Mat4(1.0f), Vec3(1.0f, 1.0f, depth)));
    b.Tube(a, c, ra, rc, sides, caps, uv, 0.5f);
    b.ResetTransform();
}

std::shared_ptr<platform::Mesh> Head() {
    MeshBuilder b;
    b.Ellipsoid({0, 0.14f, 0.005f}, {0.118f, 0.145f, 0.13f}, 6, 10);     // skull and face
    b.Ellipsoid({0, 0.07f, 0.045f}, {0.085f, 0.06f, 0.09f}, 3, 8);       // jaw and chin
    b.Box({0, 0.125f, 0.13f}, {0.03f, 0.05f, 0.04f});                    // nose
    // The ears are centred at the skull's own half-width, 0.118, so their outer halves stick out.
    b.Ellipsoid({-0.118f, 0.13f, 0.0f}, {0.02f, 0.035f, 0.025f}, 3, 5);  // ears
    b.Ellipsoid({0.118f, 0.13f, 0.0f}, {0.02f, 0.035f, 0.025f}, 3, 5);
    b.SetSubmesh(1);
    b.SetColour(Vec4(1.0f));
    for (float x : {-0.045f, 0.045f})
        b.Ellipsoid({x, 0.165f, 0.118f}, {0.022f, 0.018f, 0.012f}, 3, 6);
    b.SetSubmesh(2);
    for (float x : {-0.047f, 0.047f}) b.Box({x, 0.2f, 0.122f}, {0.05f, 0.012f, 0.014f});
    b.Box({0, 0.075f, 0.125f}, {0.045f, 0.01f, 0.012f});
    return b.Build("head");
}

std::shared_ptr<platform::Mesh> Torso() {
    MeshBuilder b;
    // Waist to chest, then a shoulder yoke; faces front and back are flat for the number.
    FlatTube(b, {0, -0.02f, 0}, {0, 0.3f, 0}, 0.17f, 0.225f, 0.62f, 8, kShirtUv, false);
    // The yoke starts at the height and radius where the tube below ends, so the two meet without
    // a step. Its thin strip of v, 0 to 0.02, keeps the shirt's pattern from repeating on the
    // shoulders.
    FlatTube(b, {0, 0.3f, 0}, {0, 0.46f, 0}, 0.225f, 0.12f, 0.62f, 8, Vec4(0, 0, 1, 0.02f));
    return b.Build("torso");
}

std::shared_ptr<platform::Mesh> Shorts() {
    MeshBuilder b;
    FlatTube(b, {0, -0.14f, 0}, {0, 0.06f, 0}, 0.19f, 0.17f, 0.7f, 8, kShortsUv);
    return b.Build("shorts");
}

std::shared_ptr<platform::Mesh> Limb(float from, float to, float ra, float rb, Vec4 uv,
                                     const char* name, int sides = 6) {
    MeshBuilder b;
    b.Tube({0, from, 0}, {0, to, 0}, ra, rb, sides, true, uv);
    return b.Build(name);
}

std::shared_ptr<platform::Mesh> Hand(float scale, const char* name) {
    MeshBuilder b;
    // Offset and radii scale together in y, so a larger hand grows down from the wrist: the top is
    // at 0.01 for the hand and 0.0135 for the glove at 1.35.
    b.Ellipsoid({0, -0.06f * scale, 0.005f}, Vec3(0.038f, 0.07f, 0.05f) * scale, 4, 6);
    b.Ellipsoid({0.0f, -0.03f * scale, 0.045f * scale}, Vec3(0.018f, 0.04f, 0.018f) * scale, 3, 5);
    return b.Build(name);
}

std::shared_ptr<platform::Mesh> Thigh() {
    MeshBuilder b;
    b.Tube({0, 0.02f, 0}, {0, -0.2f, 0}, 0.098f, 0.09f, 7, true, kShortsUv);
    b.SetSubmesh(1);
    // The leg starts 0.02 above the hem and is narrower than the cloth, so its upper end is hidden
    // inside the shorts.
    b.Tube({0, -0.18f, 0}, {0, -0.45f, 0}, 0.072f, 0.058f, 6, true, kSkinUv);
    return b.Build("thigh");
}

std::shared_ptr<platform::Mesh> Shin() {
    MeshBuilder b;
    // The sock comes first although the knee is above it, so that slot 0 is kit and slot 1 skin,
    // as on the thigh.
    b.Tube({0, -0.07f, 0}, {0, -0.4f, 0}, 0.062f, 0.045f, 6, true, kSocksUv);
    b.SetSubmesh(1);
    b.Tube({0, 0.02f, 0}, {0, -0.09f, 0}, 0.058f, 0.058f, 6, true, kSkinUv);
    return b.Build("shin");
}

std::shared_ptr<platform::Mesh> Boot() {
    MeshBuilder b;
    b.Tube({0, -0.025f, -0.06f}, {0, -0.035f, 0.16f}, 0.052f, 0.038f, 6, true);
    b.SetSubmesh(1);
    b.SetColour({0.15f, 0.15f, 0.16f, 1.0f});
    // The ankle rests at 0.98 - 0.05 - 0.44 - 0.41 = 0.08 above the ground and the sole's
    // underside is at -0.072 - 0.008 = -0.08, so the figure stands exactly on y = 0. Changing a
    // leg offset in kBones breaks this.
    b.Box({0, -0.072f, 0.045f}, {0.085f, 0.016f, 0.25f});
    return b.Build("boot");
}
}  // namespace

CharacterMeshes CharacterMeshes::Make() {
    CharacterMeshes m;
    m.head = Head();
    m.neck = Limb(0.38f, 0.56f, 0.058f, 0.052f, kSkinUv, "neck");
    m.torso = Torso();
    m.shorts = Shorts();
    m.sleeve = Limb(0.03f, -0.15f, 0.078f, 0.068f, kSleeveUv, "sleeve");
    m.longSleeve = Limb(0.03f, -0.29f, 0.076f, 0.058f, kSleeveUv, "long-sleeve");
    m.cuff = Limb(0.02f, -0.25f, 0.058f, 0.05f, kSleeveUv, "cuff");
    // The upper arm begins inside the short sleeve, which ends at -0.15, and runs to -0.29, just
    // past the elbow at -0.28. The forearm starts 0.02 above the elbow, so the two overlap by 0.03
    // at rest and the joint stays covered when it bends.
    m.upperArm = Limb(-0.12f, -0.29f, 0.058f, 0.05f, kSkinUv, "upper-arm");
    m.forearm = Limb(0.02f, -0.25f, 0.05f, 0.04f, kSkinUv, "forearm");
    m.hand = Hand(1.0f, "hand");
    m.glove = Hand(1.35f, "glove");
    m.thigh = Thigh();
    m.shin = Shin();
    m.boot = Boot();
    return m;
}

}  // namespace art
