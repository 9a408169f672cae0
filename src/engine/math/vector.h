#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

// Space is left-handed: x right, y up, z forward. Yaw runs from z towards x, and positive pitch looks down.
// Lengths are metres and angles degrees. Vectors start as zero, rotations and matrices as the identity.
namespace vandrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kDown{0, -1, 0};
/// Marks a missing place.
inline constexpr Vec3 kNowhere{kNaN, kNaN, kNaN};
inline bool IsNowhere(Vec3 point) { return std::isnan(point.x); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

/// Zero for a vector too short to have a direction.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * Dot(v, unitNormal); }
Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b);

inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromXZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

/// The unit vector (sin, 0, cos): the way a yaw faces.
inline Vec3 YawDirection(float yaw) { return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))}; }
/// The point (cos, 0, sin) × radius: counted from x towards z.
inline Vec3 OnCircle(float degrees, float radius) { return YawDirection(90 - degrees) * radius; }
inline float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
inline float PitchOf(Vec3 direction) { return Degrees(std::atan2(-direction.y, Length(Flat(direction)))); }
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Turns `from` towards `to`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll = 0);
/// The (pitch, yaw, roll) that give this rotation, each in -180..180.
Vec3 EulerAngles(Quat rotation);
inline Quat YawRotation(float yaw) { return AngleAxis(yaw, kUp); }
/// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline float Dot(Quat a, Quat b) { return glm::dot(a, b); }
float Angle(Quat a, Quat b);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace vandrel
