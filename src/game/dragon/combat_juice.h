#pragma once

#include "game/core/time_hold.h"
#include "game/dragon/damage_numbers.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Gives the player's hits their weight: numbers, sound, knockback, hit stop and slow motion.
class CombatJuice : public Component {
public:
    /// After the camera has taken its place.
    static constexpr int kOrder = 400;

    static constexpr const char* HitStopKey = "Feel_HitStop";
    static constexpr const char* NumbersKey = "Feel_DamageNumbers";

    static bool HitStopEnabled();
    static void SetHitStopEnabled(bool on);
    static bool NumbersEnabled();
    static void SetNumbersEnabled(bool on);

    /// Makes the scene's instance on first use.
    static CombatJuice& Get();

    /// `lastNearby`: no other enemy is left alive around the player.
    static void OnEnemyHit(Creature* enemy, const Creature* player, float damage, float maxHealth, bool killed,
                           bool lastNearby);
    /// Knocks an enemy away from a point, along the ground and never into a wall.
    static void Push(Creature* enemy, Vec3 from, float meters);

private:
    void OnLateUpdate() override { numbers.Update(); }

    void ShowNumber(const Creature& enemy, float damage, bool heavy, bool killed);
    bool MayFreeze() const;
    Routine HitStop(float seconds);
    Routine SlowMotion(float scale, float seconds);
    Routine Knockback(Ref<Creature> enemy, Vec3 from, float meters);

    static inline Ref<CombatJuice> instance;
    TimeHold freeze;
    DamageNumbers numbers;
};

}  // namespace vandrel
