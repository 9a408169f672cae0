#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vandrel {

class RigidBody;

/// A shape that queries hit and bodies meet, on its object's layer, while it is active and enabled. It follows its
/// object's transform: the next query sees a move at once. Fields set up to the first query or physics step after
/// enabling are picked up; call Refresh after changing one later.
class Collider : public Component {
public:
    /// A trigger blocks nothing and reports overlaps with the colliders of rigid bodies, or, when it belongs to a rigid
    /// body itself, with any collider but terrain. However fast they pass each other, it enters and exits.
    bool isTrigger = false;
    Vec3 center{};

    void Refresh();
    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The rigid body on this object or above it.
    RigidBody* Body() const;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< End to end.
    Axis axis = Axis::Y;
};

/// For things that stand still. Colliders with the same mesh share its search tree.
class MeshCollider : public Collider {
public:
    MeshPtr mesh;
};

/// The surface of the Terrain on the same object, following its heights when they change.
class TerrainCollider : public Collider {};

/// What a moving rigid body ran into.
struct Contact {
    Collider* other = nullptr;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace vandrel
