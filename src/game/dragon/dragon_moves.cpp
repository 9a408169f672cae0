/*
 * Runs the dragon's area attacks and the camera's response to a distant target. Each update counts
 * down the cooldowns, reads the button, charges or fires the dive bomb and moves the framing. The
 * button goes through Use, which starts a coroutine that strikes after a short wind-up, while the
 * dive bomb fires by itself from measured movement. The attacks find their victims with
 * EnemiesNear and damage them through Hit. Init must come first, since updates do nothing without
 * a player.
 */
#include "game/dragon/dragon_moves.h"

#include "engine/math/format.h"
#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/game_audio.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/combat_juice.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ice_breath.h"
#include "game/dragon/ring_pulse.h"
#include "game/ui/hud_toast.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

constexpr float kTailWindUp = 0.35f;
constexpr float kTailPush = 4;
constexpr Color kTailColor{1, 0.85f, 0.5f, 0.8f};

constexpr float kGustWindUp = 0.2f;
constexpr float kGustPush = 7;
constexpr float kGustSlowTo = 0.3f;
constexpr float kGustSlowSeconds = 1.5f;
constexpr int kGustRings = 3;
constexpr Color kGustColor{0.85f, 0.95f, 1, 0.7f};

// Metres per second.
constexpr float kTeleportSpeed = 150;
constexpr float kBombSinkSpeed = 12;
constexpr float kBombChargeSeconds = 0.6f;
constexpr float kBombHeight = 8;
constexpr float kBombCooldown = 3;
constexpr float kBombPush = 6;
constexpr Color kBombColor{1, 0.6f, 0.3f, 0.85f};

/// The distances to the target between which the camera draws back.
constexpr Range kFramingDistance{10, 80};
constexpr float kFramingRate = 1.2f;
constexpr float kFramingRise = 4;
constexpr float kFramingWidening = 0.45f;

}  // namespace

// The enemy's own radius widens the reach: with a radius of 9, an enemy of radius 2 is kept up to
// 11 metres away.
std::vector<Creature*> DragonMoves::EnemiesNear(Vec3 center, float radius) {
    std::vector<Creature*> enemies = LivingEnemies();
    std::erase_if(
        enemies, [&](const Creature* enemy) { return Distance(enemy->Position(), center) > radius + enemy->Radius(); });
    return enemies;
}

// A victim without a DamageReceiver takes the damage at a multiplier of 1. Only survivors on the
// ground flinch.
void DragonMoves::Hit(Creature& victim, float damage, Vec3 source) {
    if (victim.IsDead()) return;
    const auto* receiver = victim.Owner().Get<DamageReceiver>();
    victim.health.Add(-damage * (receiver ? receiver->multiplier : 1) * DragonCombat::ComboMultiplier());
    if (!victim.IsDead() && !victim.IsFlying()) victim.Flinch(source);
}

int DragonMoves::Blast(Vec3 center, float radius, float damage, float push) {
    const std::vector<Creature*> enemies = EnemiesNear(center, radius);
    for (Creature* enemy : enemies) {
        Hit(*enemy, damage, center);
        CombatJuice::Push(enemy, center, push);
    }
    return static_cast<int>(enemies.size());
}

void DragonMoves::Init(Creature& dragon, TouchButton* tailButton, DragonCombat& owner) {
    player = dragon;
    button = tailButton;
    combat = owner;
    lastPos = dragon.Position();
}

// The cooldown starts at the press, so it is spent even if she dies during the wind-up. The choice
// of move is also made here and stands if she lands or takes off meanwhile.
bool DragonMoves::Use() {
    if (timer > 0 || DragonCombat::Dead(player)) return false;
    timer = cooldown;
    Run(Flying() ? Gust() : TailSwipe());
    return true;
}

void DragonMoves::OnUpdate() {
    const float seconds = Time::Delta();
    // Zero seconds must not reach UpdateDiveBomb, which divides by them.
    if (!player || seconds <= 0) return;
    RunsOut(timer, seconds);
    RunsOut(diveBombTimer, seconds);
    CombatHud::ShowCooldown(button, timer, Flying() ? "GUST" : "TAIL");
    if (CombatHud::WasPressed(button)) Use();
    UpdateDiveBomb(seconds);
    UpdateFraming(seconds);
}

Routine DragonMoves::TailSwipe() {
    player->ActivateMode(Mode::GroundMelee, tailSwipes++ % 2 == 0 ? Ability::kTailRight : Ability::kTailLeft);
    co_await WaitSeconds(kTailWindUp);
    if (DragonCombat::Dead(player)) co_return;

    // Read after the wind-up, so the swipe lands where she is now.
    const Vec3 center = player->Position();
    RingPulse::Spawn({}, center + kUp, tailRadius, kTailColor, 0.35f);
    const bool landed = Blast(center, tailRadius, tailDamage, kTailPush) > 0;
    GameAudio::Hit(landed);
    CameraShake::Shake(landed ? 0.4f : 0.15f, 0.3f);
    Haptics::Pulse(landed ? 50 : 20);
}

Routine DragonMoves::Gust() {
    ++gusts;
    player->ActivateMode(Mode::AirMelee, Ability::kGust);
    co_await WaitSeconds(kGustWindUp);
    if (DragonCombat::Dead(player)) co_return;

    const Vec3 center = player->Position() + kUp * 2.0f;
    const Vec3 direction = DragonCombat::LookDirection(*player);
    Run(GustRings(center, direction));
    bool landed = false;
    for (Creature* enemy : EnemiesNear(center, gustRange)) {
        // The range test allowed for the enemy's body; this one compares the direction to its
        // target point, up to 50 degrees either side of her look.
        if (Angle(direction, DragonCombat::TargetPoint(*enemy) - center) > gustAngle) continue;
        landed = true;
        Hit(*enemy, gustDamage, center);
        CombatJuice::Push(enemy, center, kGustPush);
        if (IceBreath* status = IceBreath::Instance()) status->Slow(*enemy, kGustSlowTo, kGustSlowSeconds);
    }
    GameAudio::Hit(landed);
    CameraShake::Shake(0.3f, 0.35f);
    Haptics::Pulse(35);
}

Routine DragonMoves::GustRings(Vec3 center, Vec3 direction) {
    for (int ring = 0; ring < kGustRings; ++ring) {
        const auto i = static_cast<float>(ring);
        // The rings sit at 6, 13 and 20 metres with radii 3, 6 and 9, which traces a widening
        // cone.
        RingPulse::Spawn(direction, center + direction * (6 + 7 * i), 3 + 3 * i, kGustColor, 0.3f);
        co_await WaitSeconds(0.06f);
    }
}

void DragonMoves::UpdateDiveBomb(float seconds) {
    const Vec3 position = player->Position();
    // lastPos is renewed on each call, before any return, so the next velocity spans one update. A
    // 5-metre jump within 1/60 second reads as 300 metres per second and clears the charge as a
    // teleport.
    const Vec3 velocity = (position - std::exchange(lastPos, position)) / seconds;
    if (Length(velocity) > kTeleportSpeed || player->IsDead()) {
        fastDiveTime = 0;
        return;
    }
    // A full charge is kept until it fires.
    if (fastDiveTime < kBombChargeSeconds) {
        const bool plunging = Flying() && velocity.y < -kBombSinkSpeed && Length(velocity) > diveBombSpeed;
        // The charge drains as fast as it builds instead of dropping to zero: 0.4 seconds of
        // plunge and 0.1 of levelling leave 0.3.
        fastDiveTime = std::max(0.0f, fastDiveTime + (plunging ? seconds : -seconds));
        if (fastDiveTime < kBombChargeSeconds) return;
    }
    if (Flying() && !IsLow(*player, kBombHeight)) return;
    // The charge is used up here even when the cooldown holds the blast back.
    fastDiveTime = 0;
    if (diveBombTimer <= 0) DiveBomb();
}

void DragonMoves::DiveBomb() {
    diveBombTimer = kBombCooldown;
    ++diveBombs;
    const Vec3 center = player->Position();
    RingPulse::Spawn({}, center + kUp * 0.5f, diveBombRadius, kBombColor, 0.5f);
    const int hits = Blast(center, diveBombRadius, diveBombDamage, kBombPush);
    CameraShake::Shake(0.7f, 0.5f);
    Haptics::Pulse(90);
    GameAudio::Hit(true);
    if (hits > 0) HudToast::Show(Loc::T("DIVE BOMB!") + (hits > 1 ? Format("  x{0}", hits) : ""), 1.5f);
}

void DragonMoves::UpdateFraming(float seconds) {
    if (!freeLook) {
        freeLook = Find<OrbitCamera>();
        if (!freeLook) return;
        // Taken when the camera is found, before Frame first writes to it; Frame works from this
        // copy, so the widening never adds up.
        baseOrbits = freeLook->orbits;
    }
    const Creature* target = combat ? combat->Target() : nullptr;
    const float distance = target ? Distance(player->Position(), target->Position()) : 0;
    // A target 45 metres away gives (45 - 10) / 70 = 0.5, which raises the orbits by 2 metres and
    // widens them by 22.5%.
    const float wanted = InverseLerp(kFramingDistance.min, kFramingDistance.max, distance);
    Frame(MoveTowards(framing, wanted, kFramingRate * seconds));
}

void DragonMoves::Frame(float amount) {
    framing = amount;
    for (std::size_t i = 0; i < baseOrbits.size(); ++i) {
        freeLook->orbits[i] = {.height = baseOrbits[i].height + kFramingRise * framing,
                               .radius = baseOrbits[i].radius * (1 + kFramingWidening * framing)};
    }
}

void DragonMoves::OnDisable() {
    if (freeLook) Frame(0);
}

}  // namespace vandrel
