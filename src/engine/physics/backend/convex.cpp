/*
 * Measures gaps between convex shapes and builds casts and sweeps on them. Nearest and GapBetween
 * give a nearest point, the target's outward normal and a signed gap, and Advance steps along a
 * direction by these gaps until they close. Cast moves a sphere or a bare ray and reports where it
 * touches, while Meets moves a whole rounded box and answers yes or no. Spheres need only Nearest;
 * other pairs go through Bullet's GJK as cores without their radii, which are subtracted
 * afterwards.
 */
#include "engine/physics/backend/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/backend/bullet_math.h"

namespace vandrel {
namespace {

/// Metres. Floats are good to a quarter of this at the world's edge.
constexpr float kTouching = 1e-3f;
/// A move that closes a gap by less than this share of its length runs along the surface.
constexpr float kGrazing = 1e-3f;
/// Triangles overlap by this share of their size, so that no ray slips between two of them.
constexpr float kEdgeSlack = 1e-4f;
// A way whose gap is still open after this many advances counts as a miss.
constexpr int kMaxAdvances = 32;

/// Conservative advancement: a convex shape lies wholly behind the plane at its nearest point, so it is safe to move
/// up to that plane and look again. `gapAfter` gives the nearest point after some metres of travel.
template <class Gap>
std::optional<SurfacePoint> Advance(Vec3 direction, float maxDistance, Gap gapAfter) {
    float travelled = 0;
    for (int i = 0; i < kMaxAdvances && travelled <= maxDistance; ++i) {
        const SurfacePoint gap = gapAfter(travelled);
        const float closing = -Dot(gap.normal, direction);
        // Moving away or sideways never hits, even when the shapes already overlap.
        if (closing < kGrazing) break;
        if (gap.distance <= kTouching) return SurfacePoint{gap.point, gap.normal, travelled};
        // On a slanted way the plane is further off than the gap: 2 m at a closing share of 0.5
        // takes 4 m. This needs a direction of unit length.
        travelled += gap.distance / closing;
    }
    return std::nullopt;
}

template <class Target>
SurfacePoint GapToSphere(const Target& target, Vec3 center, float radius) {
    SurfacePoint gap = target.Nearest(center);
    gap.distance -= radius;
    return gap;
}

template <class Target>
std::optional<SurfacePoint> CastSphere(const Target& target, Ray ray, float radius, float maxDistance) {
    return Advance(ray.direction, maxDistance,
                   [&](float travelled) { return GapToSphere(target, ray.At(travelled), radius); });
}

std::optional<SurfacePoint> CastRay(const Triangle& target, Ray ray, float maxDistance) {
    const Vec3 ab = target.b - target.a;
    const Vec3 ac = target.c - target.a;
    const Vec3 front = Cross(ab, ac);
    const float facing = -Dot(front, ray.direction);
    // A ray from behind, one along the plane and a triangle without area all end here, so the
    // divisions below are by a positive number.
    if (facing <= 0) return std::nullopt;

    const Vec3 offset = ray.origin - target.a;
    const float distance = Dot(offset, front) / facing;
    // An origin that is up to kTouching past the face still hits, at distance 0.
    if (distance < -kTouching || distance > maxDistance) return std::nullopt;

    const Vec3 swirl = Cross(offset, ray.direction) / facing;
    // The weights of b and c in the hit point; a has the rest. Zero for both is corner a, and 0.5
    // each is the middle of the edge from b to c.
    const float u = Dot(ac, swirl);
    const float v = -Dot(ab, swirl);
    if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
    return SurfacePoint{target.a + ab * u + ac * v, target.Normal(), std::max(distance, 0.0f)};
}

btBoxShape CoreOf(const RoundedBox& box) {
    btBoxShape core(ToBullet(box.halfSize));
    core.setMargin(0);
    return core;
}

/// `targetPose` is measured from the mover's centre, where floats are at their finest.
SurfacePoint GapToCore(const btConvexShape& target, const btTransform& targetPose, const RoundedBox& mover) {
    const btBoxShape core = CoreOf(mover);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&core, btTransform(ToBullet(mover.rotation)), &target, targetPose, {1, 0, 0},
                                   result)) {
        // Overlapping cores leave no gap to measure. The upward normal is arbitrary, but the
        // distance is not above 0 and so still reads as touching.
        return {mover.center, kUp, -mover.radius};
    }
    const Vec3 apart = FromBullet(result.witnesses[0] - result.witnesses[1]);
    return {mover.center + FromBullet(result.witnesses[1]), Normalize(apart), Length(apart) - mover.radius};
}

SurfacePoint GapBetween(const RoundedBox& target, const RoundedBox& mover) {
    if (mover.IsSphere()) return GapToSphere(target, mover.center, mover.radius);
    if (target.IsSphere()) {
        const SurfacePoint reverse = GapToSphere(mover, target.center, target.radius);
        // The gap was measured from the mover, so the normal flips and the point moves to the near
        // side of the target sphere.
        return {target.center - reverse.normal * target.radius, -reverse.normal, reverse.distance};
    }
    const btTransform pose(ToBullet(target.rotation), ToBullet(target.center - mover.center));
    SurfacePoint gap = GapToCore(CoreOf(target), pose, mover);
    gap.distance -= target.radius;
    return gap;
}

SurfacePoint GapBetween(const Triangle& target, const RoundedBox& mover) {
    if (mover.IsSphere()) return GapToSphere(target, mover.center, mover.radius);
    btTriangleShape core(ToBullet(target.a - mover.center), ToBullet(target.b - mover.center),
                         ToBullet(target.c - mover.center));
    core.setMargin(0);
    return GapToCore(core, btTransform::getIdentity(), mover);
}

template <class Target>
bool Sweep(const Target& target, RoundedBox mover, Vec3 travel) {
    // A skin stops it short of the target: cores that touch give no direction to tell a hit from a graze.
    mover.radius += kTouching;
    // Settles the start whatever the direction of travel. Together with the skin, a gap of up to 2
    // mm counts as touching.
    if (GapBetween(target, mover).distance <= kTouching) return true;
    const Ray way{mover.center, Normalize(travel)};
    const auto gapAfter = [&](float travelled) {
        mover.center = way.At(travelled);
        return GapBetween(target, mover);
    };
    return travel != Vec3{} && Advance(way.direction, Length(travel), gapAfter);
}

}  // namespace

Bounds RoundedBox::WorldBounds() const {
    const Bounds core = Bounds{-halfSize, halfSize}.Transformed({center, rotation});
    return {core.min - radius, core.max + radius};
}

SurfacePoint RoundedBox::Nearest(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    Vec3 outward = local - glm::clamp(local, -halfSize, halfSize);
    float distance = Length(outward);
    if (distance > 0) {
        outward /= distance;
    } else {
        const Vec3 depth = halfSize - glm::abs(local);
        // From inside the box the way out is through the nearest face, and y wins a tie. With half
        // sizes of 1, a radius of 0.5 and a local point at y = 0.8, the distance is -0.2 - 0.5 =
        // -0.7 and the surface point lies at y = 1.5.
        const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
        outward[axis] = Sign(local[axis]);
        distance = -depth[axis];
    }
    const Vec3 normal = rotation * outward;
    return {point - normal * (distance - radius), normal, distance - radius};
}

Vec3 Triangle::Normal() const {
    const Vec3 front = Cross(b - a, c - a);
    // A triangle without area gets a zero normal instead of a division by zero, and Nearest then
    // falls through to its edges.
    return front == Vec3{} ? front : front / Length(front);
}

SurfacePoint Triangle::Nearest(Vec3 point) const {
    const Vec3 normal = Normal();
    const auto within = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), normal) > 0; };
    if (within(a, b) && within(b, c) && within(c, a)) {
        const float height = Dot(point - a, normal);
        // The normal turns to the side that the point is on, so the distance is never negative
        // here.
        return {point - normal * height, normal * Sign(height), std::abs(height)};
    }
    Vec3 nearest = ClosestOnSegment(point, a, b);
    for (const Vec3& rival : {ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)}) {
        if (LengthSquared(point - rival) < LengthSquared(point - nearest)) nearest = rival;
    }
    const float distance = Distance(point, nearest);
    return {nearest, distance > 0 ? (point - nearest) / distance : normal, distance};
}

std::optional<SurfacePoint> Cast(const RoundedBox& target, Ray ray, float radius, float maxDistance) {
    // A ray from inside a solid passes out of it unhindered, while a sphere that starts in contact
    // and moves inwards hits at distance 0.
    const bool rayStartsInside = radius == 0 && target.Nearest(ray.origin).distance < -kTouching;
    return rayStartsInside ? std::nullopt : CastSphere(target, ray, radius, maxDistance);
}

std::optional<SurfacePoint> Cast(const Triangle& target, Ray ray, float radius, float maxDistance) {
    if (radius == 0) return CastRay(target, ray, maxDistance);
    const Vec3 normal = target.Normal();
    const float startHeight = Dot(ray.origin - target.a, normal);
    const float endHeight = startHeight + Dot(ray.direction, normal) * maxDistance;
    // Saves the advance when the whole way stays in front of the plane: with a radius of 0.5 and
    // heights from 3 down to 1, nothing can touch.
    if (std::min(startHeight, endHeight) > radius + kTouching) return std::nullopt;

    const auto touch = CastSphere(target, ray, radius, maxDistance);
    // Nearest answers for both sides, so this test is what makes the triangle one-sided for
    // spheres. Touches square to an edge still count.
    return touch && Dot(touch->normal, normal) > -kGrazing ? touch : std::nullopt;
}

bool Meets(const RoundedBox& target, RoundedBox mover, Vec3 travel) { return Sweep(target, mover, travel); }
// Facing plays no part here: a mover meets a triangle from either side.
bool Meets(const Triangle& target, RoundedBox mover, Vec3 travel) { return Sweep(target, mover, travel); }

}  // namespace vandrel
