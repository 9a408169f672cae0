/*
 * Puts together the pieces that towers, raiders and the nest have in common: sides, particle
 * effects, sounds, health bars and shots. The effects start from the dragons' fire effects and are
 * scaled down afterwards. Functions named as templates create an object to be copied, while the
 * Add functions extend one the caller owns and return the component to wire up further.
 * ShotTemplate joins several of them, taking a finished burst and blaze through its plan.
 */
#include "content/scenes/tower_defense/parts.h"

#include "content/art/effects/effect_materials.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/assets.h"
#include "game/core/game_manager.h"
#include "game/levels/towerdefense/attacks/attack_effects.h"
#include "game/levels/towerdefense/health/damager.h"

namespace vandrel::TowerDefense {
namespace {

// Scales what is measured in space and leaves times and counts alone, so an effect keeps its
// rhythm and density at any size.
void Shrink(ParticleSettings& settings, float scale) {
    for (Range* range : {&settings.size, &settings.speed}) *range = {range->min * scale, range->max * scale};
    settings.shape.radius *= scale;
    settings.drift *= scale;
    settings.turbulence *= scale;
}

/// One metre wide, running from its origin to the left or the right.
Object& AddBar(Object& parent, float direction, Color color, Vec2 margin = {}) {
    static const MeshPtr quad = [] {
        MeshBuilder mesh;
        mesh.Quad({0, -0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0});
        return mesh.Build();
    }();
    // A bar to the right starts at x = -0.5 and one to the left at 0.5, turned around, so both
    // cover the same metre and stretching in x leaves the starting end in place. A margin of 0.05
    // moves the start to -0.55 and widens the bar to 1.1, the same overhang at either end; it also
    // sets the bar back in z, behind those without one.
    Object& bar = parent.CreateChild("Bar", {-direction * (0.5f + margin.x), 0, margin.x});
    bar.SetLocalRotation(YawRotation(direction > 0 ? 0 : 180));
    bar.SetLocalScale({1 + 2 * margin.x, 1 + 2 * margin.y, 1});
    // Two-sided because a bar that runs to the left is turned by 180 degrees and shows its back.
    bar.Add<MeshRenderer>(quad, Material{.color = color, .lit = false, .twoSided = true}).castsShadow = false;
    return bar;
}

}  // namespace

// One pair of alignments serves everyone, and each names the other as its opponent, so both must
// exist before either is filled in. The side's value is the index: Side has to stay numbered from
// 0.
SerializableIAlignmentProvider AlignmentOf(Side side) {
    static const auto sides = [] {
        const std::array both{std::make_shared<SimpleAlignment>(), std::make_shared<SimpleAlignment>()};
        both[0]->opponents = {both[1]};
        both[1]->opponents = {both[0]};
        return both;
    }();
    return {sides[static_cast<int>(side)]};
}

// Changes every particle system below the object, not just the new ones, so give it an object that
// has no others. The layers neither start by themselves nor destroy themselves, which lets the
// owner play them repeatedly.
ParticleSystem& AddBurst(Object& object, FireColors colors, float scale) {
    AddImpactBurst(object, colors);
    for (ParticleSystem* layer : object.GetAllBelow<ParticleSystem>(Inactive::Include)) {
        Shrink(layer->settings, scale);
        layer->settings.destroyWhenDone = false;
        layer->settings.playOnEnable = false;
    }
    return *object.Get<ParticleSystem>();
}

ParticleSystem& BurstTemplate(std::string name, FireColors colors, float scale) {
    Object& burst = Object::CreateTemplate(std::move(name));
    burst.Add<Poolable>().initialPoolCapacity = 4;
    // AddBurst turns off the layers' own ending, so this timer is what ends each copy.
    burst.Add<SelfDestroyTimer>().time = 1.2f;
    return AddBurst(burst, colors, scale);
}

// Unlike AddBurst, this leaves the layers' starting and ending as the fireball effect set them.
Object& BlazeTemplate(std::string name, FireColors colors, float scale) {
    Object& blaze = Object::CreateTemplate(std::move(name));
    AddFireballEffect(blaze, colors);
    for (ParticleSystem* layer : blaze.GetAllBelow<ParticleSystem>(Inactive::Include)) {
        Shrink(layer->settings, scale);
        // These fly far slower than a dragon's, and so leave a thick wake with fewer flames.
        layer->settings.rate *= 0.4f;
    }
    blaze.Add<PoolableEffect>().initialPoolCapacity = 4;
    blaze.Add<SelfDestroyTimer>().time = 0.8f;
    return blaze;
}

// Looping, it starts by itself and gives 6 glints a second; otherwise it waits to be played and
// gives 9 at once. A caller that wants a loop to wait must clear playOnEnable afterwards.
ParticleSystem& AddGlitter(Object& object, Color color, float radius, bool loop) {
    const ParticleSettings settings{.duration = 0.3f,
                                    .loop = loop,
                                    .playOnEnable = loop,
                                    .rate = loop ? 6.0f : 0.0f,
                                    .burst = loop ? 0 : 9,
                                    .shape = {.kind = EmitterShape::Kind::Sphere, .radius = radius},
                                    .lifetime = {0.6f, 1.1f},
                                    .speed = {0.2f, 1},
                                    .size = {0.7f, 1.4f},
                                    .color = color,
                                    .drift = {0, 1.6f, 0},
                                    .sizeOverLife = {{0, 0.2f}, {0.25f, 1}, {1, 0}}};
    return object.Add<ParticleSystem>(settings, EffectMaterial("Sparkle"));
}

AudioSource& AddSound(Object& object, std::string_view clip, float volume, float pitch) {
    auto& source = object.Add<AudioSource>();
    source.clip = Assets<AudioClip>::Find(clip);
    source.volume = volume;
    source.pitch = pitch;
    // Looked up once, while the scene is being built. With no GameManager at that moment the sound
    // still works but keeps its default route, outside the volume settings.
    if (const GameManager* manager = Find<GameManager>(Inactive::Include))
        source.route = {manager->gameMixer, {manager->masterVolumeParameter, manager->sfxVolumeParameter}};
    return source;
}

RandomAudioSource& AddRandomSound(Object& object, std::string_view clip, float volume, float pitch) {
    const AudioSource& source = AddSound(object, clip, volume, pitch);
    auto& random = object.Add<RandomAudioSource>();
    random.clips = {{source.clip}};
    return random;
}

// Width must not be 0. The holder is scaled by it, so dividing the backing's margin by width gives
// 0.1 metres at either end of any bar. Health is anchored on the left and the background on the
// right, so each can shrink towards its own end.
void AddHealthBar(DamageableBehaviour& owner, float height, float width, Color color) {
    Object& holder = owner.Owner().CreateChild("Health Bar", kUp * height);
    holder.SetLocalScale({width, 0.3f, 1});
    AddBar(holder, 1, Color::Hex(0x1d1233), {0.1f / width, 0.3f});
    auto& bar = holder.Add<HealthVisualizer>();
    bar.damageableBehaviour = owner;
    bar.healthBar = AddBar(holder, 1, color);
    bar.backgroundBar = AddBar(holder, -1, Color::Hex(0x4a3868));
}

void AddDeathEffect(DamageableBehaviour& owner, ParticleSystem& burst, float height) {
    auto& effect = owner.Owner().Add<DeathEffect>();
    effect.damageableBehaviour = owner;
    effect.deathParticleSystemTemplate = burst;
    effect.deathEffectOffset = kUp * height;
}

Object& ShotTemplate(const ShotPlan& plan) {
    const LayerMask opponents = MaskOf(plan.side == Side::Defenders ? kRaiderLayer : kTowerLayer);
    Object& shot = Object::CreateTemplate(plan.name);
    shot.SetLayer(Layers::kProjectile);
    shot.Add<Poolable>().initialPoolCapacity = 4;
    shot.Add<SphereCollider>().radius = 0.3f;
    auto& body = shot.Add<RigidBody>();
    body.useGravity = false;
    // Shots pass through their own side and through tower ghosts, and hit opponents and whatever
    // is on the default layer.
    body.collidesWith = opponents | MaskOf(Layers::kDefault);

    auto& damager = shot.Add<Damager>();
    damager.damage = plan.damage;
    damager.alignment = AlignmentOf(plan.side);
    damager.collisionParticles = plan.burst;
    // Without splash damage there is no splash component, and splashRange is ignored. The splash
    // looks for opponents only, not for the ground.
    if (plan.splashDamage > 0) {
        auto& splash = shot.Add<SplashDamager>();
        splash.damageAmount = plan.splashDamage;
        splash.attackRange = plan.splashRange;
        splash.mask = opponents;
        splash.alignment = damager.alignment;
    }
    shot.Add<ProjectileEffect>().effectTemplate = plan.blaze;
    shot.Add<ContactDestroyer>().yDestroyPoint = 0;
    // A missile that has lost its target may be heading for the sky.
    shot.Add<SelfDestroyTimer>();
    return shot;
}

}  // namespace vandrel::TowerDefense
