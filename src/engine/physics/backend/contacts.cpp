/*
 * Finds which colliders of rigid bodies overlap with triggers at each step, and sends the enter,
 * stay, exit and collision callbacks. UpdateTriggers keeps the last step's sorted overlaps, has
 * FindOverlaps build the new list against them, and compares the two by key to choose a callback.
 * The new list is complete before the first callback goes out. Every callback passes through Tell,
 * which reaches the components of the collider's object and of its rigid body's.
 */
#include "engine/physics/backend/contacts.h"

#include "engine/device/log.h"
#include "engine/physics/backend/collision_world.h"
#include "engine/scene/object.h"

namespace vandrel {
namespace {

struct Overlap {
    /// The proxies' serials, older first. A collider that is enabled again makes a new overlap.
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<Collider> older;
    Ref<Collider> newer;
    /// Whether a component on either side overrides OnTriggerStay, as the step found them.
    bool heard = false;
};
/// Sorted by key.
using Overlaps = std::vector<Overlap>;

bool Holds(const Overlaps& overlaps, const Overlap& overlap) {
    return std::ranges::binary_search(overlaps, overlap.key, {}, &Overlap::key);
}

template <class Send>
void Tell(Collider& collider, Send send) {
    // Callbacks may add components, and destroyed ones stay in memory until the frame ends.
    const auto own = collider.Owner().Components();
    std::vector<Component*> listeners(own.begin(), own.end());
    // A body on the collider's own object is already covered by the list, and its components would
    // be told twice.
    if (const RigidBody* body = collider.Body(); body && &body->Owner() != &collider.Owner()) {
        std::ranges::copy(body->Owner().Components(), std::back_inserter(listeners));
    }
    for (Component* listener : listeners) {
        // Asked right before each call, because an earlier listener may have switched this one
        // off.
        if (listener->IsActiveAndEnabled()) Log::Guard([&] { send(*listener); });
    }
}

void TellBoth(const Overlap& overlap, void (Component::*callback)(Collider&)) {
    const auto tell = [callback](Collider* own, Collider* other) {
        if (own && other) Tell(*own, [&](Component& listener) { (listener.*callback)(*other); });
    };
    tell(overlap.older, overlap.newer);
    tell(overlap.newer, overlap.older);
}

bool BothRun(const Overlap& overlap) {
    return overlap.older && overlap.newer && overlap.older->IsActiveAndEnabled() && overlap.newer->IsActiveAndEnabled();
}

bool HearsStay(const ColliderProxy& proxy) {
    return proxy.collider->Owner().HearsTriggerStay() || (proxy.body && proxy.body->Owner().HearsTriggerStay());
}

// Works in the other's frame, from the present place back along the relative way. If the mover
// went 3 m along x and the other 1 m, the mover's hull is swept 2 m back.
bool TouchedOnTheWay(const ColliderProxy& mover, const ColliderProxy& other) {
    const Vec3 travel = mover.Travel() - other.Travel();
    return other.shape.Meets(mover.shape.Hull(), -travel);
}

Overlaps FindOverlaps(const Overlaps& before) {
    CollisionWorld& world = CollisionWorld::Get();
    Overlaps overlaps;
    for (const auto& [serial, mover] : world.Movers()) {
        for (const ColliderProxy* other : world.TriggerPartners(*mover)) {
            // Two colliders of rigid bodies would each find the other, so the pair counts only on
            // the turn of the lower serial.
            const bool metFromItsSide = other->body && other->serial < serial;
            if (metFromItsSide || other->body.Id() == mover->body.Id() || other->shape.IsTerrain()) continue;
            const auto [older, newer] = serial < other->serial ? std::pair(mover, other) : std::pair(other, mover);
            const Overlap overlap{{older->serial, newer->serial},
                                  older->collider,
                                  newer->collider,
                                  HearsStay(*older) || HearsStay(*newer)};
            // Only an entry is swept: whatever leaves always starts its way inside.
            const bool touching =
                Holds(before, overlap) ? other->shape.Meets(mover->shape.Hull()) : TouchedOnTheWay(*mover, *other);
            if (touching) overlaps.push_back(overlap);
        }
    }
    // Holds searches this list in the next step and UpdateTriggers walks it, and both rely on the
    // order.
    std::ranges::sort(overlaps, {}, &Overlap::key);
    world.EndStep();
    return overlaps;
}

}  // namespace

void UpdateTriggers() {
    static Overlaps current;
    const Overlaps before = std::exchange(current, FindOverlaps(current));
    // Both are sorted, so one walk through each finds what ended and what went on.
    auto still = current.begin();
    for (const Overlap& overlap : before) {
        while (still != current.end() && still->key < overlap.key) ++still;
        if (still == current.end() || still->key != overlap.key) TellBoth(overlap, &Component::OnTriggerExit);
    }
    auto earlier = before.begin();
    for (const Overlap& overlap : current) {
        while (earlier != before.end() && earlier->key < overlap.key) ++earlier;
        const bool stays = earlier != before.end() && earlier->key == overlap.key;
        // Asked at sending time, since an earlier callback may have disabled either collider.
        // Exits skip this question: a collider that was switched off still has to leave.
        if (!BothRun(overlap) || (stays && !overlap.heard)) continue;
        TellBoth(overlap, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void SendCollision(Collider& own, const Contact& contact) {
    // The same contact from the other side: a normal of (0, 1, 0) becomes (0, -1, 0).
    // `contact.other` must not be null.
    const Contact mirrored{&own, contact.point, -contact.normal, -contact.relativeVelocity};
    Tell(own, [&](Component& listener) { listener.OnCollision(contact); });
    Tell(*contact.other, [&](Component& listener) { listener.OnCollision(mirrored); });
}

}  // namespace vandrel
