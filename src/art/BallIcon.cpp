#include "art/BallIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace art {

namespace {

// The twelve points of an icosahedron: the pentagons of a football sit round them.
std::array<glm::vec3, 12> IcosahedronPoints() {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::array<glm::vec3, 12> p = {glm::vec3{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                   {0, -1, t},          {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                   {t, 0, -1},          {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& v : p) v = glm::normalize(v);
    return p;
}

constexpr float kPi = 3.14159265358979f;
// Angular sizes on the unit sphere, radians.
constexpr float kPentagonRadius = 0.33f;
constexpr float kSeam = 0.012f;

}  // namespace

std::shared_ptr<platform::Texture> BallIcon::Texture(int size) {
    static std::map<int, std::shared_ptr<platform::Texture>> made;
    auto& texture = made[size];
    if (!texture)
        texture = Image::Deferred(
            size, size, [size] { return Make(size); }, "ball " + std::to_string(size));
    return texture;
}

Image BallIcon::Make(int size) {
    Image img(size, size);
    if (size < 1) return img;
    const auto points = IcosahedronPoints();
    // Turned a little so a pentagon faces the viewer slightly off centre, as a ball at rest.
    const float yaw = 0.45f, pitch = 0.35f;
    const glm::mat3 turnY{std::cos(yaw), 0, -std::sin(yaw), 0, 1, 0,
                          std::sin(yaw), 0, std::cos(yaw)};
    const glm::mat3 turnX{
        1, 0, 0, 0, std::cos(pitch), std::sin(pitch), 0, -std::sin(pitch), std::cos(pitch)};
    const glm::mat3 turn = turnX * turnY;
    const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.8f));
    const float r = size * 0.5f;
    const Colour white = Colour::Rgb(246, 246, 242);
    const Colour panel = Colour::Rgb(28, 30, 38);
    const Colour seam = Colour::Rgb(150, 152, 160);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = (x + 0.5f - r) / r, py = (r - y - 0.5f) / r;
            const float d2 = px * px + py * py;
            const float edge = (1.0f - std::sqrt(d2)) * r;  // pixels inside the rim
            if (edge <= -0.5f) continue;
            const glm::vec3 n{px, py, std::sqrt(std::max(0.0f, 1.0f - d2))};
            const glm::vec3 q = turn * n;
            // The nearest point decides the pentagon; the edges to its neighbours carry the
            // seams between hexagons (the middle third of each edge of the icosahedron).
            int nearest = 0;
            for (int i = 1; i < 12; ++i)
                if (glm::dot(q, points[i]) > glm::dot(q, points[nearest])) nearest = i;
            const glm::vec3 c = points[nearest];
            const float angle = std::acos(std::clamp(glm::dot(q, c), -1.0f, 1.0f));
            // Corners point at the neighbouring points; first neighbour sets the frame.
            int first = nearest == 0 ? 1 : 0;
            for (int i = 0; i < 12; ++i)
                if (i != nearest && glm::dot(points[i], c) > glm::dot(points[first], c)) first = i;
            const glm::vec3 u = glm::normalize(points[first] - c * glm::dot(points[first], c));
            const glm::vec3 v = glm::cross(c, u);
            const float theta = std::atan2(glm::dot(q, v), glm::dot(q, u));
            const float sector = 2.0f * kPi / 5.0f;
            const float local = std::fmod(theta + 2.0f * kPi, sector) - sector / 2.0f;
            const float boundary = kPentagonRadius * std::cos(sector / 2.0f) / std::cos(local);
            bool onSeam = std::abs(angle - boundary) < kSeam;
            for (int i = 0; i < 12 && !onSeam; ++i) {
                if (i == nearest || glm::dot(points[i], c) < 0.4f) continue;  // neighbours only
                const glm::vec3 normal = glm::normalize(glm::cross(c, points[i]));
                const float along = glm::dot(q, glm::normalize(points[i] + c));
                onSeam = std::abs(glm::dot(q, normal)) < kSeam && along > std::cos(0.19f);
            }
            Colour col = angle < boundary ? panel : white;
            if (onSeam) col = seam;
            const float shade = 0.62f + 0.38f * std::max(0.0f, glm::dot(n, light));
            const float rim = 0.85f + 0.15f * n.z;
            col = col.Scaled(shade * rim);
            img.Blend(x, y, col, std::clamp(edge + 0.5f, 0.0f, 1.0f));
        }
    return img;
}

}  // namespace art
