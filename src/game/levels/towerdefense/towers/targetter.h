#pragma once

#include "engine/physics/collider.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

/// Keeps track of who is inside the trigger on its object. It picks the nearest, holds on to that one until it is gone,
/// and turns a turret towards it.
class Targetter : public Component {
public:
    Ref<Collider> attachedCollider;
    Ref<Object> turret;
    /// The pitch that the turret may take.
    Range turretXRotationRange{0, 359};
    bool onlyYTurretRotation = false;
    float searchRate = 0;          ///< Seconds between searches.
    float idleRotationSpeed = 39;  ///< Degrees per second.
    float idleCorrectionTime = 2;
    float idleWaitTime = 2;
    /// Without one, everything is a target.
    const IAlignmentProvider* alignment = nullptr;

    Signal<Targetable&> targetEntersRange, targetExitsRange, acquiredTarget;
    Signal<> lostTarget;

    /// 0 unless the trigger is a sphere or a capsule.
    float EffectRadius() const;
    Targetable* GetTarget() const { return currentTarget; }
    const std::vector<Ref<Targetable>>& GetAllTargets() const { return targetsInRange; }
    /// Forgets every target and every listener.
    void ResetTargetter();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsTargetableValid(const Targetable* target) const;
    void Forget(DamageableBehaviour& target);
    Targetable* GetNearestTargetable();
    void AimTurret();
    void IdleTurret();

    std::vector<Ref<Targetable>> targetsInRange;
    Ref<Targetable> currentTarget;
    float searchTimer = 0;
    float waitTimer = 0;
    float pitchCorrection = 0;
    float currentRotationSpeed = 0;
};

}  // namespace vandrel::TowerDefense
