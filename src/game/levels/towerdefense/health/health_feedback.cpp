/*
 * Carries health news to what the player sees and hears: relayed signals, a death effect, a bar,
 * sounds and spawned hit objects. The listener, the death effect and the bar connect to a
 * DamageableBehaviour as they wake, and react from then on. The sound and spawn methods connect to
 * nothing here and act when they are called.
 */
#include "game/levels/towerdefense/health/health_feedback.h"

#include "engine/device/log.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "game/levels/list_extensions.h"
#include "game/levels/towerdefense/health/damager.h"

namespace vandrel::TowerDefense {

void DamageableListener::OnWake() {
    if (!damageableBehaviour) damageableBehaviour = Owner().Get<DamageableBehaviour>();
    // Forwards a signal with however many arguments it has, so reachedMaxHealth with none and
    // damaged with one share this code. The active check runs at each emission, so disabling the
    // listener mutes it without disconnecting.
    const auto relay = [this](auto& from, auto& to) {
        from.Connect(this, [this, &to](const auto&... news) {
            if (IsActiveAndEnabled()) to.Emit(news...);
        });
    };
    Damageable& health = damageableBehaviour->configuration;
    relay(health.damaged, damaged);
    relay(health.healed, healed);
    relay(health.healthChanged, healthChanged);
    relay(health.reachedMaxHealth, reachedMaxHealth);
    relay(damageableBehaviour->hit, hit);
    // The component's own signal comes before its removal, which may put this object to sleep.
    damageableBehaviour->died.Connect(this, [this](DamageableBehaviour&) {
        if (IsActiveAndEnabled()) died.Emit();
    });
}

void DeathEffect::OnWake() {
    damageableBehaviour->died.Connect(this, [this](DamageableBehaviour&) {
        PlayPooledEffect(deathParticleSystemTemplate, Position() + deathEffectOffset);
    });
}

void HealthVisualizer::OnWake() {
    damageableBehaviour->configuration.healthChanged.Connect(this, &HealthVisualizer::UpdateHealth);
}

void HealthVisualizer::OnStart() {
    if (const Camera* camera = Camera::Main()) cameraToFace = camera->Owner();
    // The healthChanged signal tells of later changes, so the starting health has to be drawn
    // here.
    UpdateHealth();
}

void HealthVisualizer::OnLateUpdate() {
    if (cameraToFace) Owner().SetRotation(cameraToFace->Rotation());
}

void HealthVisualizer::UpdateHealth() {
    // With a quarter of the health left, share is 0.25: the health bar is scaled to 0.25 and the
    // background to 0.75.
    const float share = damageableBehaviour->configuration.NormalisedHealth();
    if (healthBar) healthBar->SetLocalScale({share, 1, 1});
    if (backgroundBar) backgroundBar->SetLocalScale({1 - share, 1, 1});
    Owner().SetActive(showWhenFull || share < 1);
}

void HealthChangeAudioSource::PlayHealthChangeSound(const HealthChangeInfo& info) {
    AudioSource* source = Owner().Get<AudioSource>();
    if (!source || healthChangeSounds.empty()) return;
    const float change = info.AbsHealthDifference();
    // Relies on the ascending order that OnWake sorts into. It finds the first entry that is not
    // below the change: with entries at 1, 5 and 10, a change of 3 or 5 takes the 5, while 12
    // finds none and is logged.
    const auto entry = std::ranges::lower_bound(healthChangeSounds, change, {}, &HealthChangeSound::healthChange);
    if (entry == healthChangeSounds.end())
        return Log::Warning(Format("Could not find sound for healthChange of {0}", change));
    source->clip = entry->sound;
    source->Play();
}

void RandomAudioSource::OnEnable() {
    if (playOnEnabled) PlayRandomClip();
}

void RandomAudioSource::PlayRandomClip() {
    AudioSource* source = Owner().Get<AudioSource>();
    if (!source) return Log::Warning("[RANDOM AUDIO SOURCE] Missing audio source");
    if (clips.empty()) return Log::Warning("[RANDOM AUDIO SOURCE] Missing audio clips");
    source->clip = IListExtensions::WeightedSelection(clips, &WeightedAudioClip::weight).clip;
    source->Play();
}

void HitObjectSpawner::InstantiateHitObject(const HitInfo& hitInfo) {
    // The subclass chooses the template. The copy has to exist first, since the hit is then handed
    // to the HitObject parts of the copy, not of the template.
    const Object& spawned = PickTemplate().Clone(hitInfo.damagePoint, {});
    for (HitObject* part : spawned.GetAllBelow<HitObject>()) part->SetHitInfo(hitInfo);
}

const Object& RandomHitObjectSpawner::PickTemplate() const {
    return *IListExtensions::WeightedSelection(objects, &WeightedObject::weight).objectTemplate;
}

}  // namespace vandrel::TowerDefense
