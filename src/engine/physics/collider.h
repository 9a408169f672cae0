#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vandrel {

class RigidBody;
class Shape;
struct ColliderProxy;

/// A shape that queries hit and bodies meet, on its object's layer, while it is active and enabled. It follows its
/// object's transform: the next query sees a move at once. Fields set up to the first query or physics step after
/// enabling are picked up; call Refresh after changing one later.
class Collider : public Component {
public:
    /// A trigger blocks nothing and reports overlaps with the colliders of rigid bodies, or, when it belongs to a rigid
    /// body itself, with any collider but terrain. However fast they pass each other, it enters and exits;
    /// only a teleport, of over 60 m in one step, passes unseen. Disabling a collider exits too; destroying it does
    /// not.
    bool isTrigger = false;
    Vec3 center{};

    void Refresh();
    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The rigid body on this object or above it.
    RigidBody* Body() const;

private:
    friend class CollisionWorld;
    friend class RigidBody;

    virtual Shape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final { Refresh(); }

    Transient<ColliderProxy*> proxy;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

private:
    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< End to end.
    Axis axis = Axis::Y;

private:
    Shape WorldShape() const override;
};

/// For things that stand still; only the triangles' fronts are solid. Colliders with the same mesh share its search
/// tree.
class MeshCollider : public Collider {
public:
    MeshPtr mesh;

private:
    Shape WorldShape() const override;
};

/// The surface of the Terrain that was added to the same object before it, following its heights when they change.
class TerrainCollider : public Collider {
private:
    void OnWake() override;
    Shape WorldShape() const override;
};

/// What a moving rigid body ran into.
struct Contact {
    Collider* other = nullptr;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace vandrel
