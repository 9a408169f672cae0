#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

/// Plays a pooled copy of an effect's template at a place. A null template is ignored.
void PlayPooledEffect(const ParticleSystem* effectTemplate, Vec3 position);

/// Makes its object an attack.
class Damager : public Component {
public:
    float damage = 0;
    SerializableIAlignmentProvider alignment;
    float chanceToSpawnCollisionEffect = 1;
    Ref<ParticleSystem> collisionParticles;
    /// With the point that was hit.
    Signal<Vec3> hasDamaged;

    /// Ignores a negative value.
    void SetDamage(float value) { damage = value < 0 ? damage : value; }
    const IAlignmentProvider* AlignmentProvider() const { return alignment.GetInterface(); }

private:
    void OnCollision(const Contact& contact) override;
};

/// Hurts everything near where its projectile lands.
class SplashDamager : public Component {
public:
    static constexpr std::size_t kMaxColliders = 64;

    float attackRange = 0.6f;
    float damageAmount = 0;
    LayerMask mask = kAllLayers;
    SerializableIAlignmentProvider alignment;

private:
    void OnCollision(const Contact& contact) override;
};

/// Turns the touch of a Damager into damage.
class DamageZone : public Component {
public:
    /// When unset, the one on this object.
    Ref<DamageableBehaviour> damageableBehaviour;
    float damageScale = 1;

protected:
    void Suffer(Damager& damager, Vec3 point);
};

class DamageCollider : public DamageZone {
private:
    void OnCollision(const Contact& contact) override;
};

class DamageTrigger : public DamageZone {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vandrel::TowerDefense
