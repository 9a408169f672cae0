/*
 * Governs how long shots and their effects stay in play before they are handed to the pool.
 * ProjectileEffect fetches an effect when its projectile fires, moves it along in each late update
 * and lets go of it when disabled. The effect then goes back at once, or lingers if it has a
 * SelfDestroyTimer. PoolableEffect notes at wake which particle systems and trails are on, and
 * switches just those.
 */
#include "game/levels/towerdefense/attacks/attack_effects.h"

#include "game/levels/towerdefense/attacks/projectiles.h"

namespace vandrel::TowerDefense {

void SelfDestroyTimer::OnEnable() {
    // Made anew at each enabling, so an object that comes back from its pool gets its full time
    // again.
    timer.emplace(time, [this] {
        death.Emit();
        Poolable::TryPool(Owner());
    });
}

void SelfDestroyTimer::OnUpdate() {
    if (timer->Tick(Time::Delta())) timer->Reset();
}

void ContactDestroyer::OnUpdate() {
    if (Position().y < yDestroyPoint) Poolable::TryPool(Owner());
}

void PoolableEffect::OnWake() {
    systems.clear();
    trails.clear();
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) {
        if (system->emitting) systems.push_back(system);
    }
    for (TrailRenderer* trail : Owner().GetAllBelow<TrailRenderer>()) {
        if (trail->IsEnabled()) trails.push_back(trail);
    }
}

void PoolableEffect::Switch(bool on) {
    // Turning on what is already on must not clear the particles in flight, so an unchanged state
    // ends here.
    if (std::exchange(effectsEnabled, on) == on) return;
    for (ParticleSystem* system : systems) {
        system->Clear();
        system->emitting = on;
    }
    for (TrailRenderer* trail : trails) trail->SetEnabled(on);
}

void PoolableEffect::StopAll() {
    for (ParticleSystem* system : systems) system->Stop();
}

void PoolableEffect::Repool() {
    TurnOffAllSystems();
    Poolable::Repool();
}

void ProjectileEffect::OnWake() {
    if (!followTransform) followTransform = Owner();
    if (IProjectile* projectile = Owner().Get<IProjectile>())
        projectile->fired.Connect(this, &ProjectileEffect::OnFired);
}

void ProjectileEffect::OnFired() {
    if (!effectTemplate) return;
    spawnedEffect = Poolable::TryGetPoolable(*effectTemplate);
    spawnedEffect->SetParent(nullptr);
    spawnedEffect->SetPose(followTransform->Position(), followTransform->Rotation());
    // Held back while the projectile flies. OnDisable enables it again, and its time counts from
    // then.
    if (auto* timer = spawnedEffect->Get<SelfDestroyTimer>()) timer->SetEnabled(false);
    if (auto* effect = spawnedEffect->Get<PoolableEffect>()) effect->TurnOnAllSystems();
}

void ProjectileEffect::OnLateUpdate() {
    if (spawnedEffect) spawnedEffect->SetPose(followTransform->Position(), followTransform->Rotation());
}

void ProjectileEffect::OnDisable() {
    // Emptied before anything else, so a second disabling cannot touch an effect that may by then
    // serve another shot.
    Object* spawned = std::exchange(spawnedEffect, nullptr);
    if (!spawned) return;
    auto* timer = spawned->Get<SelfDestroyTimer>();
    if (!timer) return Poolable::TryPool(*spawned);
    timer->SetEnabled(true);
    if (auto* effect = spawned->Get<PoolableEffect>()) effect->StopAll();
}

void MobileParticleSelector::OnWake() {
    if (defaultParticles && defaultParticles != mobileParticles) defaultParticles->Owner().SetActive(false);
    if (mobileParticles) mobileParticles->Owner().SetActive(true);
}

}  // namespace vandrel::TowerDefense
