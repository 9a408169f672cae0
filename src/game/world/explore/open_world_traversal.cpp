/*
 * Sets up the helpers for moving through the open world and feeds them the player's state every
 * frame. Begin waits some frames, removes the component again where it has no use, and otherwise
 * builds the perches, winds, slaloms and speed lines before it sets ready. Until then OnUpdate
 * does nothing, as it relies on all of these. Wind rides give boosts, while steady gliding gives
 * stamina.
 */
#include "game/world/explore/open_world_traversal.h"

#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "game/core/countdown.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/world_flags.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kStartFrames = 10;

constexpr float kWindBonus = 0.6f;
constexpr float kWindBoostSeconds = 1.5f;
constexpr float kWindBoostEvery = 1.2f;

constexpr Range kSpeedLinesFrom{26, 45};
constexpr float kSpeedLinesRate = 140;
constexpr float kSpeedLinesAhead = 9;

constexpr Range kGlideSink{0.8f, 10};
constexpr float kLeastGlideSpeed = 10;
constexpr float kGlideRegen = 6;

// A missing material gives a default one, so the effects can still be built.
Material Named(std::string_view name) {
    const auto material = Assets<Material>::Find(name);
    return material ? *material : Material{};
}

}  // namespace

void OpenWorldTraversal::Boot() {
    OpenWorldModes::OnEveryLoad([] {
        // The search keeps a load from adding a second one beside one that is still there.
        if (!Find<OpenWorldTraversal>()) Object::Create("Open World Traversal").Add<OpenWorldTraversal>();
    });
}

float OpenWorldTraversal::SlalomBest(int course) {
    return Preferences::GetFloat(WorldFlags::Numbered(WorldFlags::kSlalomBest, course));
}

Routine OpenWorldTraversal::Begin() {
    co_await WaitFrames(kStartFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    if (OpenWorldModes::IsTimed() || terrains.empty()) {
        Owner().Destroy();
        co_return;
    }
    line.Create("Traversal UI", {75, -262});
    perches.Build(Owner(), terrains);
    winds.Build(Owner(), terrains, Seed, Named("Wind"));
    // The seed differs from that of the winds, so that the two don't draw the same sequence.
    slaloms.Build(Owner(), terrains, Seed + 1, Named("Ring"));
    slaloms.said.Connect(this, &OpenWorldTraversal::Say);
    BuildSpeedLines();
    // Must stay last: UpdateSpeedLines uses speedLines without a check.
    ready = true;
}

void OpenWorldTraversal::OnUpdate() {
    Creature* player = ready ? OpenWorldPlacement::FindPlayer() : nullptr;
    // Nothing moves while time stands still, so a pause neither uses up messages nor earns
    // stamina.
    if (!player || Time::Delta() <= 0) return;
    line.Update();

    perches.Update(*player);
    if (IsDue(windShowTimer, 1)) winds.ShowNear(player->Position());
    player->IsFlying() ? slaloms.UpdateInFlight(player->Position(), terrains) : slaloms.UpdateOnGround();
    UpdateSpeedLines(player->IsFlying() ? Length(player->Velocity()) : 0);
    RideWind(*player);
    RegainByGliding(*player);
}

void OpenWorldTraversal::RideWind(const Creature& player) {
    // The old value is kept so that the message and sound come on entering the wind and not in
    // every frame of it.
    const bool wasInWind =
        std::exchange(inWind, player.IsFlying() && winds.InWind(player.Position(), player.Velocity()));
    if (inWind && !wasInWind) {
        Say(Loc::T("Riding the wind!"), 2);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    }
    // Runs on outside the wind too, so a return after more than 1.2 seconds is boosted at once.
    // Within the wind a boost of 1.5 seconds comes every 1.2, and the overlap leaves no gap.
    windBoostTimer -= Time::Delta();
    auto* flight = inWind && windBoostTimer <= 0 ? Find<DragonFlightStamina>() : nullptr;
    if (!flight) return;
    windBoostTimer = kWindBoostEvery;
    flight->GiveBoost(kWindBonus, kWindBoostSeconds);
    // Counts boosts and not entries: one long ride adds several.
    ++windRides;
}

void OpenWorldTraversal::RegainByGliding(Creature& player) {
    const Vec3 velocity = player.Velocity();
    // Both limits are exclusive: level flight and steep dives earn nothing. Sinking at 5 with a
    // flat speed of 20 earns 6 stamina a second, provided no boost is running.
    const bool sinking = -velocity.y > kGlideSink.min && -velocity.y < kGlideSink.max;
    if (!player.IsFlying() || !sinking || Length(Flat(velocity)) <= kLeastGlideSpeed) return;
    if (const auto* flight = Find<DragonFlightStamina>(); flight && flight->IsBoosting()) return;
    player.stamina.Add(kGlideRegen * Time::Delta());
    glideTimer += Time::Delta();
}

void OpenWorldTraversal::BuildSpeedLines() {
    // The rate and drift are set every frame by UpdateSpeedLines. At the full rate of 140, a life
    // of 0.35 seconds keeps about 49 streaks alive, well below the limit.
    const ParticleSettings streaks{.maxParticles = 120,
                                   .rate = 0,
                                   .shape = {.kind = EmitterShape::Kind::Circle, .radius = 6, .thickness = 0.3f},
                                   .lifetime = 0.35f,
                                   .speed = 0,
                                   .size = 0.06f,
                                   .color = kWhite.WithAlpha(0.45f),
                                   .stretch = 0.08f};
    speedLines = Owner().CreateChild("Speed Lines").Add<ParticleSystem>(streaks, Named("Particle"));
}

void OpenWorldTraversal::UpdateSpeedLines(float speed) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 forward = camera->Owner().Forward();
    speedLines->Owner().SetPose(camera->Position() + forward * kSpeedLinesAhead, camera->Owner().Rotation());
    // A speed of 35.5 lies halfway between 26 and 45 and gives 70 streaks a second.
    speedLines->settings.rate = InverseLerp(kSpeedLinesFrom.min, kSpeedLinesFrom.max, speed) * kSpeedLinesRate;
    // Even at a speed of 26 the drift is 49, which carries a streak about 17 metres in its life,
    // past the camera 9 metres behind its start.
    speedLines->settings.drift = -forward * (1.5f * speed + 10);
}

}  // namespace vandrel
