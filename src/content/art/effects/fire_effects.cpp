/*
 * Builds fire effects by hanging layers of particle systems on a given object. Flames, Glow,
 * Embers and Smoke return base settings; an effect copies them, changes what differs and attaches
 * the result through AddLayer, or through AddPuff for a single burst. The layer added first lands
 * on the object itself if that has no system yet, so effects that remove themselves set
 * destroyWhenDone there. The effect materials must be registered beforehand, since EffectMaterial
 * throws for an unknown name.
 */
#include "content/art/effects/fire_effects.h"

#include "content/art/effects/effect_materials.h"

namespace vandrel {
namespace {

using Shape = EmitterShape::Kind;

/// Keeps a particle that passes the camera from filling the screen.
constexpr float kMaxScreenShare = 0.4f;

/// A flame: pale at birth, its own colour in mid-life, then dull and gone.
ParticleSettings Flames(Color color) {
    // The keys act as factors on `color`, and blue is lifted most: a blue of 0.1 starts at 0.7 and
    // is down to 0.14 at 0.35 of the life. Lifetime and size are left for the caller to set.
    return {.rotation = {0, 360},
            .spin = {-200, 200},
            .color = color,
            .colorOverLife = {{0, {1.5f, 1.8f, 7, 0.9f}},
                              {0.18f, {1.3f, 1.65f, 3.2f, 0.9f}},
                              {0.35f, {1.1f, 1.4f, 1.4f, 0.9f}},
                              {0.72f, {1, 0.85f, 0.8f, 0.8f}},
                              {1, {0.85f, 0.4f, 0.5f, 0}}},
            .maxScreenSize = kMaxScreenShare};
}

ParticleSettings Glow(Color color) {
    return {.color = color, .colorOverLife = {{0, kWhite}, {1, kWhite.WithAlpha(0)}}, .maxScreenSize = kMaxScreenShare};
}

ParticleSettings Embers(Color color) {
    // Only the colour and the screen limit of Glow survive, as its fade is replaced below.
    ParticleSettings embers = Glow(color);
    embers.lifetime = {0.5f, 1.1f};
    embers.size = {0.2f, 0.45f};
    embers.gravity = 0.35f;
    embers.drag = 1.2f;
    embers.turbulence = 2;
    embers.stretch = 0.025f;
    embers.colorOverLife = {{0, {1.3f, 1.3f, 1.3f, 1}}, {0.6f, kWhite}, {1, {1, 0.5f, 0.4f, 0}}};
    return embers;
}

ParticleSettings Smoke() {
    constexpr Color kSoot{0.27f, 0.24f, 0.26f};
    // The first key stands at 0.2 without alpha, so smoke shows only after a fifth of its life.
    // Size is left to the caller.
    return {.lifetime = {0.8f, 1.3f},
            .rotation = {0, 360},
            .spin = {-40, 40},
            .drift = {0, 2, 0},
            .colorOverLife = {{0.2f, kSoot.WithAlpha(0)}, {0.55f, kSoot.WithAlpha(0.3f)}, {1, kSoot.WithAlpha(0)}},
            .sizeOverLife = {{0, 0.5f}, {1, 1}},
            .maxScreenSize = kMaxScreenShare};
}

/// The first layer goes on `root` itself, so that playing or stopping it does so for all.
ParticleSystem& AddLayer(Object& root, std::string_view material, const ParticleSettings& settings) {
    // A later layer gets a child named after its material, as the object already has a system.
    Object& holder = root.Get<ParticleSystem>() ? root.CreateChild(std::string(material)) : root;
    return holder.Add<ParticleSystem>(settings, EffectMaterial(material));
}

/// A layer that throws all its particles at once, from about the middle. Returns its settings.
ParticleSettings& AddPuff(Object& root, std::string_view material, ParticleSettings layer, int count, Range speed,
                          Range size) {
    layer.loop = false;
    layer.rate = 0;
    layer.burst = count;
    // A puff that stands still starts exactly at the centre; one that flies starts spread over a
    // small sphere.
    layer.shape = {.kind = Shape::Sphere, .radius = speed.max > 0 ? 0.6f : 0};
    layer.speed = speed;
    layer.size = size;
    // The reference leads to the attached system's own settings, which lets AddGroundBlast replace
    // the shape afterwards; `layer` is only a copy.
    return AddLayer(root, material, layer).settings;
}

}  // namespace

void AddFireballEffect(Object& ball, FireColors colors) {
    ParticleSettings heart = Flames(colors.flame);
    // In its own space the heart moves with the ball, and the negative speeds send its flames
    // backwards along the cone. The burst of 3 gives the ball a body at once, before the rate has
    // built up its usual 8 or so living flames (36 * 0.22).
    heart.worldSpace = false;
    heart.burst = 3;
    heart.rate = 36;
    heart.lifetime = 0.22f;
    heart.shape = {.kind = Shape::Cone, .radius = 0.1f, .angle = 8};
    heart.speed = {-11, -3};
    heart.size = {2.8f, 3.4f};
    heart.sizeOverLife = {{0, 1}, {1, 0.55f}};
    AddLayer(ball, "Flame", heart);

    ParticleSettings wake = Flames(colors.flame);
    wake.rate = 170;
    wake.lifetime = {0.12f, 0.24f};
    wake.shape = {.kind = Shape::Sphere, .radius = 0.3f};
    wake.speed = {1, 3};
    wake.size = {2, 2.8f};
    wake.sizeOverLife = {{0, 1}, {1, 0.3f}};
    AddLayer(ball, "Flame", wake);

    ParticleSettings halo = Glow(colors.core);
    halo.worldSpace = false;
    halo.burst = 1;
    // Rate times lifetime is 2.56, so the glows overlap and the light has no gaps.
    halo.rate = 16;
    halo.lifetime = 0.16f;
    halo.speed = 0;
    halo.size = {3.8f, 4.6f};
    AddLayer(ball, "Glow", halo);

    ParticleSettings embers = Embers(colors.flame);
    embers.rate = 40;
    embers.shape = {.kind = Shape::Sphere, .radius = 0.7f};
    embers.speed = {2, 6};
    AddLayer(ball, "Particle", embers);

    ParticleSettings smoke = Smoke();
    smoke.rate = 50;
    smoke.lifetime = {0.35f, 0.55f};
    smoke.size = {2.8f, 3.8f};
    AddLayer(ball, "Smoke", smoke);
}

void AddImpactBurst(Object& burst, FireColors colors) {
    ParticleSettings smoke = Smoke();
    // The smoke sits on `burst` itself and can live longest, 1.3 seconds against 1.1 for the
    // embers, so the object stays until the other layers are done.
    smoke.duration = smoke.lifetime.max;
    smoke.destroyWhenDone = true;
    smoke.drag = 2.5f;
    AddPuff(burst, "Smoke", smoke, 6, {3, 7}, {5, 7});

    ParticleSettings flames = Flames(colors.flame);
    flames.lifetime = {0.35f, 0.65f};
    flames.drag = 5;
    flames.drift = {0, 2, 0};
    flames.sizeOverLife = {{0, 0.45f}, {0.3f, 1}, {1, 0.8f}};
    AddPuff(burst, "Flame", flames, 14, {6, 17}, {4, 6});

    // The flash stays about as wide as a body is tall, since a hit on a body that stands on the ground would
    // otherwise show the ground cutting the glow off with a straight edge.
    ParticleSettings flash = Glow(colors.core);
    flash.lifetime = 0.28f;
    AddPuff(burst, "Glow", flash, 1, 0, 6.5f);
    // AddPuff took its own copy of the glow, so these changes reach only the shockwave.
    flash.color.a = 0.6f;
    flash.sizeOverLife = {{0, 0.15f}, {0.35f, 0.7f}, {1, 1}};
    AddPuff(burst, "Shockwave", flash, 1, 0, 7.5f);
    AddPuff(burst, "Particle", Embers(colors.flame), 24, {8, 22}, {0.3f, 0.55f});
}

void AddGatheringFire(Object& glow) {
    ParticleSettings heart = Flames(kFireColors.flame);
    heart.worldSpace = false;
    heart.duration = 0.7f;
    // The particles live as long as the system runs, and swell from 0.15 to full size over those
    // 0.7 seconds.
    heart.lifetime = heart.duration;
    heart.destroyWhenDone = true;
    heart.colorOverLife = {{0, kWhite}, {1, kWhite}};
    heart.sizeOverLife = {{0, 0.15f}, {1, 1}};
    AddPuff(glow, "Flame", heart, 2, 0, 2.6f);
    // Only the first layer, which sits on `glow` itself, ends the effect; the other two last
    // equally long.
    heart.destroyWhenDone = false;
    AddPuff(glow, "Glow", heart, 1, 0, 6);
    AddPuff(glow, "Sparkle", heart, 1, 0, 5);
}

void AddHitSparks(Object& hit) {
    ParticleSettings sparks = Embers(kFireColors.core);
    sparks.lifetime = {0.25f, 0.5f};
    sparks.duration = sparks.lifetime.max;
    sparks.destroyWhenDone = true;
    AddPuff(hit, "Particle", sparks, 16, {7, 17}, {0.25f, 0.45f});

    ParticleSettings flash = Glow({1, 0.95f, 0.8f});
    flash.lifetime = 0.2f;
    flash.rotation = {0, 90};
    flash.sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.7f}};
    AddPuff(hit, "Sparkle", flash, 2, 0, {4.5f, 6});
}

void AddGroundBlast(Object& blast, float radius) {
    constexpr Color kDust{1, 0.86f, 0.66f};
    // Emitters lie in their xy plane.
    Object& ground = blast.CreateChild("Ground", kUp);
    // Turns that plane level, so that the circle of dust spreads along the ground.
    ground.SetLocalRotation(Euler(-90, 0));

    ParticleSettings dust = Smoke();
    dust.drag = 3;
    dust.colorOverLife = {{0, kDust.WithAlpha(0.85f)}, {0.4f, kDust.WithAlpha(0.6f)}, {1, kDust.WithAlpha(0)}};
    // Start and speed grow with the blast: a radius of 5 starts the dust in a circle of 2.5, at
    // speeds of 5 to 9.
    AddPuff(ground, "Smoke", dust, 26, {radius, 1.8f * radius}, {6, 9}).shape = {Shape::Circle, radius / 2};

    ParticleSettings grit = Embers({0.36f, 0.24f, 0.17f});
    grit.gravity = 2.5f;
    grit.drag = 0.3f;
    grit.maxScreenSize = 0.03f;
    AddPuff(ground, "Particle", grit, 90, {12, 26}, {0.2f, 0.45f}).shape = {Shape::Cone, 0.8f * radius, 30};

    ParticleSettings flash = Glow(kFireColors.flame);
    flash.lifetime = 0.3f;
    // This layer goes on `blast` itself, since the others hang below `ground`. It takes the dust's
    // longest life as its duration, or the blast could be removed with dust still in the air.
    flash.duration = dust.lifetime.max;
    flash.destroyWhenDone = true;
    AddPuff(blast, "Glow", flash, 1, 0, 1.5f * radius);
}

void AddBlaze(Object& blaze, float scale) {
    // Overwrites the layer's shape, speed and drift, and scales its size. At scale 0.25 the rate
    // halves while box, drift and size shrink to a quarter; burst, lifetime, gravity and
    // turbulence stay as they are.
    const auto add = [&](std::string_view material, ParticleSettings layer, float rate, float rise) {
        // In its own space, so that a big fire also rises faster.
        layer.worldSpace = false;
        // A small fire keeps more of its flames than of its size, or it would flicker out between them.
        layer.rate = rate * std::sqrt(scale);
        layer.shape = {.kind = Shape::Box, .size = Vec3(1.7f, 3.4f, 1.7f) * scale};
        layer.speed = 0;
        layer.drift = Vec3(0.15f * rise, rise, 0) * scale;
        layer.size = {layer.size.min * scale, layer.size.max * scale};
        AddLayer(blaze, material, layer);
    };

    ParticleSettings flames = Flames(kFireColors.flame);
    flames.burst = 5;
    flames.duration = kInfinity;
    flames.lifetime = {0.6f, 1};
    flames.size = {1.2f, 2};
    flames.colorOverLife = {{0, {1.3f, 1.6f, 2.4f, 0.9f}},
                            {0.3f, {1.1f, 1.1f, 1, 0.9f}},
                            {0.7f, {1, 0.65f, 0.6f, 0.8f}},
                            {1, {0.8f, 0.3f, 0.4f, 0}}};
    flames.sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.3f}};
    flames.rotation = {-25, 25};
    flames.spin = {-30, 30};
    flames.stretch = 0.45f;
    flames.turbulence = 0.4f;
    add("Flame", flames, 34, 2.2f);

    ParticleSettings smoke = Smoke();
    smoke.lifetime = {2.4f, 3};
    smoke.size = {3.5f, 5};
    add("Smoke", smoke, 4, 3);

    ParticleSettings embers = Embers(kFireColors.flame);
    embers.lifetime = {1, 2};
    embers.size = {0.08f, 0.16f};
    embers.gravity = 0;
    embers.turbulence = 0.9f;
    add("Particle", embers, 8, 3);
}

void AddBrazierFire(Object& brazier) {
    constexpr float kBowlHeight = 2.4f;
    constexpr float kFireScale = 0.5f;
    // Where its flames are a few pixels high, the glowing coals alone show it is lit.
    constexpr float kFireDistance = 120;
    // Its box reaches as far down as up, so it is lifted by half its height.
    Object& flames = brazier.CreateChild("Flames", kUp * (kBowlHeight + 1.7f * kFireScale));
    // The flames stand at 3.25 and their box is 1.7 high, so its foot is level with the bowl at
    // 2.4.
    AddBlaze(flames, kFireScale);
    for (ParticleSystem* layer : flames.GetAllBelow<ParticleSystem>()) layer->settings.drawDistance = kFireDistance;
}

std::vector<ParticleSystem*> AddFireBreathEffect(Object& nozzle, float range) {
    constexpr float kBurnSeconds = 0.62f;
    // A range of 31 gives a jet speed of 50. Flames at 42.5 to 55 that live for 0.5 to 0.68
    // seconds then cover about 21 to 38, leaving turbulence aside.
    const float jetSpeed = range / kBurnSeconds;
    std::vector<ParticleSystem*> layers;
    const auto add = [&](std::string_view material, ParticleSettings layer, float rate, float spread, float pace) {
        // Nothing burns until the caller plays the layers it gets back.
        layer.playOnEnable = false;
        layer.inheritVelocity = 1;
        layer.rate = rate;
        layer.shape = {.kind = Shape::Cone, .radius = 0.1f, .angle = spread};
        layer.speed = {0.85f * pace * jetSpeed, 1.1f * pace * jetSpeed};
        // The vector does not own the systems, so its pointers last only as long as `nozzle` and
        // its children.
        layers.push_back(&AddLayer(nozzle, material, layer));
    };

    ParticleSettings flames = Flames(kFireColors.flame);
    flames.lifetime = {0.8f * kBurnSeconds, 1.1f * kBurnSeconds};
    flames.size = {6, 8.5f};
    flames.sizeOverLife = {{0, 0.13f}, {0.25f, 0.52f}, {1, 1}};
    flames.turbulence = 2;
    add("Flame", flames, 85, 8, 1);

    ParticleSettings core = Glow(kFireColors.core.WithAlpha(0.7f));
    // Half the life at 0.85 of the pace keeps the core in the near part of the jet: with a range
    // of 31 it covers about 11 to 14.
    core.lifetime = 0.5f * kBurnSeconds;
    core.size = {3.2f, 4.2f};
    core.sizeOverLife = {{0, 0.25f}, {1, 1}};
    core.stretch = 0.03f;
    add("Glow", core, 60, 3, 0.85f);

    add("Particle", Embers(kFireColors.flame), 60, 15, 0.9f);

    ParticleSettings smoke = Smoke();
    smoke.size = {6, 8};
    smoke.drag = 0.4f;
    add("Smoke", smoke, 8, 7, 1);
    return layers;
}

}  // namespace vandrel
