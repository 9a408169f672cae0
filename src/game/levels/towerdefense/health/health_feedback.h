#pragma once

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

/// Passes on what happens to something's health, for a scene to wire sounds and effects to.
class DamageableListener : public Component {
public:
    /// When unset, the one on this object.
    Ref<DamageableBehaviour> damageableBehaviour;

    Signal<const HealthChangeInfo&> damaged, healed, healthChanged;
    Signal<> died, reachedMaxHealth;
    Signal<const HitInfo&> hit;

private:
    void OnWake() override;
};

class DeathEffect : public Component {
public:
    Ref<DamageableBehaviour> damageableBehaviour;
    Ref<ParticleSystem> deathParticleSystemTemplate;
    Vec3 deathEffectOffset{};

private:
    void OnWake() override;
};

/// A bar that faces the camera. It hides its object while the health is full.
class HealthVisualizer : public Component {
public:
    Ref<DamageableBehaviour> damageableBehaviour;
    /// Scaled along x by the health that is left, and by what is missing.
    Ref<Object> healthBar;
    Ref<Object> backgroundBar;
    bool showWhenFull = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void UpdateHealth();

    Ref<Object> cameraToFace;
};

struct HealthChangeSound {
    /// The largest change that it stands for.
    float healthChange = 0;
    AudioClipPtr sound;
};

/// Picks a sound by the size of a change, and plays it on its object's source.
class HealthChangeAudioSource : public Component {
public:
    std::vector<HealthChangeSound> healthChangeSounds;

    void PlayHealthChangeSound(const HealthChangeInfo& info);

private:
    void OnWake() override { std::ranges::sort(healthChangeSounds, {}, &HealthChangeSound::healthChange); }
};

struct WeightedAudioClip {
    AudioClipPtr clip;
    int weight = 1;
};

/// Plays one of several clips on its object's source.
class RandomAudioSource : public Component {
public:
    std::vector<WeightedAudioClip> clips;
    bool playOnEnabled = false;

    void PlayRandomClip();

private:
    void OnEnable() override;
};

/// Part of an object that a HitObjectSpawner makes.
class HitObject : public Component {
public:
    virtual void SetHitInfo(const HitInfo& hitInfo) = 0;
};

/// Leaves an object at the point of a hit.
class HitObjectSpawner : public Component {
public:
    void InstantiateHitObject(const HitInfo& hitInfo);

private:
    virtual const Object& PickTemplate() const = 0;
};

class SingleHitObjectSpawner : public HitObjectSpawner {
public:
    Ref<Object> objectTemplate;

private:
    const Object& PickTemplate() const override { return *objectTemplate; }
};

class RandomHitObjectSpawner : public HitObjectSpawner {
public:
    struct WeightedObject {
        Ref<Object> objectTemplate;
        int weight = 1;
    };

    std::vector<WeightedObject> objects;

private:
    const Object& PickTemplate() const override;
};

}  // namespace vandrel::TowerDefense
