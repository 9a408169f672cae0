#pragma once

#include "toolkit/creature/damage.h"

namespace vandrel {

/// A shot that hurts the first creature on its way and bursts there, or on the first solid. The RigidBody on its object
/// carries it, so other code may steer it; it sweeps its whole path, however fast it is.
class Projectile : public DamageDealer {
public:
    float radius = 1;  ///< Metres.
    float lifeSeconds = 4;
    /// Cloned where it bursts.
    Ref<Object> impactTemplate;
    /// With that clone.
    Signal<Object&> exploded;

    /// It never hurts `shooter` or that side, even once the shooter is gone.
    void Fire(Creature* shooter, Vec3 velocity);

private:
    void OnUpdate() override;
    DamageReceiver* FirstVictim(Vec3 from, Vec3 to) const;
    void Burst(Vec3 point);

    Ref<Creature> attacker;
    Side side = Side::Neutral;
    Vec3 sweptTo = kNowhere;
};

}  // namespace vandrel
