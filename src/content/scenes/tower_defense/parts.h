#pragma once

#include "content/art/effects/fire_effects.h"
#include "game/levels/towerdefense/health/health_feedback.h"

namespace vandrel::TowerDefense {

// What the towers, the raiders and the base are all put together from.

inline constexpr int kRaiderLayer = Layers::kAnimal;
inline constexpr int kTowerLayer = 8;
inline constexpr int kGhostLayer = 9;

inline constexpr FireColors kFrostColors{{0.45f, 0.8f, 1}, {0.85f, 0.97f, 1}};
inline constexpr FireColors kVenomColors{{0.45f, 0.9f, 0.2f}, {0.8f, 1, 0.4f}};
inline constexpr Color kGoldColor = Color::Hex(0xffc63a);

enum class Side { Defenders, Raiders };
SerializableIAlignmentProvider AlignmentOf(Side side);

/// An explosion on `object`, to be played again and again; 1 is the size of a dragon's fireball's.
ParticleSystem& AddBurst(Object& object, FireColors colors, float scale);
/// A pooled template of one.
ParticleSystem& BurstTemplate(std::string name, FireColors colors, float scale);
/// A pooled template of a flying fire, for a ProjectileEffect.
Object& BlazeTemplate(std::string name, FireColors colors, float scale);
/// Glints that drift upwards within a radius: all the time, or a handful each time it is played.
ParticleSystem& AddGlitter(Object& object, Color color, float radius, bool loop);

/// On the effects' volume.
AudioSource& AddSound(Object& object, std::string_view clip, float volume, float pitch = 1);
RandomAudioSource& AddRandomSound(Object& object, std::string_view clip, float volume, float pitch = 1);

void AddHealthBar(DamageableBehaviour& owner, float height, float width, Color color);
void AddDeathEffect(DamageableBehaviour& owner, ParticleSystem& burst, float height);

/// A pooled template of a shot that bursts on the ground and on the other side. Add its projectile to it.
struct ShotPlan {
    std::string name;
    Side side = Side::Defenders;
    float damage = 0;
    float splashDamage = 0;
    float splashRange = 0;
    Ref<Object> blaze;
    Ref<ParticleSystem> burst;
};
Object& ShotTemplate(const ShotPlan& plan);

}  // namespace vandrel::TowerDefense
