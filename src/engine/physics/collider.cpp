/*
 * Registers a collider with the CollisionWorld while it is enabled and turns its fields and its
 * object's transform into a world-space Shape. The proxy links the two: enabling sets it,
 * disabling clears it, and Refresh only invalidates it. WorldBounds and ClosestPoint bypass the
 * proxy and build a new Shape on each call, so they see changed fields without a Refresh.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/collision_world.h"
#include "engine/render/terrain.h"

namespace vandrel {
namespace {

/// Metres; a box with no thickness would have no sides to tell apart.
constexpr float kThinnestHalfSize = 1e-3f;

}  // namespace

void Collider::OnEnable() { *proxy = CollisionWorld::Get().Add(*this); }

void Collider::OnDisable() {
    // The field is null before Remove runs, so a later Refresh or second disable does nothing.
    if (*proxy) CollisionWorld::Get().Remove(*std::exchange(*proxy, nullptr));
}

void Collider::Refresh() {
    if (*proxy) CollisionWorld::Get().Invalidate(**proxy);
}

Bounds Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Shape shape = WorldShape();
    const Bounds& bounds = shape.WorldBounds();
    if (bounds.IsEmpty()) return Position();
    const auto ground = shape.GroundAt(point);
    // The search must reach the surface but no further than needed. Without ground the bound is
    // generous: 10 m from the centre of a 2 m cube gives about 13.5 m.
    const float reach = ground ? std::abs(ground->distance) : Distance(point, bounds.Center()) + Length(bounds.Size());
    const auto nearest = shape.Nearest(point, reach);
    if (!nearest) return ground ? ground->point : point;
    // A distance of zero or less means that the point is on or inside the solid, so it is its own
    // closest point.
    return nearest->distance > 0 ? nearest->point : point;
}

RigidBody* Collider::Body() const { return Owner().GetAbove<RigidBody>(); }

Shape BoxCollider::WorldShape() const {
    const Transform& world = Owner().World();
    const Vec3 halfSize = glm::max(glm::abs(size * world.scale) * 0.5f, kThinnestHalfSize);
    return Shape({world.Apply(center), world.rotation, halfSize});
}

Shape SphereCollider::WorldShape() const {
    const Transform& world = Owner().World();
    const Vec3 scale = glm::abs(world.scale);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return Shape({.center = world.Apply(center), .radius = radius * std::max({scale.x, scale.y, scale.z})});
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& world = Owner().World();
    const Vec3 scale = glm::abs(world.scale);
    const int along = static_cast<int>(axis);
    RoundedBox capsule{world.Apply(center), world.rotation};
    capsule.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the straight part between the round ends: height 2 and radius 0.5 leave 0.5. A capsule
    // shorter than its own width gets 0 and becomes a sphere.
    capsule.halfSize[along] = std::max(height * scale[along] / 2 - capsule.radius, 0.0f);
    return Shape(capsule);
}

Shape MeshCollider::WorldShape() const {
    Transform pose = Owner().World();
    pose.position = pose.Apply(center);
    return mesh && mesh->TriangleCount() > 0 ? Shape(mesh, pose) : Shape();
}

void TerrainCollider::OnWake() {
    if (Terrain* terrain = Owner().Get<Terrain>()) terrain->heightsChanged.Connect(this, &TerrainCollider::Refresh);
}

Shape TerrainCollider::WorldShape() const {
    const Vec3 corner = Position();
    const Terrain* terrain = Owner().Get<Terrain>();
    return terrain && terrain->Heights() ? Shape(terrain->Heights(), corner) : Shape();
}

}  // namespace vandrel
