/*
 * Vector and rotation helpers without state, taking and returning degrees while glm works in
 * radians. Lengths are tested before dividing and cosines limited before acos, so zero vectors and
 * rounding do not turn into NaN.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = Normalized(forward);
    // An exact compare is enough, as Normalized returns exactly zero for short input.
    if (f == Vec3(0.0f)) return Identity();
    Vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Looking straight along up: any right will do, take one that is stable.
        right = glm::cross(std::abs(f.z) < 0.9f ? kForward : kRight, f);
    }
    right = glm::normalize(right);
    // f and right are perpendicular unit vectors, so u already has length 1.
    const Vec3 u = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation; the absolute value picks the shorter way round.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees count as zero, which makes RotateTowards land exactly on its
    // target.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-15f || lb < 1e-15f) return 0.0f;
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

Vec3 RotateYaw(const Vec3& v, float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), kUp) * v;
}

Quat Euler(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), kRight);
    const Quat qy = glm::angleAxis(glm::radians(y), kUp);
    const Quat qz = glm::angleAxis(glm::radians(z), kForward);
    return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& qIn) {
    // Inverse of q = qy * qx * qz for the rotation matrix R = Ry Rx Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Past about 89.2 degrees of pitch, y and z turn about nearly the same axis and cannot be told
    // apart. The other branch sets z to 0 and gives the whole turn to y.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float r) {
        // Brings asin and atan2 results into 0 to 360: -90 becomes 270.
        float d = glm::degrees(r);
        while (d < 0.0f) d += 360.0f;
        while (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Vec3 Normalized(const Vec3& v) {
    const float l = glm::length(v);
    if (l < 1e-5f) return Vec3(0.0f);
    return v / l;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 d = target - current;
    const float l = glm::length(d);
    // The zero test matters when maxDistance is negative: the first test then fails and d / l
    // would divide by zero.
    if (l <= maxDistance || l == 0.0f) return target;
    return current + d / l * maxDistance;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    const float l = glm::length(v);
    if (l > maxLength && l > 0.0f) return v / l * maxLength;
    return v;
}

}  // namespace platform
