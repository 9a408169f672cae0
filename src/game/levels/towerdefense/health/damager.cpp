/*
 * Turns physics contacts into damage and effects. A zone that is touched reads the damage and
 * alignment from the Damager that touched it, passes them to its DamageableBehaviour, then emits
 * the hit on the Damager. A splash attack does without zones and hurts the Targetables around it
 * directly.
 */
#include "game/levels/towerdefense/health/damager.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/levels/poolable.h"

namespace vandrel::TowerDefense {

void PlayPooledEffect(const ParticleSystem* effectTemplate, Vec3 position) {
    if (!effectTemplate) return;
    Object& effect = Poolable::TryGetPoolable(effectTemplate->Owner());
    effect.SetPosition(position);
    effect.Get<ParticleSystem>()->Play();
}

void Damager::OnCollision(const Contact&) {
    if (collisionParticles && Random().Chance(chanceToSpawnCollisionEffect))
        PlayPooledEffect(collisionParticles, Position());
}

void SplashDamager::OnCollision(const Contact&) {
    std::vector<Collider*> caught = Physics::OverlapSphere(Position(), attackRange, {.layers = mask});
    // Shrinks but never grows: 100 colliders become 64, and 10 stay 10. A plain resize would pad a
    // short list with null pointers, which the loop dereferences.
    caught.resize(std::min(caught.size(), kMaxColliders));
    for (const Collider* collider : caught) {
        if (Targetable* target = collider->Owner().Get<Targetable>()) {
            target->TakeDamage(damageAmount, target->TargetPosition(), alignment.GetInterface());
        }
    }
}

void DamageZone::Suffer(Damager& damager, Vec3 point) {
    if (!damageableBehaviour) damageableBehaviour = Owner().Get<DamageableBehaviour>();
    damageableBehaviour->TakeDamage(damager.damage * damageScale, point, damager.AlignmentProvider());
    damager.hasDamaged.Emit(point);
}

void DamageCollider::OnCollision(const Contact& contact) {
    if (Damager* damager = contact.other->Owner().Get<Damager>()) Suffer(*damager, contact.point);
}

void DamageTrigger::OnTriggerEnter(Collider& other) {
    // OnTriggerEnter brings no contact point, so the point of the other collider nearest to the
    // Damager stands in.
    if (Damager* damager = other.Owner().Get<Damager>()) Suffer(*damager, other.ClosestPoint(damager->Position()));
}

}  // namespace vandrel::TowerDefense
