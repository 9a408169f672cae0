/*
 * Sends shots on their way and steers them by writing the velocity of their rigid body. The public
 * ways of firing come together in FireFrom, which places the object and hands over to the virtual
 * Fire, where subclasses reset or refuse before the shared launch. After that OnUpdate shapes the
 * flight: straight, homing, wobbling or on an arc. A homing shot needs SetHomingTarget before it
 * is fired, and a ballistic one takes IgnoreCollision only after.
 */
#include "game/levels/towerdefense/attacks/projectiles.h"

#include "engine/device/log.h"
#include "engine/math/random.h"

namespace vandrel::TowerDefense {

void IProjectile::FireInDirection(Vec3 start, Vec3 direction) {
    FireFrom(start, Ballistics::CalculateLinearFireVector({}, direction, startSpeed));
}

void IProjectile::FireAtVelocity(Vec3 start, Vec3 velocity) {
    // Kept in startSpeed, so a later FireInDirection goes off at this speed too.
    startSpeed = Length(velocity);
    FireFrom(start, velocity);
}

void IProjectile::FireFrom(Vec3 start, Vec3 velocity) {
    Owner().SetPosition(start);
    Fire(velocity);
}

// The velocity must be set before FaceVelocity reads it, and the signal comes last so that
// listeners find the shot already moving.
void IProjectile::Fire(Vec3 velocity) {
    hasFired = true;
    body->velocity = velocity;
    FaceVelocity();
    fired.Emit();
}

void LinearProjectile::FireAtPoint(Vec3 start, Vec3 target) { FireInDirection(start, target - start); }

void LinearProjectile::OnUpdate() {
    if (hasFired) body->velocity += Owner().Forward() * acceleration * Time::Delta();
}

void HomingLinearProjectile::SetHomingTarget(Targetable* target) {
    // Lets go of the old target first; otherwise its removal later on would clear the new one.
    if (homingTarget) homingTarget->removed.Disconnect(this);
    homingTarget = target;
    if (target) target->removed.Connect(this, [this](DamageableBehaviour&) { SetHomingTarget(nullptr); });
}

void HomingLinearProjectile::Fire(Vec3 velocity) {
    // By now FireFrom has moved the object to its start, but the velocity is left alone and
    // `fired` is not raised.
    if (!homingTarget) return Log::Warning("Homing target has not been specified. Aborting fire.");
    LinearProjectile::Fire(velocity);
}

// Needs a homing target, so callers check for one first. Without leadTarget the precision handed
// on is 0.
Vec3 HomingLinearProjectile::GetHeading() const {
    const Vec3 aim = Ballistics::CalculateLinearLeadingTargetPoint(Position(), homingTarget->TargetPosition(),
                                                                   homingTarget->Velocity(), Length(body->velocity),
                                                                   acceleration, leadTarget ? leadingPrecision : 0);
    return Normalize(aim - Position());
}

void HomingLinearProjectile::Steer(Quat rotation) {
    Owner().SetRotation(rotation);
    body->velocity = Owner().Forward() * Length(body->velocity);
}

void HomingLinearProjectile::OnUpdate() {
    if (!hasFired) return;
    // With no target left, the acceleration of LinearProjectile is no longer added either.
    if (!homingTarget) return FaceVelocity();
    // Turns before the base class accelerates, because the acceleration follows the nose.
    Steer(LookRotation(GetHeading()));
    LinearProjectile::OnUpdate();
}

// Resets the whole wobble, since the same object may have flown before and ended in Targeting.
void WobblingHomingProjectile::Fire(Vec3 velocity) {
    PickWobble();
    wobbleTimeLeft = Random().In(wobbleTimeRange);
    currentTurnTime = 0;
    state = State::Wobbling;
    HomingLinearProjectile::Fire(velocity);
}

void WobblingHomingProjectile::OnUpdate() {
    // Its turns are made frame by frame, and must not go on in a pause.
    if (Time::Delta() == 0) return;
    // Turn asks for a heading, so a shot that has lost its target must not get past this line.
    if (!homingTarget || state == State::Targeting) return HomingLinearProjectile::OnUpdate();
    state == State::Wobbling ? Wobble() : Turn();
}

void WobblingHomingProjectile::PickWobble() {
    targetWobble.x = Random().Between(-wobbleMagnitude, wobbleMagnitude);
    targetWobble.y = Random().Between(-wobbleMagnitude, wobbleMagnitude);
    wobble = {};
    wobbleChangeTime = 0;
}

// Lerp starts from the last wobble, not from zero, so it closes in faster than a straight blend.
// With wobbleDirectionChangeSpeed 4 and frames of 0.05 s the fraction grows by 0.2: towards a
// target of 5 the wobble goes 1, 2.6, 4.04. At a fraction of 1 a new target is picked and the
// wobble starts again from zero. When the time runs out this frame still wobbles, and Turn takes
// over in the next.
void WobblingHomingProjectile::Wobble() {
    wobbleTimeLeft -= Time::Delta();
    if (wobbleTimeLeft <= 0) state = State::Turning;
    wobbleChangeTime += Time::Delta() * wobbleDirectionChangeSpeed;
    if (wobbleChangeTime >= 1) PickWobble();
    wobble = Lerp(wobble, targetWobble, wobbleChangeTime);
    body->velocity = Euler(wobble.x, wobble.y) * body->velocity;
    FaceVelocity();
}

void WobblingHomingProjectile::Turn() {
    currentTurnTime += Time::Delta();
    // The share of the turn grows with time: with turningTime 0.5 and frames of 0.1 s it is 0.2,
    // 0.4, 0.6, 0.8 and then 1, which lands exactly on the heading before Targeting begins.
    Steer(Slerp(Owner().Rotation(), LookRotation(GetHeading()), Clamp01(currentTurnTime / turningTime)));
    if (currentTurnTime >= turningTime) state = State::Targeting;
}

void BallisticProjectile::FireAtPoint(Vec3 start, Vec3 target) {
    if (fireMode == BallisticFireMode::UseLaunchAngle) {
        FireAtVelocity(start, Ballistics::CalculateBallisticFireVectorFromAngle(start, target, firingAngle));
    } else {
        // Here the speed is given and the arc is worked out, so startSpeed must stay as it is;
        // FireAtVelocity would overwrite it.
        FireFrom(start, Ballistics::CalculateBallisticFireVectorFromVelocity(start, target, startSpeed, arcPreference));
    }
}

void BallisticProjectile::Fire(Vec3 velocity) {
    // Drops what an earlier flight still ignored. This is why IgnoreCollision has to follow the
    // firing.
    body->ignoredColliders.clear();
    IProjectile::Fire(velocity);
}

void BallisticProjectile::IgnoreCollision(const std::vector<Ref<Collider>>& colliders) {
    if (collisionIgnoreTime <= 0) return;
    ignoreTimeLeft = collisionIgnoreTime;
    // Adds to the list, so colliders from several calls share the time that the last call
    // restarted.
    body->ignoredColliders.insert(body->ignoredColliders.end(), colliders.begin(), colliders.end());
}

void BallisticProjectile::OnUpdate() {
    if (!hasFired) return;
    ignoreTimeLeft -= Time::Delta();
    if (ignoreTimeLeft <= 0) body->ignoredColliders.clear();
    FaceVelocity();
}

}  // namespace vandrel::TowerDefense
