#pragma once
// Vector and rotation arithmetic with the game's conventions: y up, the pitch in the x-z plane,
// forward is +z, positive yaw turns +z towards +x. Angles in the game's words are degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat Identity() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The rotation that turns +z onto forward, with up as close to the given up as possible.
// A zero forward gives the identity; a forward parallel to up picks another up.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// Rotates from towards to by at most maxDegrees (never past to).
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Angle between two rotations, 0 to 180 degrees.
float Angle(const Quat& a, const Quat& b);

// Angle between two directions, 0 to 180 degrees; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);

// Rotates v about the vertical axis by yawDegrees.
Vec3 RotateYaw(const Vec3& v, float yawDegrees);

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(float xDegrees, float yDegrees, float zDegrees);
inline Quat Euler(const Vec3& d) {
    return Euler(d.x, d.y, d.z);
}
// Euler angles in degrees (each 0 to 360) of a rotation, inverse of Euler().
Vec3 EulerAngles(const Quat& q);

// Unit vector along v; the zero vector (or one shorter than 1e-5) gives the zero vector.
Vec3 Normalized(const Vec3& v);

inline float Length(const Vec3& v) {
    return glm::length(v);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

// The direction +z points to under rotation q.
inline Vec3 Forward(const Quat& q) {
    return q * kForward;
}

// Moves current towards target by at most maxDistance.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace platform
