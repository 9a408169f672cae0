/*
 * Keeps one particle emitter near the player and, when the wanted kind changes, stops it and
 * refills its settings from the table of falls. The region from OpenWorldMap, the storm state and
 * ForceSnow decide the kind; each update then moves the emitter, tints the sand and adjusts the
 * fog. The fog eases towards a multiple of the density found at the start, which OnDisable puts
 * back.
 */
#include "game/world/open_world_weather.h"

#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "game/core/game_audio.h"
#include "game/core/storm_state.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

using Kind = OpenWorldWeather::Kind;

// Rate times lifetime gives the particles alive at once: snow needs the most, 90 * 6 = 540, so
// none of the falls reaches this limit.
constexpr int kMaxParticles = 600;
/// The weather falls this many metres ahead, where the player is about to be.
constexpr float kLead = 15;
constexpr float kSandByNight = 0.35f;
constexpr float kRainStreakSeconds = 0.05f;

struct Fall {
    const char* name;
    float height = 30;  ///< Of the emitter above the player.
    float lifetime = 1;
    Range size;
    Color color;
    float rate = 0;
    /// The corners of the box that velocities lie in.
    Vec3 leastVelocity{};
    Vec3 mostVelocity{};
    float turbulence = 0;
    /// Metres from `height` down through which it appears. What sinks slowly would never reach a flyer from above.
    float depth = 1;
};

/// In the order of Kind.
constexpr Fall kFalls[] = {
    {"None"},
    {"Snow", 30, 6, {0.15f, 0.4f}, {1, 1, 1, 0.9f}, 90, {-1, -6, -1}, {1, -4, 1}, 0.6f, 36},
    {"Sand", 4, 4, {3, 7}, {0.95f, 0.78f, 0.5f, 0.18f}, 25, {6, -0.5f, 2}, {10, 0.8f, 4}, 1.2f},
    {"Pollen", 30, 8, {0.1f, 0.3f}, {1, 0.95f, 0.6f, 0.6f}, 20, {-0.5f, -1.5f, -0.5f}, {0.5f, -0.3f, 0.5f}, 1, 44},
    {"Leaves", 30, 8, {0.1f, 0.3f}, {0.6f, 1, 0.5f, 0.5f}, 20, {-0.5f, -1.5f, -0.5f}, {0.5f, -0.3f, 0.5f}, 1, 44},
    {"Rain", 22, 1.2f, {0.05f, 0.09f}, {0.75f, 0.82f, 1, 0.45f}, 420, {-2, -32, 0.5f}, {-1, -26, 1.5f}, 0.1f},
};

// The kind is the index, so a new kind needs its row at the same place in the table.
const Fall& FallOf(Kind kind) { return kFalls[static_cast<int>(kind)]; }

Kind RegionWeather(std::string_view region) {
    if (region == WorldFlags::kFrostpeak) return Kind::Snow;
    if (region == WorldFlags::kDesert) return Kind::Sand;
    if (region == WorldFlags::kValley) return Kind::Pollen;
    if (region == WorldFlags::kForest) return Kind::Leaves;
    return Kind::None;
}

}  // namespace

std::string OpenWorldWeather::CurrentWeather() const { return kind ? FallOf(*kind).name : "-1"; }

void OpenWorldWeather::OnStart() {
    baseFogDensity = Environment::Current().fogDensity;
    emitter = Owner().CreateChild("Weather (runtime)").AddWith<ParticleSystem>([](ParticleSystem& system) {
        system.castsShadow = false;
        system.settings = {
            .playOnEnable = false,
            .maxParticles = kMaxParticles,
            .speed = 0,
            .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.04f, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}}};
    });
}

void OpenWorldWeather::OnUpdate() {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player || !emitter) return;
    // `kind` is empty before the first pass and so differs from whatever is wanted: Apply runs
    // even for None, and `*kind` below holds a value.
    if (const Kind wanted = Wanted(); wanted != kind) Apply(wanted);
    rainHere = kind == Kind::Rain;
    const Fall& fall = FallOf(*kind);
    // The box is `depth` tall and its top stays half a metre above `height`: for snow the middle
    // is 30 - 35 / 2 = 12.5, and the box reaches from 30.5 above the player to 5.5 below.
    const float middle = fall.height - (fall.depth - 1) / 2;
    emitter->Owner().SetPosition(player->Position() + kUp * middle + player->Owner().Forward() * kLead);
    // Cleared each update, so that the sand's dimming does not stay on the next weather.
    emitter->tint.reset();
    if (kind == Kind::Sand) emitter->tint = kWhite * Lerp(kSandByNight, 1, Environment::Current().sky.Daylight());

    float& density = Environment::Current().fogDensity;
    density = Lerp(density, baseFogDensity * FogMultiplier(), Time::Delta() * fogLerp);
}

void OpenWorldWeather::OnDisable() {
    // Still 0 if OnStart never ran, when there is nothing to put back.
    if (baseFogDensity > 0) Environment::Current().fogDensity = baseFogDensity;
}

Kind OpenWorldWeather::Wanted() {
    const OpenWorldMap* map = OpenWorldMap::Instance();
    const Kind regional = map ? RegionWeather(map->CurrentRegion()) : Kind::None;
    // Snow wins over a storm; anywhere else the storm's rain replaces the region's weather.
    if (ForceSnow || regional == Kind::Snow) return Kind::Snow;
    return StormState::StormActive() ? Kind::Rain : regional;
}

void OpenWorldWeather::Apply(Kind wanted) {
    kind = wanted;
    GameAudio::SetRain(wanted == Kind::Rain);
    emitter->Stop();
    if (wanted == Kind::None) return;

    const Fall& fall = FallOf(wanted);
    ParticleSettings& settings = emitter->settings;
    settings.shape = {.kind = EmitterShape::Kind::Box, .size = {areaSize, fall.depth, areaSize}};
    settings.lifetime = fall.lifetime;
    const float scale = wanted == Kind::Pollen || wanted == Kind::Leaves ? moteScale : 1;
    settings.size = {fall.size.min * scale, fall.size.max * scale};
    settings.color = fall.color;
    settings.rate = fall.rate;
    // Centre and half width of the velocity box: rain's x from -2 to -1 becomes -1.5 with a spread
    // of 0.5.
    settings.drift = (fall.leastVelocity + fall.mostVelocity) / 2.0f;
    settings.velocitySpread = (fall.mostVelocity - fall.leastVelocity) / 2.0f;
    settings.turbulence = fall.turbulence;
    settings.stretch = wanted == Kind::Rain ? kRainStreakSeconds : 0;
    const std::optional<Material>& material = wanted == Kind::Sand && dustParticle ? dustParticle : softParticle;
    // With no material to use, the emitter keeps the one it has.
    if (material) emitter->material = *material;
    emitter->Play();
}

float OpenWorldWeather::FogMultiplier() const {
    if (kind == Kind::Snow) return snowFogMultiplier;
    if (kind == Kind::Sand) return desertFogMultiplier;
    return kind == Kind::Rain ? rainFogMultiplier : 1;
}

}  // namespace vandrel
