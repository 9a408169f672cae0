/*
 * Keeps health and tells others what happens to it. Damageable holds the numbers and asks the
 * attacker's side whether it may do harm; DamageableBehaviour wraps it for an object and turns its
 * death into `died` and then `removed`. Targetable adds a measured velocity, which homing shots
 * use to lead their aim.
 */
#include "game/levels/towerdefense/health/damageable.h"

#include "engine/device/log.h"

namespace vandrel::TowerDefense {

bool SimpleAlignment::CanHarm(const IAlignmentProvider* other) const {
    // An opponent that no longer exists locks to null, which cannot match, since `other` is not
    // null at this point.
    return !other || std::ranges::any_of(opponents, [other](const auto& side) { return side.lock().get() == other; });
}

void Damageable::SetMaxHealth(float max, float starting) {
    if (max <= 0) return;
    // The current health stays as it is until Init copies the starting value.
    maxHealth = max;
    startingHealth = starting;
}

void Damageable::SetHealth(float health) { healthChanged.Emit({this, std::exchange(currentHealth, health), health}); }

bool Damageable::TakeDamage(float damage, const IAlignmentProvider* damageAlignment, HealthChangeInfo& info) {
    // Filled before the checks, so a refusal reports equal old and new health.
    info = {this, currentHealth, currentHealth, damageAlignment};
    const IAlignmentProvider* own = AlignmentProvider();
    // Damage is weighed only when both have a side. Turning away the dead keeps `died` from being
    // raised twice.
    if (IsDead() || (damageAlignment && own && !damageAlignment->CanHarm(own))) return false;
    ChangeHealth(-damage, info);
    damaged.Emit(info);
    if (IsDead()) died.Emit(info);
    return true;
}

HealthChangeInfo Damageable::IncreaseHealth(float amount) {
    HealthChangeInfo info{this};
    ChangeHealth(amount, info);
    healed.Emit(info);
    // Also raised by healing something that was already at its maximum.
    if (IsAtMaxHealth()) reachedMaxHealth.Emit();
    return info;
}

float Damageable::NormalisedHealth() {
    if (Approximately(maxHealth, 0)) {
        Log::Warning("Max Health is 0");
        maxHealth = 1;
    }
    return currentHealth / maxHealth;
}

void Damageable::ChangeHealth(float delta, HealthChangeInfo& info) {
    info.oldHealth = currentHealth;
    // The change reported is the one after clamping: 5 damage at a health of 3 gives a difference
    // of -3.
    info.newHealth = currentHealth = Clamp(currentHealth + delta, 0, maxHealth);
    healthChanged.Emit(info);
}

void DamageableBehaviour::OnWake() {
    configuration.Init();
    configuration.died.Connect(this, [this](const HealthChangeInfo&) {
        died.Emit(*this);
        Remove();
    });
}

void DamageableBehaviour::TakeDamage(float damage, Vec3 hitPoint, const IAlignmentProvider* alignment) {
    HealthChangeInfo info;
    configuration.TakeDamage(damage, alignment, info);
    // Comes after everything the damage set off, so for a deadly hit `died` and `removed` have
    // already been raised.
    hit.Emit({info, hitPoint});
}

void DamageableBehaviour::Kill() {
    HealthChangeInfo info;
    // No side is passed, so none can refuse the damage.
    configuration.TakeDamage(configuration.CurrentHealth(), nullptr, info);
}

void DamageableBehaviour::Remove() {
    // Leaves it dead for anyone who asks IsDead, without raising `died`, which would lead back
    // here.
    configuration.SetHealth(0);
    removed.Emit(*this);
}

void Targetable::OnWake() {
    DamageableBehaviour::OnWake();
    ResetPositionData();
}

void Targetable::OnFixedUpdate() {
    const Vec3 now = TargetPosition();
    // Measured over one fixed step: 0.1 units in 0.02 s gives 5 per second. After a jump without
    // ResetPositionData the whole distance would count as speed.
    velocity = (now - std::exchange(previousPosition, now)) / Time::FixedStep();
}

}  // namespace vandrel::TowerDefense
