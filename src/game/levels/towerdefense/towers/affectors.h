#pragma once

#include "game/levels/towerdefense/flow/economy.h"
#include "game/levels/towerdefense/health/damager.h"
#include "game/levels/towerdefense/health/health_feedback.h"
#include "game/levels/towerdefense/towers/targetter.h"

namespace vandrel::TowerDefense {

/// What a tower does. Its level enables it only while there are enemies to fight.
class Affector : public Component {
public:
    std::string description;

    virtual void Initialize(const IAlignmentProvider* side, LayerMask mask = kAllLayers);

protected:
    const IAlignmentProvider* alignment = nullptr;
    LayerMask enemyMask = kAllLayers;
};

/// An affector with a range, which the HUD shows as a disc.
class ITowerRadiusProvider : public Affector {
public:
    Ref<Targetter> towerTargetter;
    Color radiusEffectColor = kWhite;

    float EffectRadius() const { return towerTargetter->EffectRadius(); }
};
using PassiveAffector = ITowerRadiusProvider;

/// Shoots at its targetter's choice, through the Launcher on its object.
class AttackAffector : public ITowerRadiusProvider {
public:
    /// A template with a Damager.
    Ref<Object> projectile;
    std::vector<Ref<Object>> projectilePoints;
    Ref<Object> epicenter;
    /// A shot at everyone in range.
    bool isMultiAttack = false;
    float fireRate = 1;  ///< Per second.
    Ref<RandomAudioSource> randomAudioSource;
    /// When set, a shot that it refuses is skipped.
    std::function<bool()> fireCondition;

    void Initialize(const IAlignmentProvider* side, LayerMask mask = kAllLayers) override;
    Targetable* TrackingEnemy() const { return towerTargetter->GetTarget(); }
    Damager* DamagerProjectile() const { return projectile ? projectile->Get<Damager>() : nullptr; }
    /// With its splash.
    float GetProjectileDamage() const;
    /// Whether `a` is nearer to the epicentre.
    bool ByDistance(const Targetable& a, const Targetable& b) const;

private:
    void OnUpdate() override;
    void FireProjectile();

    float fireTimer = 0;
};

class SlowAffector : public PassiveAffector {
public:
    /// Multiplies the speed of the enemies in range.
    float slowFactor = 0.5f;
    std::string slowFactorFormat = "<b>Slow Factor:</b> {0}";
    Ref<ParticleSystem> enterParticleSystem;
    /// Clings to a slowed enemy.
    Ref<Object> slowEffectTemplate;
    Ref<AudioSource> audioSource;

private:
    void OnWake() override;
    void OnDestroy() override;
    void Slow(Targetable& target);
    void Release(Targetable& target);
};

class CurrencyAffector : public Affector {
public:
    CurrencyGainer currencyGainer;
    std::string descriptionFormat = "<b>Produces</b> {1} at {2} units per second";
    Ref<AudioSource> audioSource;
    Ref<ParticleSystem> currencyParticleSystem;

private:
    void OnStart() override;
    void OnUpdate() override { currencyGainer.Tick(Time::Delta()); }
};

}  // namespace vandrel::TowerDefense
