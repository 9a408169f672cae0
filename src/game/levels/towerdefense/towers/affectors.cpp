/*
 * Carries out what towers do: shoot, slow enemies or earn currency. Shooting polls its targetter
 * in every update, slowing answers the targetter's enter and exit signals, and earning ticks a
 * gainer whose signal plays the effects. Initializing an attack resets its targetter and so drops
 * all of that targetter's listeners; whoever wants its signals must connect afterwards.
 */
#include "game/levels/towerdefense/towers/affectors.h"

#include "game/levels/towerdefense/agents/agent_slower.h"
#include "game/levels/towerdefense/attacks/launchers.h"
#include "game/levels/towerdefense/flow/level_manager.h"

namespace vandrel::TowerDefense {

void Affector::Initialize(const IAlignmentProvider* side, LayerMask mask) {
    alignment = side;
    enemyMask = mask;
}

void AttackAffector::Initialize(const IAlignmentProvider* side, LayerMask mask) {
    Affector::Initialize(side, mask);
    // The first shot waits a full interval too: 0.5 seconds at a fireRate of 2.
    fireTimer = 1 / fireRate;
    towerTargetter->ResetTargetter();
    towerTargetter->alignment = side;
}

// Needs a projectile with a Damager, which callers check through DamagerProjectile; the splash is
// optional. Damage 10 with splash 4 gives 14.
float AttackAffector::GetProjectileDamage() const {
    const SplashDamager* splash = projectile->Get<SplashDamager>();
    return DamagerProjectile()->damage + (splash ? splash->damageAmount : 0);
}

bool AttackAffector::ByDistance(const Targetable& a, const Targetable& b) const {
    const Vec3 center = epicenter->Position();
    // Squared lengths sort the same way as lengths and spare the square roots.
    return LengthSquared(a.TargetPosition() - center) < LengthSquared(b.TargetPosition() - center);
}

void AttackAffector::OnUpdate() {
    fireTimer -= Time::Delta();
    // The timer runs on below zero while nobody is tracked, so a tower that has waited long enough
    // fires as soon as it has a target.
    if (fireTimer > 0 || !TrackingEnemy()) return;
    // Restarts before the condition is asked, so a refused shot costs a whole interval instead of
    // being retried in the next frame.
    fireTimer = 1 / fireRate;
    if (!fireCondition || fireCondition()) FireProjectile();
}

void AttackAffector::FireProjectile() {
    const Ref<Launcher> launcher = Owner().Get<Launcher>();
    if (isMultiAttack) {
        launcher->Launch(towerTargetter->GetAllTargets(), *projectile, projectilePoints);
    } else {
        // OnUpdate has checked that an enemy is tracked; calling this from elsewhere needs the
        // same check.
        launcher->Launch(*TrackingEnemy(), *projectile, projectilePoints);
    }
    if (randomAudioSource) randomAudioSource->PlayRandomClip();
}

void SlowAffector::OnWake() {
    towerTargetter->targetEntersRange.Connect(this, &SlowAffector::Slow);
    towerTargetter->targetExitsRange.Connect(this, &SlowAffector::Release);
}

/// Nobody leaves the range of a tower that is sold or upgraded.
void SlowAffector::OnDestroy() {
    // The targetter, like each target below, may already be gone when this object is destroyed.
    if (!towerTargetter) return;
    for (Targetable* target : towerTargetter->GetAllTargets()) {
        if (target) Release(*target);
    }
}

void SlowAffector::Slow(Targetable& target) {
    const Agent* agent = target.Owner().Get<Agent>();
    if (!agent) return;
    // The enemy carries one AgentSlower, shared by all towers that slow it. Release names the same
    // slowFactor, so the value must not change while enemies are in range.
    target.Owner().GetOrAdd<AgentSlower>().Initialize(slowFactor, slowEffectTemplate, agent->appliedEffectOffset,
                                                      agent->appliedEffectScale);
    if (enterParticleSystem) enterParticleSystem->Play();
    if (audioSource) audioSource->Play();
}

void SlowAffector::Release(Targetable& target) {
    if (AgentSlower* slower = target.Owner().Get<AgentSlower>()) slower->RemoveSlow(slowFactor);
}

void CurrencyAffector::OnStart() {
    if (LevelManager* level = LevelManager::Instance()) currencyGainer.Initialize(level->currency);
    currencyGainer.currencyChanged.Connect(this, [this](CurrencyChangeInfo) {
        if (audioSource) audioSource->Play();
        if (currencyParticleSystem) currencyParticleSystem->Play();
    });
}

}  // namespace vandrel::TowerDefense
