/*
 * Turns the few measures of a plume into a looping particle system on a new child of the given
 * object.
 */
#include "content/art/scenery/plumes.h"

#include "content/art/effects/effect_materials.h"
#include "engine/render/particles.h"

namespace vandrel {

void AddPlume(Object& parent, Vec3 position, const Plume& plume) {
    // Must not come to zero, as it divides below. A height of 26 gives about 7.6 seconds at a
    // speed of 3.4.
    const float seconds = 1.5f * std::sqrt(plume.height);
    const float speed = plume.height / seconds;
    // Rate times lifetime equals plume.puffs, so that is the number in the air at once. Puffs fade
    // in and out at the ends of their lives, so none pops into view.
    const ParticleSettings settings{
        .duration = seconds,
        .prewarm = true,
        .rate = plume.puffs / seconds,
        .shape = {.kind = EmitterShape::Kind::Cone, .radius = plume.sourceRadius, .angle = 3},
        .lifetime = seconds,
        .speed = {speed * 0.85f, speed},
        .size = {plume.width * 0.8f, plume.width},
        .rotation = {0, 360},
        .spin = {-12, 12},
        .color = plume.color,
        .drift = Vec3(0.22f, 0, -0.16f) * speed,
        .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.1f, kWhite}, {0.5f, kWhite}, {1, kWhite.WithAlpha(0)}},
        .sizeOverLife = {{0, 0.22f}, {1, 1}},
        .maxScreenSize = 0.4f};
    Object& object = parent.CreateChild("Plume");
    object.SetPose(position, Euler(-90, 0));
    object.Add<ParticleSystem>(settings, EffectMaterial("Smoke"));
}

}  // namespace vandrel
