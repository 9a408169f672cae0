/*
 * Scatters columns of rising air over chosen terrains and pushes the player about with sideways
 * gusts in one region. Begin places the columns from a fixed seed, adds their map markers and
 * starts the wait for the first gust. Each frame then works out afresh whether a flying player is
 * inside a column, and lifts her there. Gusts run on two timers, one for the wait and one for the
 * push, and both effects move the player's object directly.
 */
#include "game/world/explore/open_world_thermals.h"

#include <algorithm>

#include "engine/render/lighting.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/flight_tricks.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ring_pulse.h"
#include "game/ui/hud_toast.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr int kAttempts = 60;
constexpr float kEdgeMargin = 80;
constexpr float kSpacing = 150;
constexpr float kToastSeconds = 4;
constexpr Color kGlowColor{1, 0.6f, 0.25f, 0.28f};
/// Metres around the camera in which the warm air thins out, so that she can see while she rides it.
constexpr float kClearSight = 35;
/// What the warm air keeps of its brightness, and of its thickness, in the darkest night: it fades rather than
/// turning to mud.
constexpr float kAirByNight = 0.4f;

}  // namespace

Routine OpenWorldThermals::Begin() {
    // Or-ing leaves a yes from another listener standing; a plain assignment would overwrite it.
    FlightTricks::InThermalWanted().Connect(this, [this](bool& riding) { riding |= inThermal; });
    co_await NextFrame();
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    SeededRandom random(seed);
    for (const Terrain* terrain : terrains) {
        if (std::ranges::count(thermalRegions, terrain->Owner().Root().Name()) > 0) PlaceOn(*terrain, terrains, random);
    }

    co_await WaitFrames(3);
    if (OpenWorldMap* map = OpenWorldMap::Instance(); map && markerIcon) {
        for (const Thermal& thermal : thermals) map->AddMarker(thermal.ground, markerIcon, MarkerColor);
    }
    // The timer starts at infinity, so no gust can begin before this line has run.
    gustTimer = Random().In(gustEvery);
}

// Gives a terrain fewer columns than asked for if the attempts run out. The spacing is checked
// against the columns of all terrains so far.
void OpenWorldThermals::PlaceOn(const Terrain& terrain, const TerrainList& terrains, SeededRandom& random) {
    int placed = 0;
    for (int attempt = 0; attempt < kAttempts && placed < thermalsPerRegion; ++attempt) {
        const auto point = OpenWorldPlacement::RandomGroundPointOn(terrain, terrains, random, kEdgeMargin);
        const auto crowds = [&](const Thermal& other) { return Distance(other.ground, *point) < kSpacing; };
        // The test for a missing point must stay first, because crowds dereferences it.
        if (!point || std::ranges::any_of(thermals, crowds)) continue;
        thermals.push_back({*point, BuildColumn(*point)});
        ++placed;
    }
}

ParticleSystem& OpenWorldThermals::BuildColumn(Vec3 ground) {
    Object& column = Owner().CreateChild("Thermal");
    // Turns the column's forward axis upwards, so that the cone emits into the sky.
    column.SetPose(ground, LookRotation(kUp));
    if (glowMaterial) {
        LineRenderer& glow = AddLine(column, kGlowColor, 0.9f * radius);
        glow.material = *glowMaterial;
        glow.endColor.a = 0;
        // The points below are world positions, and the column itself is moved and turned.
        glow.worldSpace = true;
        glow.points = {ground, ground + kUp * height};
    }
    const Color unseen = kWhite.WithAlpha(0);
    // At 34 particles a second living 11 seconds, about 374 are alive at once, just under the
    // limit of 400. A higher rate or a longer life needs a higher limit.
    const ParticleSettings warmAir{.maxParticles = 400,
                                   .rate = 34,
                                   .shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.7f * radius, .angle = 0},
                                   .lifetime = 11,
                                   .speed = {7, 11},
                                   .size = {5, 11},
                                   .color = {1, 0.72f, 0.4f, 0.7f},
                                   .colorOverLife = {{0, unseen}, {0.15f, kWhite}, {0.7f, kWhite}, {1, unseen}},
                                   .fadeNear = kClearSight};
    return column.Add<ParticleSystem>(warmAir, particleMaterial);
}

void OpenWorldThermals::OnUpdate() {
    Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    // Cleared every frame and set again by Lift, so leaving a column needs no handling of its own.
    inThermal = false;
    const float light = Lerp(kAirByNight, 1, Environment::Current().sky.Daylight());
    for (const Thermal& thermal : thermals) {
        const float distance = FlatDistance(player->Position(), thermal.ground);
        thermal.fx->emitting = distance < showWithin;
        // Computed from the material's colour and not from the last tint, or the dimming would add
        // up frame by frame. Half daylight gives a factor of 0.7.
        thermal.fx->tint = thermal.fx->material.color * light;
        const bool inside = distance <= radius && player->Position().y <= thermal.ground.y + height;
        if (inside && player->IsFlying()) Lift(*player, distance);
    }
    UpdateGust(*player);
}

void OpenWorldThermals::Lift(Creature& player, float distance) {
    inThermal = true;
    // With the default values the lift is 14 at the centre, 10.5 at 11 metres out and 7 at the rim
    // of 22.
    player.Owner().Move(kUp * (Time::Delta() * (1 - 0.5f * distance / radius) * lift));
    player.stamina.Add(Time::Delta() * staminaRefill);
    if (std::exchange(toldThermal, true)) return;
    HudToast::Show("Thermal! Rising warm air lifts you up", kToastSeconds);
    Haptics::Pulse(25);
}

void OpenWorldThermals::UpdateGust(Creature& player) {
    const OpenWorldMap* map = OpenWorldMap::Instance();
    const bool exposed = player.IsFlying() && map && map->CurrentRegion() == gustRegion;
    if (Gusting()) {
        // A gust that has begun runs out even if she lands or leaves the region; she just isn't
        // pushed meanwhile.
        gustLeft -= Time::Delta();
        // Swells from 0 to full strength halfway through and back to 0. The clamp covers the last
        // frame, in which gustLeft can drop below zero.
        const float swell = std::sin(kPi * Clamp01(1 - gustLeft / gustSeconds));
        if (exposed) player.Owner().Move(gustDir * (Time::Delta() * gustStrength * swell));
    } else if (exposed) {
        // Stands still during a gust and outside the region, so the pause is counted in exposed
        // flight.
        gustTimer -= Time::Delta();
        if (gustTimer <= 0) StartGust(player);
    }
}

void OpenWorldThermals::StartGust(const Creature& player) {
    gustTimer = Random().In(gustEvery);
    // Picked once, to her left or right, and kept for the whole gust even if she turns.
    gustDir = player.Owner().Right() * (Random().Chance(0.5f) ? 1.0f : -1.0f);
    gustLeft = gustSeconds;
    CameraShake::Shake(0.2f, 0.6f * gustSeconds);
    Haptics::Pulse(30);
    if (!std::exchange(toldGust, true))
        HudToast::Show("Gust of wind! Frostpeak's winds push you around", kToastSeconds);
}

}  // namespace vandrel
