#pragma once

#include <optional>

#include "engine/render/particles.h"
#include "game/levels/poolable.h"
#include "game/levels/timer.h"

namespace vandrel::TowerDefense {

/// Sends its object back to its pool some time after it was enabled.
class SelfDestroyTimer : public Component {
public:
    float time = 5;
    Signal<> death;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::optional<Timer> timer;
};

/// Sends a shot back to its pool when it hits anything or falls out of the world. Add it after whatever else acts on
/// the hit.
class ContactDestroyer : public Component {
public:
    float yDestroyPoint = -50;

private:
    void OnUpdate() override;
    void OnCollision(const Contact&) override { Poolable::TryPool(Owner()); }
};

/// A pooled effect that brings nothing of its last use along.
class PoolableEffect : public Poolable {
public:
    void TurnOnAllSystems() { Switch(true); }
    void TurnOffAllSystems() { Switch(false); }
    /// Lets the particles in flight finish.
    void StopAll();

private:
    void OnWake() override;
    void Repool() override;
    void Switch(bool on);

    std::vector<Ref<ParticleSystem>> systems;
    std::vector<Ref<TrailRenderer>> trails;
    bool effectsEnabled = true;
};

/// Carries an effect along with the projectile on its object. One with a SelfDestroyTimer lingers after the hit.
class ProjectileEffect : public Component {
public:
    Ref<Object> effectTemplate;
    /// When unset, this object.
    Ref<Object> followTransform;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnFired();

    Ref<Object> spawnedEffect;
};

/// Of two versions of an effect, keeps the one made for phones.
class MobileParticleSelector : public Component {
public:
    Ref<ParticleSystem> defaultParticles;
    Ref<ParticleSystem> mobileParticles;

private:
    void OnWake() override;
};

}  // namespace vandrel::TowerDefense
