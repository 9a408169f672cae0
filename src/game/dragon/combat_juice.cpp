/*
 * Turns each hit on an enemy into feedback. OnEnemyHit grades the blow, plays its sound and shows
 * its number, then starts coroutines on the shared instance for the push and the change of time.
 * The two time effects share one hold, freeze, and MayFreeze lets only one of them run at once.
 * Knockback runs beside them in game time, so a hit stop slows it too.
 */
#include "game/dragon/combat_juice.h"

#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/core/game_audio.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"

namespace vandrel {
namespace {

/// The share of an enemy's health from which a blow is heavy.
constexpr float kHeavyShare = 0.2f;

constexpr Color kKillColor{1, 0.35f, 0.3f};
constexpr Color kHeavyColor{1, 0.85f, 0.3f};
constexpr float kBigNumberSize = 1.35f;
constexpr float kNumberScatter = 0.8f;
constexpr float kHeightWithoutModel = 3;

constexpr float kHitStopScale = 0.05f;
constexpr float kHeavyStopSeconds = 0.045f;
constexpr float kKillStopSeconds = 0.08f;
constexpr float kLastKillScale = 0.3f;
constexpr float kLastKillSeconds = 0.7f;

constexpr float kLightPush = 1.2f;
constexpr float kHeavyPush = 2.2f;
constexpr float kPushSeconds = 0.15f;
constexpr float kWallGap = 2;

}  // namespace

bool CombatJuice::HitStopEnabled() { return Preferences::GetFlag(HitStopKey, true); }
void CombatJuice::SetHitStopEnabled(bool on) { Preferences::StoreFlag(HitStopKey, on); }
bool CombatJuice::NumbersEnabled() { return Preferences::GetFlag(NumbersKey, true); }
void CombatJuice::SetNumbersEnabled(bool on) { Preferences::StoreFlag(NumbersKey, on); }

CombatJuice& CombatJuice::Get() {
    // The reference is empty again once its component is gone, and the next call then makes a new
    // one.
    if (!instance) instance = Object::Create("Combat Juice").Add<CombatJuice>();
    return *instance;
}

void CombatJuice::OnEnemyHit(Creature* enemy, const Creature* player, float damage, float maxHealth, bool killed,
                             bool lastNearby) {
    if (!enemy) return;
    CombatJuice& juice = Get();
    // Against 50 health, a blow of 10 or more is heavy.
    const bool heavy = damage >= kHeavyShare * maxHealth;
    GameAudio::Hit(heavy || killed);
    if (NumbersEnabled()) juice.ShowNumber(*enemy, damage, heavy, killed);

    if (killed) {
        juice.Run(lastNearby ? juice.SlowMotion(kLastKillScale, kLastKillSeconds) : juice.HitStop(kKillStopSeconds));
        // A killed enemy gets no push.
        return;
    }
    if (player) Push(enemy, player->Position(), heavy ? kHeavyPush : kLightPush);
    if (heavy) juice.Run(juice.HitStop(kHeavyStopSeconds));
}

void CombatJuice::Push(Creature* enemy, Vec3 from, float meters) {
    if (enemy) Get().Run(Get().Knockback(enemy, from, meters));
}

void CombatJuice::ShowNumber(const Creature& enemy, float damage, bool heavy, bool killed) {
    const float top = ModelTop(enemy).value_or(enemy.Position() + kUp * kHeightWithoutModel).y;
    const Vec3 place = WithY(enemy.Position(), top) + Random().InSphere() * kNumberScatter;
    if (killed) {
        numbers.Show(Loc::T("KO!"), kKillColor, kBigNumberSize, place);
        return;
    }
    // A difference of two healths may lie a hair above the whole number that was dealt.
    const int shown = CeilToInt(damage - 0.001f);
    // A dealt 12 that arrives as 12.0004 still shows 12, while 12.3 shows 13.
    numbers.Show(std::to_string(shown), heavy ? kHeavyColor : kWhite, heavy ? kBigNumberSize : 1, place);
}

// The first effect wins: while this hold is on, or anything else has slowed or stopped time, a new
// one is skipped, not queued.
bool CombatJuice::MayFreeze() const { return HitStopEnabled() && !freeze.IsHeld() && Time::Scale() >= 0.99f; }

Routine CombatJuice::HitStop(float seconds) {
    if (!MayFreeze()) co_return;
    freeze.Slow(kHitStopScale);
    // Real time matters here: at a scale of 0.05, a wait of 0.045 game seconds would last 0.9 real
    // ones.
    co_await WaitRealSeconds(seconds);
    freeze.Release();
}

Routine CombatJuice::SlowMotion(float scale, float seconds) {
    if (!MayFreeze()) co_return;
    CameraShake::Shake(0.35f, 0.4f);
    // This loop sets no scale below its start, 0.3 for a last kill, so a scale of 0 means that
    // something else stopped time; the hold is then given up early.
    for (float t = 0; t < seconds && Time::Scale() > 0; t += Time::RealDelta()) {
        freeze.Slow(Lerp(scale, 1, SmoothStep(t / seconds)));
        co_await NextFrame();
    }
    freeze.Release();
}

Routine CombatJuice::Knockback(Ref<Creature> enemy, Vec3 from, float meters) {
    const Vec3 away = Flat(enemy->Position() - from);
    // Within 0.1 m on the ground there is no usable direction to normalise.
    if (LengthSquared(away) < 0.01f) co_return;
    const Vec3 direction = Normalize(away);
    for (float left = kPushSeconds; left > 0 && enemy;) {
        // Tested anew before every step, from a metre above the feet; the push ends for good once
        // scenery is within 2 m ahead.
        if (Physics::Raycast({enemy->Position() + kUp, direction}, kWallGap, kScenery)) co_return;
        // Cutting the last step to what is left makes the steps add up to exactly `meters`,
        // whatever the frame rate.
        const float step = std::min(Time::Delta(), left);
        enemy->Owner().Move(direction * (meters * step / kPushSeconds));
        left -= step;
        co_await NextFrame();
    }
}

}  // namespace vandrel
