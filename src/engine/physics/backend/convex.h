#pragma once

#include <optional>

#include "engine/math/shapes.h"

namespace vandrel {

/// A place on a surface with its outward normal, and how far off it is.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Every point within `radius` of a box. A sphere's box is a point and a capsule's is a line.
struct RoundedBox {
    Vec3 center{};
    Quat rotation{};
    Vec3 halfSize{};
    float radius = 0;

    bool operator==(const RoundedBox&) const = default;
    bool IsSphere() const { return halfSize == Vec3{}; }
    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const { return radius + std::min({halfSize.x, halfSize.y, halfSize.z}); }
    Bounds WorldBounds() const;
    /// The distance is negative from inside.
    SurfacePoint Nearest(Vec3 point) const;
};

/// One-sided: it stops only what comes from its front.
struct Triangle {
    Vec3 a, b, c;

    Vec3 Normal() const;
    SurfacePoint Nearest(Vec3 point) const;
};

/// Where a sphere that travels along a ray first touches. A radius of 0 casts the ray itself.
std::optional<SurfacePoint> Cast(const RoundedBox& target, Ray ray, float radius, float maxDistance);
std::optional<SurfacePoint> Cast(const Triangle& target, Ray ray, float radius, float maxDistance);

/// Whether `mover` touches the target anywhere on a straight way of `travel`, which may be zero.
bool Meets(const RoundedBox& target, RoundedBox mover, Vec3 travel);
bool Meets(const Triangle& target, RoundedBox mover, Vec3 travel);

}  // namespace vandrel
