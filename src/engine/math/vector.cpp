/*
 * Vector and rotation arithmetic that gives a defined result where a direction is missing.
 * Normalize turns a too short vector into exact zero, and the functions that build rotations test
 * for that zero to pick another axis or return the identity. The turning functions measure an
 * angle, limit it and then rotate by it.
 */
#include "engine/math/vector.h"

namespace vandrel {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vector{};
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = Length(v);
    // The second test keeps a zero vector from being divided by its length when `maxLength` is
    // negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// The cross product with an almost parallel axis nearly vanishes, so steep vectors use kRight
// instead of kUp.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalize(Cross(std::abs(unit.y) < 0.99f ? kUp : kRight, unit)); }

/// The axis about which `from` turns to `to` by the shortest way.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalize(Cross(Normalize(from), Normalize(to)));
    // Parallel and opposite vectors have no cross product. For opposite ones, any perpendicular
    // axis gives a valid half turn.
    return axis == Vec3{} ? AnyPerpendicular(Normalize(from)) : axis;
}

}  // namespace

Vec2 Normalize(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalize(Vec3 v) { return UnitOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    // Returning `to` itself makes the arrival exact, so callers can compare for equality.
    return Distance(from, to) <= maxStep ? to : from + Shortened(to - from, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Shortened(to - from, maxStep);
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const float lengthSquared = LengthSquared(b - a);
    // Lerp clamps the fraction, which keeps the result between the ends.
    return lengthSquared > 0 ? Lerp(a, b, Dot(point - a, b - a) / lengthSquared) : a;
}

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) == 0 || LengthSquared(b) == 0) return 0;
    // Both arguments grow with the two lengths, so neither vector need be a unit, and the result
    // stays precise near 0 and 180, where an arc cosine does not.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return AngleAxis(std::min(Angle(from, to), maxDegrees), TurningAxis(from, to)) * from;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const float pitch = PitchOf(forward);
    const float yaw = YawOf(forward);
    // With yaw and pitch undone, only the roll about z is left, and it shows in where the right
    // axis points.
    const Vec3 right = Inverse(Euler(pitch, yaw)) * (rotation * kRight);
    return {pitch, yaw, Degrees(std::atan2(right.y, right.x))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalize(Cross(up, z));
    // `up` runs along `forward` here, so x is taken from a world axis that does not.
    if (x == Vec3{}) x = Normalize(ProjectOnPlane(std::abs(z.x) < 0.99f ? kRight : kForward, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

// The dot product is the cosine of half the angle. A quaternion and its negative are the same
// rotation, hence the absolute value; the minimum keeps rounding from pushing the arc cosine out
// of its domain.
float Angle(Quat a, Quat b) { return 2 * Degrees(std::acos(std::min(std::abs(Dot(a, b)), 1.0f))); }

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the fraction is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace vandrel
