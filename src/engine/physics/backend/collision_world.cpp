/*
 * Keeps a proxy for each collider in one of three Bullet bounding volume trees, for solids, bodies
 * and triggers, and answers ray and box queries with the candidates found there. Changes are only
 * queued; Refresh places them before the next query or step. BeginStep and EndStep bracket a
 * physics step and record where shapes stood, from which the swept bounds of movers follow.
 * Queries share one result list, so a result holds only until the next query.
 */
#include "engine/physics/backend/collision_world.h"

#include "engine/physics/backend/bullet_math.h"
#include "engine/scene/object.h"

namespace vandrel {
namespace {

/// Metres in one step beyond which a move is a teleport and sweeps nothing.
constexpr float kTeleportDistance = 60;
/// Metres of room around a moving leaf, so that small moves leave the tree alone.
constexpr float kLeafMargin = 1;
constexpr int kFewestInsertsToBalance = 64;
/// Balancing pairs leaves up by brute force in groups of this size.
constexpr int kBalancingGroup = 8;

btDbvtVolume VolumeOf(const Bounds& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }

bool IsFinite(const Bounds& box) { return std::isfinite(LengthSquared(box.max - box.min)); }

// Starting a collector empties the shared list. Leaves are tested by box alone, so callers still
// have to test the exact shapes.
class Collector : public btDbvt::ICollide {
public:
    Collector(CollisionWorld::Proxies& list, const QueryFilter& queryFilter) : found(list), filter(queryFilter) {
        found.clear();
    }

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const ColliderProxy*>(leaf->data);
        const Object& owner = proxy->collider->Owner();
        if (!InMask(filter.layers, owner.Layer()) || (filter.ignore && owner.IsWithin(*filter.ignore))) return;
        found.push_back(proxy);
    }

private:
    CollisionWorld::Proxies& found;
    QueryFilter filter;
};

}  // namespace

// How far the shape has come since the last step. A move of more than 60 m counts as none, so a
// teleport does not touch everything on its way.
Vec3 ColliderProxy::Travel() const {
    const Vec3 travel = shape.Hull().center - steppedCenter;
    return LengthSquared(travel) <= Square(kTeleportDistance) ? travel : Vec3{};
}

// Covers the box as it is now and as it was before the travel: a box from 4 to 5 that moved by 3
// gives 1 to 5.
Bounds ColliderProxy::SweptBounds() const {
    Bounds swept = shape.WorldBounds();
    const Vec3 travel = Travel();
    swept.Add(Bounds{swept.min - travel, swept.max - travel});
    return swept;
}

CollisionWorld& CollisionWorld::Get() {
    // Never freed: colliders may outlive the statics.
    static auto& world = *new CollisionWorld;
    return world;
}

// The collider's shape is not read here, but at the next Refresh.
ColliderProxy* CollisionWorld::Add(Collider& collider) {
    ColliderProxy& proxy = proxies[++lastSerial];
    proxy.collider = &collider;
    proxy.serial = lastSerial;
    Invalidate(proxy);
    return &proxy;
}

void CollisionWorld::Remove(ColliderProxy& proxy) {
    Unplace(proxy);
    // Erases by a copy of the serial, as the original lies inside the entry being destroyed. The
    // serial may still be queued in stale or moved, where Find then returns null and it is
    // skipped.
    proxies.erase(std::uint64_t{proxy.serial});
}

void CollisionWorld::Invalidate(ColliderProxy& proxy) {
    // The flag keeps a proxy from being queued twice, however often it changes before the next
    // Refresh.
    if (!std::exchange(proxy.stale, true)) stale.push_back(proxy.serial);
}

ColliderProxy* CollisionWorld::Find(std::uint64_t serial) {
    const auto entry = proxies.find(serial);
    return entry == proxies.end() ? nullptr : &entry->second;
}

void CollisionWorld::Refresh() {
    if (stale.empty()) return;
    for (const std::uint64_t serial : stale) {
        if (ColliderProxy* proxy = Find(serial)) Place(*proxy);
    }
    stale.clear();

    // A scene adds its scenery row by row, which grows a lopsided tree.
    if (insertedSinceBalancing < std::max(kFewestInsertsToBalance, solids.m_leaves / 2)) return;
    insertedSinceBalancing = 0;
    solids.optimizeTopDown(kBalancingGroup);
    bodies.optimizeTopDown(kBalancingGroup);
    triggers.optimizeTopDown(kBalancingGroup);
}

void CollisionWorld::Place(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.stale = false;
    proxy.shape = collider.WorldShape();
    const bool hasPlace = IsFinite(proxy.shape.WorldBounds());
    const Ref<RigidBody> body = collider.Body();
    btDbvt& tree = collider.isTrigger ? triggers : body ? bodies : solids;
    // A leaf has to be removed from the tree it was inserted into, so this comes before proxy.tree
    // changes. A shape without finite bounds gets no leaf, but its proxy stays and can be placed
    // later.
    if (!hasPlace || proxy.tree != &tree) Unplace(proxy);
    if (!hasPlace) return;

    proxy.isTrigger = collider.isTrigger;
    proxy.body = body;

    if (proxy.body) {
        movers.try_emplace(proxy.serial, &proxy);
    } else {
        movers.erase(proxy.serial);
    }
    // Queues the proxy once per step, for EndStep to record its new centre.
    if (!std::exchange(proxy.movedSinceStep, true)) moved.push_back(proxy.serial);

    btDbvtVolume volume = VolumeOf(proxy.SweptBounds());
    if (proxy.leaf) {
        // Bullet leaves the tree alone while the new box still fits the old leaf, and otherwise
        // reinserts it with the margin added.
        tree.update(proxy.leaf, volume, kLeafMargin);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        proxy.tree = &tree;
        if (!proxy.body) ++insertedSinceBalancing;
    }
}

// Does no harm to a proxy that has no leaf.
void CollisionWorld::Unplace(ColliderProxy& proxy) {
    if (proxy.leaf) proxy.tree->remove(std::exchange(proxy.leaf, nullptr));
    proxy.tree = nullptr;
    movers.erase(proxy.serial);
}

// The direction must be of unit length, because the tree measures maxDistance in multiples of it.
const CollisionWorld::Proxies& CollisionWorld::Along(Ray ray, float radius, float maxDistance,
                                                     const QueryFilter& filter) {
    Refresh();
    Collector collector(found, filter);
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The large value stands in for dividing by zero on an axis along which the ray does not
        // move.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // The margin keeps a ray that runs exactly along a leaf's face.
    const btVector3 reach = ToBullet(Vec3(radius + 0.01f));
    const auto search = [&](const btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), inverse, signs,
                             maxDistance, -reach, reach, stack, collector);
    };
    search(solids);
    if (filter.bodies) search(bodies);
    if (filter.triggers) search(triggers);
    return found;
}

const CollisionWorld::Proxies& CollisionWorld::Within(const Bounds& box, const QueryFilter& filter) {
    Refresh();
    // Made before the check below, so that a box without finite bounds returns an empty list and
    // not the last result.
    Collector collector(found, filter);
    if (!IsFinite(box)) return found;
    solids.collideTVNoStackAlloc(solids.m_root, VolumeOf(box), stack, collector);
    if (filter.bodies) bodies.collideTVNoStackAlloc(bodies.m_root, VolumeOf(box), stack, collector);
    if (filter.triggers) triggers.collideTVNoStackAlloc(triggers.m_root, VolumeOf(box), stack, collector);
    return found;
}

// A trigger can meet solids as well as other triggers, and its result can include the mover
// itself; a solid mover looks for triggers only. That second path does not refresh, so the trees
// must be up to date already, as they are after Movers.
const CollisionWorld::Proxies& CollisionWorld::TriggerPartners(const ColliderProxy& mover) {
    if (mover.isTrigger) return Within(mover.SweptBounds(), {.triggers = true});
    Collector collector(found, {});
    triggers.collideTVNoStackAlloc(triggers.m_root, VolumeOf(mover.SweptBounds()), stack, collector);
    return found;
}

const std::map<std::uint64_t, const ColliderProxy*>& CollisionWorld::Movers() {
    Refresh();
    return movers;
}

void CollisionWorld::BeginStep() {
    Refresh();
    for (const std::uint64_t serial : moved) {
        ColliderProxy* proxy = Find(serial);
        // A proxy that has not been through a step yet starts from where it stands, and so has no
        // travel.
        if (proxy && IsNowhere(proxy->steppedCenter)) proxy->steppedCenter = proxy->shape.Hull().center;
    }
}

// Must follow the step's use of Travel, which is zero for these proxies from here until they move
// again.
void CollisionWorld::EndStep() {
    for (const std::uint64_t serial : moved) {
        if (ColliderProxy* proxy = Find(serial)) {
            proxy->steppedCenter = proxy->shape.Hull().center;
            proxy->movedSinceStep = false;
        }
    }
    moved.clear();
}

}  // namespace vandrel
