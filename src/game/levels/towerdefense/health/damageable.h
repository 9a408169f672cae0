#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/levels/serializable_interface.h"

namespace vandrel::TowerDefense {

/// A side. An attack hurts only what its side may harm.
class IAlignmentProvider {
public:
    virtual ~IAlignmentProvider() = default;
    virtual bool CanHarm(const IAlignmentProvider* other) const = 0;
};
using SerializableIAlignmentProvider = SerializableInterface<IAlignmentProvider>;

/// Harms its opponents, and whatever has no side.
class SimpleAlignment : public IAlignmentProvider, public ISerializableInterface {
public:
    std::vector<std::weak_ptr<const SimpleAlignment>> opponents;

    bool CanHarm(const IAlignmentProvider* other) const override;
};

class Damageable;

struct HealthChangeInfo {
    const Damageable* damageable = nullptr;
    float oldHealth = 0;
    float newHealth = 0;
    /// The attacker's side, if there was one.
    const IAlignmentProvider* damageAlignment = nullptr;

    float HealthDifference() const { return newHealth - oldHealth; }
    float AbsHealthDifference() const { return std::abs(HealthDifference()); }
};

struct HitInfo {
    HealthChangeInfo healthChangeInfo;
    Vec3 damagePoint{};
};

/// The health of a tower, an enemy or a base.
class Damageable {
public:
    float maxHealth = 1;
    float startingHealth = 1;
    SerializableIAlignmentProvider alignment;

    Signal<> reachedMaxHealth;
    Signal<const HealthChangeInfo&> damaged, healed, died, healthChanged;

    void Init() { currentHealth = startingHealth; }
    /// Both ignore a maximum that is not above 0.
    void SetMaxHealth(float max) { SetMaxHealth(max, max); }
    void SetMaxHealth(float max, float starting);
    /// Unclamped, and raises only `healthChanged`.
    void SetHealth(float health);
    /// False for the dead, and for a side that may not harm this one. `info` is filled either way.
    bool TakeDamage(float damage, const IAlignmentProvider* damageAlignment, HealthChangeInfo& info);
    HealthChangeInfo IncreaseHealth(float amount);

    float CurrentHealth() const { return currentHealth; }
    bool IsDead() const { return currentHealth <= 0; }
    bool IsAtMaxHealth() const { return Approximately(currentHealth, maxHealth); }
    /// Repairs a maximum of 0.
    float NormalisedHealth();
    const IAlignmentProvider* AlignmentProvider() const { return alignment.GetInterface(); }

private:
    void ChangeHealth(float delta, HealthChangeInfo& info);

    float currentHealth = 0;
};

/// Something in the level that can be hurt.
class DamageableBehaviour : public Component {
public:
    Damageable configuration;

    /// Also for damage that was refused.
    Signal<const HitInfo&> hit;
    /// Every death is followed by `removed`.
    Signal<DamageableBehaviour&> died, removed;

    bool IsDead() const { return configuration.IsDead(); }
    void TakeDamage(float damage, Vec3 hitPoint, const IAlignmentProvider* alignment);
    void Kill();
    /// Takes it out of play without a death.
    virtual void Remove();

    void OnWake() override;
};

/// Something to aim at.
class Targetable : public DamageableBehaviour {
public:
    Ref<Object> targetTransform;

    /// Where shots are aimed.
    Vec3 TargetPosition() const { return targetTransform ? targetTransform->Position() : Position(); }
    virtual Vec3 Velocity() const { return velocity; }
    /// After a jump, such as out of a pool.
    void ResetPositionData() { previousPosition = TargetPosition(); }

    void OnWake() override;
    void OnFixedUpdate() override;

private:
    Vec3 previousPosition{};
    Vec3 velocity{};
};

}  // namespace vandrel::TowerDefense
