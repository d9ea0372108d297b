/*
 * Builds flat ring markers in the ground plane, as child nodes that start inactive until a caller
 * switches them on. Shapes are assembled from ring arcs and triangles in a MeshBuilder, then drawn
 * with an unlit, see-through material. Build makes the set under a footballer from parallel
 * arrays, while BuildUserMarker makes a single wider one. Markers that turn carry a Spinner, which
 * advances their rotation on every update.
 */
#include "art/HighlightEffects.h"

#include <cmath>
#include <string>

#include "art/MeshBuilder.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace art {

using platform::Vec3;
using platform::Vec4;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kLift = 0.03f;  // above the grass, below the boots' soles' shadow

// A flat ring segment from angle a0 to a1, facing up.
void RingArc(MeshBuilder& b, float inner, float outer, float a0, float a1, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Angle 0 points along +z and grows towards +x. The end of step i uses the same formula as
        // the start of step i + 1, so neighbouring quads meet without a gap.
        const float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
        const Vec3 i0{std::sin(t0) * inner, 0, std::cos(t0) * inner};
        const Vec3 i1{std::sin(t1) * inner, 0, std::cos(t1) * inner};
        const Vec3 o0{std::sin(t0) * outer, 0, std::cos(t0) * outer};
        const Vec3 o1{std::sin(t1) * outer, 0, std::cos(t1) * outer};
        b.Quad(i0, i1, o1, o0);
    }
}

platform::MaterialPtr MarkerMaterial(const char* name, Vec4 colour) {
    auto m = platform::Material::Create(name, colour);
    m->unlit = true;
    // Needed for the alpha values below 1 in the marker colours and in the faint inner areas.
    m->transparent = true;
    m->doubleSided = true;
    return m;
}
}  // namespace

void Spinner::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 60 degrees per
    // second over a 0.02 s frame turns 1.2 degrees.
    const float dt = engine().time().DeltaTime();
    object()->SetLocalRotation(object()->localRotation() *
                               platform::Euler(0.0f, degreesPerSecond * dt, 0.0f));
}

std::array<platform::SceneObject*, kHighlightCount> HighlightEffects::Build(
    platform::SceneObject& footballer, float groundHeight) {
    // One builder per marker. The index also selects the colour, name and spin below, so all four
    // arrays must keep the same order.
    std::array<MeshBuilder, kHighlightCount> b;
    // 0: selection, a bright ring broken in three with an inner glow.
    for (int k = 0; k < 3; ++k) {
        const float a = 2.0f * kPi * k / 3.0f;
        // Each third spans about 2.09 radians. Trimming 0.15 from both ends leaves a gap of 0.3
        // between neighbouring arcs.
        RingArc(b[0], 0.72f, 0.9f, a + 0.15f, a + 2.0f * kPi / 3.0f - 0.15f, 8);
    }
    // Set after the outer ring, so that only the glow is fainter.
    b[0].SetColour({1, 1, 1, 0.35f});
    RingArc(b[0], 0.5f, 0.72f, 0.0f, 2.0f * kPi, 24);
    // 1: shot pending, a ring with eight points.
    RingArc(b[1], 0.62f, 0.76f, 0.0f, 2.0f * kPi, 24);
    for (int k = 0; k < 8; ++k) {
        const float a = 2.0f * kPi * k / 8.0f;
        // Each point's base lies on the ring's outer edge, 0.24 radians wide, and its tip reaches
        // out to 1.15.
        const Vec3 l{std::sin(a - 0.12f) * 0.76f, 0, std::cos(a - 0.12f) * 0.76f};
        const Vec3 r{std::sin(a + 0.12f) * 0.76f, 0, std::cos(a + 0.12f) * 0.76f};
        const Vec3 tip{std::sin(a) * 1.15f, 0, std::cos(a) * 1.15f};
        b[1].Triangle(l, r, tip);
    }
    // 2: sprint or press, two thin rings.
    RingArc(b[2], 0.66f, 0.74f, 0.0f, 2.0f * kPi, 24);
    RingArc(b[2], 0.86f, 0.94f, 0.0f, 2.0f * kPi, 24);
    // 3: pass pending, twelve dashes.
    for (int k = 0; k < 12; ++k) {
        const float a = 2.0f * kPi * k / 12.0f;
        // Dashes start every 0.52 radians and cover 0.3, leaving gaps of about 0.22.
        RingArc(b[3], 0.7f, 0.86f, a, a + 0.3f, 2);
    }
    const std::array<Vec4, kHighlightCount> colours{{{1.0f, 0.9f, 0.1f, 0.9f},
                                                     {1.0f, 0.25f, 0.15f, 0.9f},
                                                     {0.2f, 0.9f, 1.0f, 0.85f},
                                                     {0.3f, 1.0f, 0.35f, 0.9f}}};
    const std::array<const char*, kHighlightCount> names{"Selection Marker", "Shot Pending",
                                                         "Sprint Or Press", "Pass Pending"};
    // Degrees per second. Zero means no Spinner is added, and a negative value turns the other
    // way.
    const std::array<float, kHighlightCount> spin{60.0f, 0.0f, -120.0f, -45.0f};
    std::array<platform::SceneObject*, kHighlightCount> out{};
    for (int i = 0; i < kHighlightCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        platform::SceneObject* o = footballer.CreateChild(names[k]);
        o->SetLayer(0);
        // Going down by groundHeight reaches the grass. The extra 0.002 per index keeps markers
        // shown together from lying in one plane and flickering: with a height of 1, they sit from
        // -0.97 to -0.964.
        o->SetLocalPosition({0.0f, -groundHeight + kLift + 0.002f * i, 0.0f});
        o->AddComponent<platform::MeshRenderer>(b[k].Build(names[k]),
                                                std::vector{MarkerMaterial(names[k], colours[k])});
        if (spin[k] != 0.0f) o->AddComponent<Spinner>()->degreesPerSecond = spin[k];
        o->SetActive(false);
        out[k] = o;
    }
    return out;
}

platform::SceneObject* HighlightEffects::BuildUserMarker(platform::SceneObject& parent,
                                                         bool passTarget) {
    MeshBuilder b;
    if (passTarget) {
        for (int k = 0; k < 10; ++k) {
            const float a = 2.0f * kPi * k / 10.0f;
            RingArc(b, 0.95f, 1.15f, a, a + 0.4f, 3);
        }
    } else {
        RingArc(b, 1.0f, 1.3f, 0.0f, 2.0f * kPi, 32);
        b.SetColour({1, 1, 1, 0.3f});
        // With an inner radius of 0 the ring closes into a full disc.
        RingArc(b, 0.0f, 1.0f, 0.0f, 2.0f * kPi, 32);
    }
    const char* name = passTarget ? "Pass Target Marker" : "User Marker";
    // The node keeps its parent's origin, with no lift of its own, so the caller decides the
    // height.
    platform::SceneObject* o = parent.CreateChild(name);
    o->SetLayer(0);
    o->AddComponent<platform::MeshRenderer>(b.Build(name),
                                            std::vector{MarkerMaterial(name, kUserMarkerColour)});
    // Only the dashed ring turns, since a turning solid ring would look the same.
    if (passTarget) o->AddComponent<Spinner>()->degreesPerSecond = 90.0f;
    o->SetActive(false);
    return o;
}

}  // namespace art
