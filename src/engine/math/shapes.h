#pragma once

#include <optional>
#include <span>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace vandrel {

/// Scales, then rotates, then moves.
struct Transform {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (point * scale); }
    Vec3 ApplyInverse(Vec3 point) const { return Unscale(Inverse(rotation) * (point - position)); }
    /// Divides by the scale; a flattened axis gives 0.
    Vec3 Unscale(Vec3 v) const {
        return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
    }
    /// Scales multiply axis by axis: a transform never shears.
    Transform operator*(const Transform& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle, edges included.
struct Box2 {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Boxes that only touch do not overlap.
    bool Overlaps(const Box2& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Box2&) const = default;
};

/// The shortest move along `axis` (0 for x, 1 for y) that takes `box` off every one of `obstacles` while its centre
/// stays within `centres`: 0 when it is clear as it is, none when no such place is found.
std::optional<float> MoveClear(const Box2& box, int axis, Range centres, std::span<const Box2> obstacles);

/// Whether the segment from `from` to `to` passes through the triangle, from either side, or ends on it.
bool SegmentCrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c);

/// An axis-aligned box. It starts empty and grows to hold what is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 HalfSize() const { return Size() * 0.5f; }
    Vec3 Closest(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// Whether the segment from `from` to `to` passes through the box or ends in it.
    bool CrossedBy(Vec3 from, Vec3 to) const;
    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Transformed(const Transform& transform) const {
        if (IsEmpty()) return {};
        const glm::mat3 axes = glm::mat3_cast(transform.rotation);
        const Vec3 size = glm::abs(Size() * transform.scale);
        return Around(transform.Apply(Center()),
                      glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z);
    }
};

}  // namespace vandrel
