/*
 * Takes an attack from the pool for each shot, aims it from a muzzle and sets it going with a
 * burst of particles. The Launch functions pair targets with muzzles, and LaunchFrom then looks
 * for its own kind of projectile on the attack object. Ballistic and homing shots are aimed by a
 * lead point, while a hitscan attack holds on to its target and deals the damage after a delay.
 * The super tower picks one target from the list, fires along its turret and is disabled when its
 * life span is over.
 */
#include "game/levels/towerdefense/attacks/launchers.h"

#include "engine/device/log.h"
#include "engine/math/random.h"
#include "game/levels/poolable.h"
#include "game/levels/towerdefense/attacks/projectiles.h"
#include "game/levels/towerdefense/flow/level_manager.h"
#include "game/levels/towerdefense/health/damager.h"
#include "game/levels/towerdefense/towers/affectors.h"

namespace vandrel::TowerDefense {
namespace {

constexpr int kBallisticLeadIterations = 4;

template <class T>
T& AnyOf(const std::vector<Ref<T>>& list) {
    return *list.at(Random().Below(static_cast<int>(list.size())));
}

Vec3 LeadPoint(const BallisticProjectile& shell, Vec3 muzzle, const Targetable& target) {
    // The mode tells which value is fixed. Either the angle is given and each estimate gets its
    // own speed, or the speed is given and each gets its own angle.
    if (shell.fireMode == BallisticFireMode::UseLaunchAngle) {
        return Ballistics::CalculateBallisticLeadingTargetPointWithAngle(
            muzzle, target.TargetPosition(), target.Velocity(), shell.firingAngle, kBallisticLeadIterations);
    }
    return Ballistics::CalculateBallisticLeadingTargetPointWithSpeed(muzzle, target.TargetPosition(), target.Velocity(),
                                                                     shell.startSpeed, shell.arcPreference,
                                                                     kBallisticLeadIterations);
}

}  // namespace

void Launcher::Launch(const TargetList& targets, const Object& attackTemplate, const MuzzleList& muzzles) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Muzzles take turns: with two of them, targets 0, 1 and 2 are served from muzzles 0, 1
        // and 0. There must be at least one muzzle if there are targets, because of the remainder.
        LaunchFrom(*targets[i], Poolable::TryGetPoolable(attackTemplate), muzzles[i % muzzles.size()]->Position());
    }
}

void Launcher::Launch(Targetable& target, const Object& attackTemplate, const MuzzleList& muzzles) {
    LaunchFrom(target, Poolable::TryGetPoolable(attackTemplate), AnyOf(muzzles).Position());
}

void Launcher::PlayParticles(Vec3 origin, Vec3 lookPoint) {
    if (!fireParticleSystem) return;
    fireParticleSystem->Owner().SetPose(origin, LookRotation(lookPoint - origin));
    fireParticleSystem->Play();
}

void BallisticLauncher::LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) {
    auto* shell = attack.Get<BallisticProjectile>();
    if (!shell) {
        Log::Warning("No ballistic projectile attached to projectile");
        return attack.DestroyNow();
    }
    const Vec3 lead = LeadPoint(*shell, muzzle, target);
    shell->FireAtPoint(muzzle, lead);
    if (const LevelManager* level = LevelManager::Instance()) shell->IgnoreCollision(level->environmentColliders);
    PlayParticles(muzzle, lead);
}

void HitscanLauncher::LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) {
    auto* hitscan = attack.Get<HitscanAttack>();
    if (!hitscan) return;
    hitscan->AttackEnemy(muzzle, target);
    PlayParticles(muzzle, target.TargetPosition());
}

void HomingLauncher::LaunchFrom(Targetable& target, Object& attack, Vec3 muzzle) {
    auto* missile = attack.Get<HomingLinearProjectile>();
    if (!missile) return Log::Warning("No HomingLinearProjectile attached to attack object");
    const Vec3 lead = Ballistics::CalculateLinearLeadingTargetPoint(muzzle, target.TargetPosition(), target.Velocity(),
                                                                    missile->startSpeed, missile->acceleration);
    missile->SetHomingTarget(&target);
    missile->FireInDirection(muzzle, FireDirection(lead - muzzle));
    PlayParticles(muzzle, lead);
}

void SuperTowerLauncher::Launch(const TargetList& targets, const Object& attackTemplate, const MuzzleList& muzzles) {
    // AnyOf needs at least one entry to draw from.
    if (!targets.empty()) Launch(AnyOf(targets), attackTemplate, muzzles);
}

// Ignores the direction handed in. The shot leaves along the turret's forward, tilted about the
// turret's sideways axis, which can be worked out only while forward is not vertical.
Vec3 SuperTowerLauncher::FireDirection(Vec3) const {
    const Vec3 forward = Owner().Get<AttackAffector>()->towerTargetter->turret->Forward();
    return AngleAxis(fireVectorXRotationAdjustment, Normalize(Cross(forward, kUp))) * forward;
}

void SuperTowerLauncher::OnUpdate() {
    const LevelManager* level = LevelManager::Instance();
    // The life span counts from the first update that sees a fight, not from when the tower was
    // placed. Once made, the timer runs on whatever the level's state and is not made again.
    if (!lifeTimer && level && IsFighting(level->State())) lifeTimer.emplace(towerLifeSpan, [this] { death.Emit(); });
    // Ticked on after its end, the timer would emit death again.
    if (lifeTimer && lifeTimer->Tick(Time::Delta())) SetEnabled(false);
}

void HitscanAttack::AttackEnemy(Vec3 origin, Targetable& target) {
    Owner().SetPosition(origin);
    enemy = target;
    // An enemy that leaves play may be back from its pool, as another, before the delay is over.
    target.removed.Connect(this, &HitscanAttack::Forget);
    timer.emplace(delay, [this] { DealDamage(); });
}

void HitscanAttack::OnUpdate() {
    // Dropped once it has fired, so that one attack deals its damage once.
    if (timer && timer->Tick(Time::Delta())) timer.reset();
}

void HitscanAttack::DealDamage() {
    // Forget empties the field, so the target is held here for the blow. The link is cut before
    // the damage, which may itself take the target out of play.
    Targetable* target = enemy;
    Forget();
    // Comes before the check, so that an attack whose enemy has already left goes back to the pool
    // too.
    Poolable::TryPool(Owner());
    if (!target) return;
    const Damager& damager = *Owner().Get<Damager>();
    PlayPooledEffect(damager.collisionParticles, target->TargetPosition());
    target->TakeDamage(damager.damage, target->TargetPosition(), damager.AlignmentProvider());
}

void HitscanAttack::Forget() {
    // The attack is used again for other enemies. With the link left in place, the removal of an
    // earlier one would make it forget its current target.
    if (enemy) enemy->removed.Disconnect(this);
    enemy = nullptr;
}

}  // namespace vandrel::TowerDefense
