/*
 * Flies a shot and decides what it hits. Fire hands the motion to a rigid body, and each update
 * sweeps the stretch covered since the last one, so that a fast shot cannot skip over a thin
 * target. The first victim on that stretch, or else the wall that ends it, leads to Burst, which
 * stops the sweeping and leaves the object to fade. `sweptTo` holds the state: it is nowhere
 * before Fire and after Burst.
 */
#include "toolkit/creature/projectile.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"

namespace vandrel {
namespace {

/// How long the trail is left to fade after the burst.
constexpr float kTrailSeconds = 1.5f;

}  // namespace

void Projectile::Fire(Creature* shooter, Vec3 velocity) {
    attacker = shooter;
    // Copied now, because the shooter may be gone by the time the shot lands.
    side = shooter ? shooter->side : Side::Neutral;
    sweptTo = Position();
    auto& body = Owner().GetOrAdd<RigidBody>();
    body.kinematic = false;
    body.useGravity = false;
    body.velocity = velocity;
    Owner().SetRotation(LookRotation(velocity));
    Owner().Destroy(lifeSeconds);
}

void Projectile::OnUpdate() {
    if (IsNowhere(sweptTo) || sweptTo == Position()) return;
    const Vec3 from = std::exchange(sweptTo, Position());
    const auto wall = Physics::Linecast(from, sweptTo, {.layers = MaskOf(Layers::kDefault)});
    // Cutting the stretch at the wall shields the creatures behind it.
    const Vec3 to = wall ? wall->point : sweptTo;
    if (DamageReceiver* receiver = FirstVictim(from, to)) {
        const Vec3 point = ClosestOnSegment(receiver->Victim().Center(), from, to);
        Deal(*receiver, attacker, from);
        Burst(point);
    } else if (wall) {
        // Moved out by the radius, so that the burst does not sit inside the wall.
        Burst(wall->point + wall->normal * radius);
    }
}

DamageReceiver* Projectile::FirstVictim(Vec3 from, Vec3 to) const {
    DamageReceiver* first = nullptr;
    float firstDistance = kInfinity;
    for (DamageReceiver* receiver : DamageReceiver::OpenTo(attacker)) {
        const Creature& victim = receiver->Victim();
        // A neutral shot spares nobody for their side.
        if (side != Side::Neutral && victim.side == side) continue;
        const Vec3 nearest = ClosestOnSegment(victim.Center(), from, to);
        // Among those touched, the one met earliest along the path wins, not the one passed most
        // closely. A radius of 1 and a victim of 2 touch within 3 metres.
        if (Distance(nearest, victim.Center()) <= radius + victim.Radius() && Distance(from, nearest) < firstDistance) {
            first = receiver;
            firstDistance = Distance(from, nearest);
        }
    }
    return first;
}

void Projectile::Burst(Vec3 point) {
    // Without this the next update would sweep on and could burst again.
    sweptTo = kNowhere;
    if (impactTemplate) exploded.Emit(impactTemplate->Clone(point, {}));
    Owner().SetPosition(point);
    Owner().Get<RigidBody>()->kinematic = true;
    for (Renderer* renderer : Owner().GetAllBelow<Renderer>()) {
        auto* particles = dynamic_cast<ParticleSystem*>(renderer);
        if (particles && particles->settings.worldSpace) {
            // Particles in world space stay where they were emitted, so they may fade; the other
            // renderers vanish at once.
            particles->Stop();
        } else {
            renderer->SetEnabled(false);
        }
    }
    for (Light* light : Owner().GetAllBelow<Light>()) light->SetEnabled(false);
    Owner().Destroy(kTrailSeconds);
}

}  // namespace vandrel
