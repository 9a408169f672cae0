#pragma once

#include <optional>

#include "engine/render/particles.h"
#include "game/levels/timer.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

using TargetList = std::vector<Ref<Targetable>>;
using MuzzleList = std::vector<Ref<Object>>;

/// Takes attacks from their pool and sends them on their way, for the AttackAffector on its object.
class Launcher : public Component {
public:
    /// Played at the muzzle.
    Ref<ParticleSystem> fireParticleSystem;

    /// One attack for each target, from the muzzles in turn.
    virtual void Launch(const TargetList& targets, const Object& attackTemplate, const MuzzleList& muzzles);
    /// From any of the muzzles.
    void Launch(Targetable& target, const Object& attackTemplate, const MuzzleList& muzzles);

protected:
    virtual void LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) = 0;
    void PlayParticles(Vec3 origin, Vec3 lookPoint);
};

class BallisticLauncher : public Launcher {
private:
    void LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) override;
};

class HitscanLauncher : public Launcher {
private:
    void LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) override;
};

class HomingLauncher : public Launcher {
private:
    void LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) override;
    /// Which way a missile sets off.
    virtual Vec3 FireDirection(Vec3 towardsLead) const { return towardsLead; }
};

/// Lobs missiles at random targets, for a while.
class SuperTowerLauncher : public HomingLauncher {
public:
    /// Seconds, counted from when there are enemies to fight.
    float towerLifeSpan = 10;
    float fireVectorXRotationAdjustment = 45;
    /// Its time is up.
    Signal<> death;

    using Launcher::Launch;
    void Launch(const TargetList& targets, const Object& attackTemplate, const MuzzleList& muzzles) override;

private:
    Vec3 FireDirection(Vec3 towardsLead) const override;
    void OnUpdate() override;

    std::optional<Timer> lifeTimer;
};

/// An attack that cannot miss: the Damager on its object strikes after a delay.
class HitscanAttack : public Component {
public:
    float delay = 0;

    void AttackEnemy(Vec3 origin, Targetable& target);

private:
    void OnUpdate() override;
    void DealDamage();
    void Forget();

    std::optional<Timer> timer;
    Ref<Targetable> enemy;
};

}  // namespace vandrel::TowerDefense
