#pragma once

#include "engine/physics/rigid_body.h"
#include "game/levels/towerdefense/attacks/ballistics.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

/// A shot that the rigid body on its object carries. It may be fired again after a stay in its pool.
class IProjectile : public Component {
public:
    float startSpeed = 10;
    Signal<> fired;

    virtual void FireAtPoint(Vec3 start, Vec3 target) = 0;
    void FireInDirection(Vec3 start, Vec3 direction);
    void FireAtVelocity(Vec3 start, Vec3 velocity);

    void OnWake() override { body = Owner().Get<RigidBody>(); }

protected:
    void FireFrom(Vec3 start, Vec3 velocity);
    virtual void Fire(Vec3 velocity);
    void FaceVelocity() { Owner().SetRotation(LookRotation(body->velocity)); }

    Ref<RigidBody> body;
    bool hasFired = false;
};

class LinearProjectile : public IProjectile {
public:
    float acceleration = 0;  ///< Along its nose.

    void FireAtPoint(Vec3 start, Vec3 target) override;
    void OnUpdate() override;
};

/// Steers at its target, and flies straight on once that has left play.
class HomingLinearProjectile : public LinearProjectile {
public:
    int leadingPrecision = 2;
    bool leadTarget = false;

    /// Needed before every firing.
    void SetHomingTarget(Targetable* target);

    void OnUpdate() override;
    void OnDisable() override { SetHomingTarget(nullptr); }

protected:
    void Fire(Vec3 velocity) override;
    Vec3 GetHeading() const;
    /// Keeps the speed.
    void Steer(Quat rotation);

    Ref<Targetable> homingTarget;
};

/// Wanders for a while, then turns on to its target.
class WobblingHomingProjectile : public HomingLinearProjectile {
public:
    Range wobbleTimeRange{1, 2};
    float wobbleDirectionChangeSpeed = 4;  ///< Changes per second.
    float wobbleMagnitude = 7;             ///< Degrees per frame.
    float turningTime = 0.5f;

    void OnUpdate() override;

private:
    enum class State { Wobbling, Turning, Targeting };

    void Fire(Vec3 velocity) override;
    void PickWobble();
    void Wobble();
    void Turn();

    State state = State::Wobbling;
    float wobbleTimeLeft = 0;
    float currentTurnTime = 0;
    float wobbleChangeTime = 0;
    /// Pitch and yaw.
    Vec2 wobble{};
    Vec2 targetWobble{};
};

/// Thrown on an arc. Aimed out of its reach, it drops where it starts.
class BallisticProjectile : public IProjectile {
public:
    BallisticArcHeight arcPreference = BallisticArcHeight::UseHigh;
    BallisticFireMode fireMode = BallisticFireMode::UseLaunchSpeed;
    float firingAngle = 45;
    float collisionIgnoreTime = 0.35f;

    void FireAtPoint(Vec3 start, Vec3 target) override;
    /// After firing: lets it pass through these for `collisionIgnoreTime`.
    void IgnoreCollision(const std::vector<Ref<Collider>>& colliders);

    void OnUpdate() override;

private:
    void Fire(Vec3 velocity) override;

    float ignoreTimeLeft = 0;
};

}  // namespace vandrel::TowerDefense
