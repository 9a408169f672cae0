/*
 * Moves a rigid body through one step. Simulate updates the velocity and turns it into a path,
 * Travel sweeps a sphere along that path, and Rebound changes the velocity at each surface met,
 * which in turn bends what is left of the path. The object itself moves once, after the sweep, and
 * the collision is sent last, so that its receivers find the body in its new place.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/backend/collision_world.h"
#include "engine/physics/backend/contacts.h"
#include "engine/scene/object.h"

namespace vandrel {
namespace {

constexpr int kMaxSlides = 3;
/// Metres per second; a slower impact does not bounce, so that a body comes to rest.
constexpr float kSlowestBounce = 1;

Collider* FirstSolid(const Object& object) {
    for (Collider* collider : object.GetAllBelow<Collider>()) {
        if (collider->IsActiveAndEnabled() && !collider->isTrigger) return collider;
    }
    return nullptr;
}

}  // namespace

void RigidBody::OnWake() {
    // Collider::Body looks upwards, so a new body changes the answer for colliders that may
    // already be registered.
    for (Collider* collider : Owner().GetAllBelow<Collider>()) collider->Refresh();
}

void RigidBody::OnDestroy() {
    for (Collider* collider : Owner().GetAllBelow<Collider>()) collider->Refresh();
}

void RigidBody::Simulate(float seconds) {
    const Vec3 startVelocity = velocity;
    if (useGravity) velocity += Physics::kGravity * seconds;
    // Without the floor at zero, strong drag would reverse the motion: drag 60 over 0.02 s gives a
    // factor of -0.2.
    velocity *= std::max(1 - drag * seconds, 0.0f);
    if (angularVelocity != Vec3{}) Owner().Rotate(Length(angularVelocity) * seconds, Normalize(angularVelocity));
    // The mean velocity follows a ballistic arc exactly, which is what launchers aim by.
    const Vec3 way = (startVelocity + velocity) * (seconds / 2);
    if (way != Vec3{}) Travel(way);
}

void RigidBody::Travel(Vec3 way) {
    Collider* solid = FirstSolid(Owner());
    if (!solid) return Owner().Move(way);

    const RoundedBox hull = solid->WorldShape().Hull();
    const QueryFilter filter{.layers = collidesWith, .ignore = &Owner()};
    Vec3 center = hull.center;
    std::optional<Contact> firstContact;
    for (int slide = 0; slide < kMaxSlides && Normalize(way) != Vec3{}; ++slide) {
        const Ray ray{center, Normalize(way)};
        auto hit = Physics::SphereCast(ray, hull.InnerRadius(), Length(way), filter);
        if (hit && std::ranges::count(ignoredColliders, hit->collider, &Ref<Collider>::Get) > 0) hit.reset();
        center = hit ? ray.At(hit->distance) : center + way;
        if (!hit) break;

        const RigidBody* other = hit->collider->Body();
        const Vec3 relativeVelocity = velocity - (other ? other->velocity : Vec3{});
        // Taken before Rebound, so the contact reports the velocity of the impact itself. Later
        // slides in the same step are not reported.
        if (!firstContact) firstContact = {hit->collider, hit->point, hit->normal, relativeVelocity};
        const float speed = Length(velocity);
        Rebound(hit->normal);
        const float keptShare = speed > 0 ? Length(velocity) / speed : 0;
        // The rest of the path shrinks with the speed: with 0.2 m to go, a hit at 0.05 m and speed
        // falling from 10 to 6, 0.15 * 0.6 = 0.09 m remains.
        way = Normalize(velocity) * (Length(way) - hit->distance) * keptShare;
    }
    Owner().Move(center - hull.center);
    if (firstContact) SendCollision(*solid, *firstContact);
}

void RigidBody::Rebound(Vec3 normal) {
    const float impact = -Dot(velocity, normal);
    if (impact <= 0) return;
    // Friction takes speed in proportion to the impact and stops at zero: an impact of 5 at
    // friction 0.6 slows a slide of 4 m/s to 1.
    const Vec3 slide = MoveTowards(ProjectOnPlane(velocity, normal), Vec3{}, friction * impact);
    velocity = slide + normal * (impact > kSlowestBounce ? impact * bounciness : 0);
}

}  // namespace vandrel
