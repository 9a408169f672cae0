/*
 * Turns the velocity and facing of a flying rigid body towards its target at each physics step, by
 * a limited angle.
 */
#include "game/dragon/homing_projectile.h"

#include "engine/physics/rigid_body.h"

namespace vandrel {

void HomingProjectile::OnFixedUpdate() {
    auto* body = Owner().Get<RigidBody>();
    // A nearly still body is left alone, as its velocity hardly gives a direction to face.
    if (!target || !body || body->kinematic || Length(body->velocity) < 1) return;
    body->velocity = RotateTowards(body->velocity, target->Center() - Position(), turnRate * Time::Delta());
    Owner().SetRotation(LookRotation(body->velocity));
}

}  // namespace vandrel
