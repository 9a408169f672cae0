/*
 * Answers ray, sphere and overlap queries from the CollisionWorld's proxies, and runs the physics
 * step. A ray is a sphere of radius zero, so the casts all end in CastThrough, which takes
 * candidates from the world and tests each one's shape; the callback it is given decides whether a
 * hit shortens the rest of the search. Step moves the bodies before it updates the triggers, so
 * that triggers are judged by where the bodies ended up.
 */
#include "engine/physics/physics.h"

#include <set>

#include "engine/physics/backend/collision_world.h"
#include "engine/physics/backend/contacts.h"
#include "engine/scene/scene.h"

namespace vandrel::Physics {
namespace {

/// Metres; stands in for an endless cast.
constexpr float kLongestCast = 1e5f;
constexpr int kMaxPushes = 4;
/// Metres of overlap that count as resting on a surface.
constexpr float kRestingDepth = 1e-3f;

// The serial breaks ties in distance. Without it the set in RaycastAll would take two colliders
// hit at the same distance for one and drop the second.
struct RankedHit {
    Hit hit;
    std::uint64_t serial = 0;

    bool operator<(const RankedHit& other) const {
        return std::pair(hit.distance, serial) < std::pair(other.hit.distance, other.serial);
    }
};

/// `onHit` returns how far the cast still has to look.
template <class OnHit>
void CastThrough(Ray ray, float radius, float maxDistance, const QueryFilter& filter, OnHit onHit) {
    ray.direction = Normalize(ray.direction);
    // The dot product mixes all six components, so a NaN or infinity in one of them makes it
    // non-finite. The negated comparison also turns away a NaN maxDistance, which "maxDistance <
    // 0" would let through.
    if (!std::isfinite(Dot(ray.origin, ray.direction)) || ray.direction == Vec3{} || !(maxDistance >= 0)) return;
    float reach = std::min(maxDistance, kLongestCast);
    for (const ColliderProxy* proxy : CollisionWorld::Get().Along(ray, radius, reach, filter)) {
        if (const auto touch = proxy->shape.Cast(ray, radius, reach)) {
            const RankedHit ranked{{proxy->collider, touch->point, touch->normal, touch->distance}, proxy->serial};
            // Once a near hit is known, later shapes are cast only as far as that hit. RaycastAll
            // returns infinity here, which leaves the reach as it was.
            reach = std::min(reach, onHit(ranked));
        }
    }
}

std::vector<Collider*> Overlap(const RoundedBox& probe, const QueryFilter& filter) {
    CollisionWorld::Proxies proxies = CollisionWorld::Get().Within(probe.WorldBounds(), filter);
    std::ranges::sort(proxies, {}, &ColliderProxy::serial);
    std::vector<Collider*> colliders;
    for (const ColliderProxy* proxy : proxies) {
        if (proxy->shape.Meets(probe)) colliders.push_back(proxy->collider);
    }
    return colliders;
}

Vec3 DeepestPush(Vec3 center, float radius, const QueryFilter& filter) {
    Vec3 push{};
    float deepest = kRestingDepth;
    // The box reaches far up, to find the ground over a sphere that sank.
    const Bounds column{center - radius, center + Vec3(radius, kLongestCast, radius)};
    for (const ColliderProxy* proxy : CollisionWorld::Get().Within(column, filter)) {
        const auto nearest = proxy->shape.Nearest(center, radius);
        // The distance is negative when the centre is inside the solid, so depth grows past the
        // radius: with radius 0.5, a surface at 0.3 gives 0.2 and one at -1 gives 1.5.
        if (!nearest || radius - nearest->distance <= deepest) continue;
        deepest = radius - nearest->distance;
        push = nearest->normal * deepest;
    }
    return push;
}

}  // namespace

std::optional<Hit> Raycast(Ray ray, float maxDistance, const QueryFilter& filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::vector<Hit> RaycastAll(Ray ray, float maxDistance, const QueryFilter& filter) {
    std::set<RankedHit> ranked;
    CastThrough(ray, 0, maxDistance, filter, [&](const RankedHit& hit) {
        ranked.insert(hit);
        return kInfinity;
    });
    std::vector<Hit> hits;
    std::ranges::transform(ranked, std::back_inserter(hits), &RankedHit::hit);
    return hits;
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // The direction need not have unit length, as CastThrough normalizes it. Equal ends give a
    // zero direction and so no hit.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<Hit> SphereCast(Ray ray, float radius, float maxDistance, const QueryFilter& filter) {
    std::optional<RankedHit> nearest;
    CastThrough(ray, radius, maxDistance, filter, [&](const RankedHit& hit) {
        if (!nearest || hit < *nearest) nearest = hit;
        return nearest->hit.distance;
    });
    return nearest ? std::optional(nearest->hit) : std::nullopt;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return Overlap({.center = center, .radius = radius}, filter);
}

Vec3 Depenetrate(Vec3 center, float radius, const QueryFilter& filter) {
    Vec3 move{};
    for (int i = 0; i < kMaxPushes; ++i) {
        // Each push can drive the sphere into a neighbour, so the search is repeated from the
        // moved place, up to kMaxPushes times; a tight gap may still leave some overlap. The
        // filter is rebuilt from two fields, so triggers stay out and bodies stay in whatever the
        // caller asked.
        const Vec3 push = DeepestPush(center + move, radius, {.layers = filter.layers, .ignore = filter.ignore});
        if (push == Vec3{}) break;
        move += push;
    }
    return move;
}

void Step(float seconds) {
    CollisionWorld::Get().BeginStep();
    for (RigidBody* body : FindAll<RigidBody>()) {
        // Checked at each body's turn, because a callback sent during an earlier body's Simulate
        // may have switched this one off.
        if (!body->kinematic && body->IsActiveAndEnabled()) body->Simulate(seconds);
    }
    UpdateTriggers();
}

}  // namespace vandrel::Physics
