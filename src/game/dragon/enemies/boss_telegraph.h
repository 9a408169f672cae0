#pragma once

#include "toolkit/creature/damage.h"

namespace vandrel {

/// Gives the boss on its object three area attacks, each drawn on the ground before it strikes. After a slam the boss
/// takes double damage for a while.
class BossTelegraph : public Component {
public:
    enum class Attack { Slam, FireRain, Charge };

    float slamRadius = 12;  ///< Metres.
    float slamDamage = 28;
    float rainRadius = 6;
    float rainDamage = 18;
    float chargeDamage = 30;
    float minGap = 7;  ///< Seconds between attacks.
    float maxGap = 10;
    /// Metres within which the player is attacked.
    float range = 70;
    float damageScale = 1;

    /// Starts an attack now, unless one is running, and begins the gap to the next anew.
    void Launch(Attack attack);
    bool IsBusy() const { return IsRoutineRunning(running); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Slam(Vec3 at);
    Routine FireRain(Vec3 around);
    Routine Charge(Vec3 target);
    Routine Rush(Vec3 from, Vec3 end);
    Routine ExposeWeakPoint();
    void CloseWeakPoint();

    void HurtInCircle(Vec3 center, float radius, float damage) const;
    void Hurt(Creature& player, float damage) const;

    Ref<Creature> boss;
    Ref<DamageReceiver> damageable;
    Ref<Object> weakPoint;
    float baseMultiplier = 1;
    float timer = 0;
    RoutineId running = RoutineId::None;
    /// Where the running charge will end.
    Vec3 chargeEnd = kNowhere;
};

}  // namespace vandrel
