/*
 * Breaks shapes down into triangles. Triangle applies the transform, works out the face normal and
 * passes three corners to Vertex, which appends to the parallel position, normal, uv and colour
 * lists and to the current submesh's indices. Submesh, colour and transform are read as each face
 * is added, so they must be set before the shape they are meant for. Build leaves the builder
 * unchanged, so shapes can be added and built again.
 */
#include "art/MeshBuilder.h"

#include <cmath>

namespace art {

using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {
constexpr float kPi = 3.14159265f;
}

// Slots may be chosen in any order: a skipped one stays an empty list that Build still passes on,
// so submesh i keeps its number.
void MeshBuilder::SetSubmesh(std::size_t i) {
    if (submeshes_.size() <= i) submeshes_.resize(i + 1);
    submesh_ = i;
}

void MeshBuilder::Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    // The index is the list's size before the push, so this line must come first.
    submeshes_[submesh_].push_back(static_cast<std::uint32_t>(positions_.size()));
    positions_.push_back(p);
    normals_.push_back(n);
    uvs_.push_back(uv);
    colours_.push_back(colour_);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc) {
    // Corners are moved before the normal is taken, so it stays true under uneven scaling; a
    // mirroring transform turns the face to its other side.
    a = Vec3(transform_ * Vec4(a, 1.0f));
    b = Vec3(transform_ * Vec4(b, 1.0f));
    c = Vec3(transform_ * Vec4(c, 1.0f));
    const Vec3 cross = glm::cross(b - a, c - a);
    const float len = glm::length(cross);
    if (len < 1e-12f) return;  // degenerate faces (a tube's pointed end) are dropped
    const Vec3 n = cross / len;
    Vertex(a, n, ua);
    Vertex(b, n, ub);
    Vertex(c, n, uc);
}

// Split along a-c, each half with its own normal. If two neighbouring corners coincide, one half
// is dropped and the other still stands, as at a tube's point.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
}

void MeshBuilder::Box(Vec3 c, Vec3 s) {
    const Vec3 h = s * 0.5f;
    const Vec3 p[8] = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, -h.z),
                       c + Vec3(h.x, h.y, -h.z),   c + Vec3(-h.x, h.y, -h.z),
                       c + Vec3(-h.x, -h.y, h.z),  c + Vec3(h.x, -h.y, h.z),
                       c + Vec3(h.x, h.y, h.z),    c + Vec3(-h.x, h.y, h.z)};
    // Each face is ordered so its normal points out of the box: here (0, 1, 0) x (1, 1, 0) gives
    // (0, 0, -1).
    Quad(p[0], p[3], p[2], p[1]);  // -z
    Quad(p[5], p[6], p[7], p[4]);  // +z
    Quad(p[4], p[7], p[3], p[0]);  // -x
    Quad(p[1], p[2], p[6], p[5]);  // +x
    Quad(p[3], p[7], p[6], p[2]);  // +y
    Quad(p[4], p[0], p[1], p[5]);  // -y
}

void MeshBuilder::Tube(Vec3 a, Vec3 b, float ra, float rb, int sides, bool caps, Vec4 uv,
                       float phase) {
    const Vec3 axis = b - a;
    const float len = glm::length(axis);
    if (len < 1e-6f || sides < 3) return;
    const Vec3 dir = axis / len;
    // A frame whose "front" is +z where possible, so u = 0.5 faces forward on upright parts.
    Vec3 front = std::fabs(dir.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Removes the part along the axis. Starting from y when the axis is near z keeps the remainder
    // from shrinking to nothing.
    front = glm::normalize(front - dir * glm::dot(front, dir));
    const Vec3 side = glm::cross(dir, front);
    auto ring = [&](Vec3 centre, float r, int i) {
        // u = 0 at the back, 0.5 at the front.
        const float ang = 2.0f * kPi * ((static_cast<float>(i) + phase) / sides) - kPi;
        // With 4 sides and phase 0 the corners lie at -180, -90, 0 and 90 degrees; phase 0.5 moves
        // them to -135, -45, 45 and 135, so a face is centred on the front.
        return centre + (front * std::cos(ang) + side * std::sin(ang)) * r;
    };
    for (int i = 0; i < sides; ++i) {
        const float u0 = uv.x + (uv.z - uv.x) * static_cast<float>(i) / sides;
        const float u1 = uv.x + (uv.z - uv.x) * static_cast<float>(i + 1) / sides;
        const Vec3 a0 = ring(a, ra, i), a1 = ring(a, ra, i + 1);
        const Vec3 b0 = ring(b, rb, i), b1 = ring(b, rb, i + 1);
        Quad(a0, a1, b1, b0, {u0, uv.w}, {u1, uv.w}, {u1, uv.y}, {u0, uv.y});
        if (caps) {
            const Vec2 mid{0.5f * (uv.x + uv.z), uv.y + 0.02f};
            // The two caps run in opposite corner order, so each looks away from the tube.
            if (ra > 0.0f) Triangle(a, a1, a0, Vec2(mid.x, uv.w - 0.02f), {u1, uv.w}, {u0, uv.w});
            if (rb > 0.0f) Triangle(b, b0, b1, mid, {u0, uv.y}, {u1, uv.y});
        }
    }
}

void MeshBuilder::Ellipsoid(Vec3 c, Vec3 r, int rings, int segments) {
    auto point = [&](int ringIdx, int seg) {
        const float th = kPi * static_cast<float>(ringIdx) / rings;
        const float ph = 2.0f * kPi * static_cast<float>(seg) / segments;
        return c + Vec3(std::sin(th) * std::sin(ph) * r.x, std::cos(th) * r.y,
                        std::sin(th) * std::cos(ph) * r.z);
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const Vec3 p00 = point(i, j), p01 = point(i, j + 1);
            const Vec3 p10 = point(i + 1, j), p11 = point(i + 1, j + 1);
            // All corners of a face share one uv, so it samples a single point of the picture.
            const Vec2 uv{static_cast<float>(j) / segments, static_cast<float>(i) / rings};
            // At a pole one edge shrinks to a point, so a triangle fills the step.
            if (i == 0)
                Triangle(p00, p10, p11, uv, uv, uv);
            else if (i == rings - 1)
                Triangle(p00, p10, p01, uv, uv, uv);
            else
                Quad(p00, p10, p11, p01, uv, uv, uv, uv);
        }
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments, Vec3 origin) {
    // Written as k + 1 < size so that an empty profile doesn't wrap below zero. Faces look away
    // from the axis where the profile climbs and towards it where it falls.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k)
        for (int j = 0; j < segments; ++j) {
            const float a0 = 2.0f * kPi * j / segments, a1 = 2.0f * kPi * (j + 1) / segments;
            auto at = [&](const Vec2& p, float a) {
                return origin + Vec3(std::sin(a) * p.x, p.y, std::cos(a) * p.x);
            };
            const Vec3 p00 = at(profile[k], a0), p01 = at(profile[k], a1);
            const Vec3 p10 = at(profile[k + 1], a0), p11 = at(profile[k + 1], a1);
            if (profile[k].x <= 0.0f)
                Triangle(p00, p11, p10);
            else if (profile[k + 1].x <= 0.0f)
                Triangle(p00, p01, p10);
            else
                Quad(p00, p01, p11, p10);
        }
}

std::shared_ptr<platform::Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = platform::Mesh::Create(std::move(name));
    mesh->SetPositions(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUvs(uvs_);
    mesh->SetColors(colours_);
    for (std::size_t i = 0; i < submeshes_.size(); ++i) mesh->SetSubmesh(i, submeshes_[i]);
    return mesh;
}

}  // namespace art
