/*
 * Turns the player's movement into sensations by comparing each frame with the one before. SetUp
 * finds the dragon and takes the starting values; from then on OnUpdate works out speed and turn
 * rate from `lastPos` and `lastYaw` and drives the trails, the camera roll, the dust and the wind.
 * Lightning arrives separately, through a signal connected while the component is enabled.
 */
#include "game/dragon/flight_feel.h"

#include "engine/scene/assets.h"
#include "game/core/game_audio.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/storm_state.h"
#include "game/dragon/camera_claims.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ring_pulse.h"
#include "game/ui/hud_toast.h"

namespace vandrel {
namespace {

constexpr const char* kTrailName = "Wing Trail";
/// Metres per second. Anything faster is a teleport.
constexpr float kFastestFlight = 150;
constexpr float kBankRate = 3;
/// Keeps short hops from raising dust.
constexpr float kSettleSeconds = 0.15f;
constexpr Color kDust{0.85f, 0.75f, 0.6f, 0.6f};
constexpr float kStrikeChance = 0.45f;
constexpr float kGroundProbe = 500;

/// The tip of the longest finger on one side, "L " or "R ".
Object* WingTip(const Object& dragon, const std::string& side) {
    // Compares straight distances from the upper arm and keeps the farthest finger bone. Null if
    // the arm or its fingers are not found, and that side then gets no trail.
    Object* arm = dragon.FindBelow(side + "UpperArm");
    if (!arm) return nullptr;
    const auto reach = [arm](const Object* bone) { return Distance(bone->Position(), arm->Position()); };
    Object* tip = nullptr;
    for (Object* bone : arm->Tree()) {
        if (bone->Name().starts_with(side + "Finger") && (!tip || reach(bone) > reach(tip))) tip = bone;
    }
    return tip;
}

TrailRenderer& AddTrail(Object& tip) {
    auto& trail = tip.CreateChild(kTrailName).Add<TrailRenderer>();
    if (const auto material = Assets<Material>::Find("Unlit")) trail.material = *material;
    trail.seconds = 0.35f;
    trail.startWidth = 0.35f;
    trail.startColor = kWhite.WithAlpha(0.45f);
    trail.castsShadow = false;
    trail.emitting = false;
    return trail;
}

void RaiseDust(Vec3 feet) {
    LineRenderer& ring = RingPulse::Spawn({}, feet + kUp * 0.3f, 7, kDust, 0.5f);
    // Works from right to left: the end width grows by a fifth, and the start width takes the
    // result.
    ring.startWidth = ring.endWidth *= 1.2f;
}

}  // namespace

void FlightFeel::OnEnable() { StormState::Lightning().Connect(this, &FlightFeel::OnLightning); }

void FlightFeel::OnDisable() {
    StormState::Lightning().Disconnect(this);
    dutch = 0;
    // Bank no longer runs once this is disabled, so a tilt left here would stay.
    if (freeLook) freeLook->lens.roll = 0;
}

void FlightFeel::OnUpdate() {
    if (!player || !player->IsActiveAndEnabled()) return SetUp();
    const float seconds = Time::Delta();
    // The steps below divide by this time, so a frame without any is skipped.
    if (seconds <= 0) return;
    UpdateTrails(seconds);
    Bank(seconds);
    FeelTakeOffAndLanding(seconds);
    DriftInStorm(seconds);
}

void FlightFeel::SetUp() {
    // The old trails hang on the former dragon's wings and would stay there if the list were
    // merely cleared.
    for (const Ref<TrailRenderer>& trail : std::exchange(trails, {})) {
        if (trail) trail->Owner().Destroy();
    }
    player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    lastPos = player->Position();
    lastYaw = player->Yaw();
    wasFlying = player->IsFlying();
    for (const char* side : {"L ", "R "}) {
        if (Object* tip = WingTip(player->Owner(), side)) trails.emplace_back(AddTrail(*tip));
    }
}

void FlightFeel::UpdateTrails(float seconds) {
    const float speed = Distance(player->Position(), lastPos) / seconds;
    lastPos = player->Position();
    for (TrailRenderer* trail : trails) {
        // The upper limit hides a teleport: a jump of 5 m within 1/60 s reads as 300 m/s.
        if (trail) trail->emitting = player->IsFlying() && speed > trailSpeed && speed <= kFastestFlight;
    }
}

void FlightFeel::Bank(float seconds) {
    const float turnRate = DeltaAngle(lastYaw, player->Yaw()) / seconds;
    lastYaw = player->Yaw();
    const bool banks = player->IsFlying() && !CameraClaims::cinematic && !CameraClaims::photoMode;
    // Turning at 90 degrees per second gives 6.3 degrees of roll against the turn; the limit of 10
    // is reached at about 143.
    const float target = banks ? Clamp(-turnRate * bankPerDegree, -maxBank, maxBank) : 0;
    dutch = Lerp(dutch, target, kBankRate * seconds);
    if (!freeLook) freeLook = Find<OrbitCamera>();
    if (freeLook) freeLook->lens.roll = dutch;
}

void FlightFeel::FeelTakeOffAndLanding(float seconds) {
    // Counts only while her state differs from the settled one, so a hop that ends within 0.15 s
    // sets it back to 0 and goes unnoticed.
    groundTimer = player->IsFlying() == wasFlying ? 0 : groundTimer + seconds;
    if (groundTimer <= kSettleSeconds) return;
    groundTimer = 0;
    wasFlying = !wasFlying;
    RaiseDust(player->Position());
    if (wasFlying) {
        CameraShake::Shake(0.15f, 0.25f);
    } else {
        CameraShake::Shake(0.25f, 0.3f);
        Haptics::Pulse(30);
    }
    GameAudio::Hit(false);
}

void FlightFeel::DriftInStorm(float seconds) {
    if (!player->IsFlying() || !StormState::StormActive()) return;
    // The wind swings between 170 and 230 degrees, once in about 63 s.
    const float windYaw = 200 + 30 * std::sin(0.1f * Time::Now());
    player->Owner().Move(YawDirection(windYaw) * (stormWind * seconds));
}

void FlightFeel::OnLightning() {
    if (IsDead(player) || !player->IsFlying()) return;
    const auto ground = Physics::Raycast({player->Position(), kDown}, kGroundProbe, kScenery);
    // Ground beyond 500 m is not found, so no strike comes there. The chance is drawn last, when
    // height and ground already allow one.
    if (!ground || ground->distance < lightningHeight || !Random().Chance(kStrikeChance)) return;
    Stat& health = player->health;
    if (health.IsImmune()) return;
    // Stops at 1, so lightning alone cannot kill: from 10 health she keeps 1.
    health.SetValue(std::max(1.0f, health.Value() - lightningDamage));
    CameraShake::Shake(0.9f, 0.4f);
    Haptics::Pulse(120);
    HudToast::Show(Loc::T("Struck by lightning! Fly lower in storms."), 3);
}

}  // namespace vandrel
