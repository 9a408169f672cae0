#pragma once

#include "engine/render/particles.h"
#include "engine/scene/object.h"

// Each layer of a fire holds its hue in its start colour alone, so the game can turn it to ice or venom by setting
// that.
namespace vandrel {

struct FireColors {
    Color flame;
    Color core;
};
inline constexpr FireColors kFireColors{{1, 0.55f, 0.12f}, {1, 0.72f, 0.3f}};
inline constexpr FireColors kPlasmaColors{{0.5f, 0.4f, 1}, {0.45f, 0.8f, 1}};

/// Makes `ball` a blazing ball, about 2 m across, that leaves flames, embers and smoke along its way.
void AddFireballEffect(Object& ball, FireColors colors = kFireColors);

/// Makes `burst` an explosion that plays once and then destroys it.
void AddImpactBurst(Object& burst, FireColors colors = kFireColors);

// These play once and then destroy their object too.

/// A glow that swells in the jaws, as a warning of a shot.
void AddGatheringFire(Object& glow);
/// The flash and sparks of a bite that lands.
void AddHitSparks(Object& hit);
/// Dust and grit thrown up and outwards from the ground, as far as `radius` metres.
void AddGroundBlast(Object& blast, float radius);

/// Sets `blaze` on fire, about 3 m across and 5 m high times `scale`, under a column of smoke. Stopping its own system
/// stops all.
void AddBlaze(Object& blaze, float scale = 1);

/// Lights the bowl of a brazier of the scenery's own size, 2.4 m up.
void AddBrazierFire(Object& brazier);

/// Adds a jet of fire that reaches `range` metres along the nozzle's forward. Its layers wait to be played; the
/// flames come first, and the others lie below them.
std::vector<ParticleSystem*> AddFireBreathEffect(Object& nozzle, float range);

}  // namespace vandrel
