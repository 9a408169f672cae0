#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/backend/shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace vandrel {

/// What the collision world keeps of a running collider.
struct ColliderProxy {
    Collider* collider = nullptr;
    /// Rises with each enabling, and so orders results and callbacks the same way in every run.
    std::uint64_t serial = 0;
    Shape shape;
    Ref<RigidBody> body;
    bool isTrigger = false;
    /// Where its centre was at the last physics step; nowhere before the first.
    Vec3 steppedCenter = kNowhere;

    btDbvtNode* leaf = nullptr;
    /// The one that holds the leaf.
    btDbvt* tree = nullptr;
    bool stale = false;
    bool movedSinceStep = false;

    /// The way it came since the last step; zero after a teleport.
    Vec3 Travel() const;
    Bounds SweptBounds() const;
};

/// The running colliders in two search trees. Only those that changed are looked at again, before the next search.
class CollisionWorld {
public:
    using Proxies = std::vector<const ColliderProxy*>;

    static CollisionWorld& Get();

    ColliderProxy* Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Invalidate(ColliderProxy& proxy);

    /// Both give candidates in no order, in a list that the next search reuses.
    const Proxies& Along(Ray ray, float radius, float maxDistance, const QueryFilter& filter);
    const Proxies& Within(const Bounds& box, const QueryFilter& filter);
    /// Those that could set off, or be set off by, a collider of a rigid body.
    const Proxies& TriggerPartners(const ColliderProxy& mover);
    /// The colliders of rigid bodies, by serial.
    const std::map<std::uint64_t, const ColliderProxy*>& Movers();

    /// Gives those that are new since the last step a place to be swept from.
    void BeginStep();
    void EndStep();

private:
    void Refresh();
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    ColliderProxy* Find(std::uint64_t serial);

    /// The still ones apart from those of rigid bodies, which move, so that a search for scenery passes the crowd by.
    btDbvt solids;
    btDbvt bodies;
    btDbvt triggers;
    std::unordered_map<std::uint64_t, ColliderProxy> proxies;
    std::map<std::uint64_t, const ColliderProxy*> movers;
    /// Serials, because a proxy may be gone before its turn.
    std::vector<std::uint64_t> stale;
    std::vector<std::uint64_t> moved;
    std::uint64_t lastSerial = 0;
    int insertedSinceBalancing = 0;

    Proxies found;
    btNodeStack stack;
};

}  // namespace vandrel
