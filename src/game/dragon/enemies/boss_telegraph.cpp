/*
 * Picks and plays a boss's area attacks. OnUpdate counts down a gap while the player lives and is
 * in range, then Launch starts one attack as a routine and keeps its id in `running`, which bars a
 * second until it ends. An attack fixes its place at the start, marks it with a BossWarning,
 * waits, and then tests where the player is by that time, so moving away saves her. A slam can
 * also start ExposeWeakPoint, a separate routine that raises the boss's damage multiplier until
 * CloseWeakPoint restores it.
 */
#include "game/dragon/enemies/boss_telegraph.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "game/core/fireball.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/enemies/boss_warning.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ring_pulse.h"
#include "game/progress/story_progress.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"
#include "toolkit/creature/steering.h"

namespace vandrel {
namespace {

constexpr Range kFirstGap{4, 6};
constexpr float kPlusDamageFactor = 1.3f;
/// Metres above a circle from which she is safe.
constexpr float kSafeHeight = 10;

constexpr float kSlamWarning = 1.6f;
constexpr Color kSlamColor{1, 0.4f, 0.2f, 0.9f};

constexpr int kRainSpots = 5;
constexpr Range kRainSpread{7, 14};
constexpr float kRainWarning = 1.4f;
constexpr float kRainRelease = 1.2f;
constexpr float kRainFallSeconds = 0.25f;
constexpr float kRainHeight = 30;
constexpr float kBurstHeight = 3;
constexpr Color kRainColor{1, 0.45f, 0.2f};

constexpr float kChargeWarning = 1.2f;
constexpr float kChargeSeconds = 0.45f;
constexpr float kShortestCharge = 2;
constexpr float kLongestCharge = 45;
constexpr float kChargeOvershoot = 10;
/// Metres from the rushing boss within which it tramples her.
constexpr float kTrampleRange = 8;

constexpr float kWeakSeconds = 3;
constexpr float kWeakMultiplier = 2;
constexpr Color kWeakColor{1, 0.85f, 0.3f, 0.95f};
constexpr float kWeakLift = 1;

// Looks down from 60 m above the point, so it finds ground up to 140 m below it. Where nothing is
// hit, the point keeps its own height.
Vec3 GroundPoint(Vec3 point) {
    const auto ground = Physics::Raycast({point + kUp * 60.0f, kDown}, 200, kScenery);
    return ground ? WithY(point, ground->point.y) : point;
}

/// Just above the head, where a bite lands; a spread wing would lift the top of the model far above it.
Vec3 WeakSpot(const Creature& boss) {
    if (const Object* head = boss.Owner().FindBelow("Head")) return head->Position() + kUp * kWeakLift;
    return ModelTop(boss).value_or(boss.Position() + kUp * 5.0f) + kUp * kWeakLift;
}

/// The ring stands square to her view, since one lying flat above a tall boss shows only its edge from the ground.
void FaceTheEye(Object& marker) {
    const Camera* camera = Camera::Main();
    const Vec3 toEye = camera ? camera->Owner().Position() - marker.Position() : Vec3{};
    marker.SetRotation(Length(toEye) > 0.01f ? LookRotation(toEye) : LyingFlat());
}

Object& MakeWeakPoint(Creature& boss) {
    Object& marker = Object::Create("Weak Point");
    marker.SetPosition(WeakSpot(boss));
    FaceTheEye(marker);
    LineRenderer& ring = AddLine(marker, kWeakColor, 0.5f);
    ring.points = CirclePoints(48, 2.5f);
    ring.worldSpace = false;
    ring.loop = true;
    marker.SetParent(&boss.Owner());
    return marker;
}

}  // namespace

void BossTelegraph::OnStart() {
    boss = Owner().Get<Creature>();
    damageable = Owner().Get<DamageReceiver>();
    if (damageable) baseMultiplier = damageable->multiplier;
    timer = Random().In(kFirstGap);
}

void BossTelegraph::OnUpdate() {
    if (IsDead(boss)) {
        CloseWeakPoint();
        return SetEnabled(false);
    }
    // It stays on the line that it has drawn.
    if (!IsNowhere(chargeEnd)) boss->input = SteerToFace(*boss, chargeEnd);
    // The steering above has to come first, because a charge itself makes the boss busy. The timer
    // stands still meanwhile, so the gap runs from the end of an attack.
    if (IsBusy()) return;

    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (IsDead(player) || Distance(player->Position(), Position()) > range) return;
    timer -= Time::Delta();
    // The 3 is the number of values in Attack and must grow with it.
    if (timer <= 0) Launch(static_cast<Attack>(Random().Below(3)));
}

// A refused launch leaves the timer alone. FireRain gets the player's bare position, since it
// finds the ground for each of its spots itself.
void BossTelegraph::Launch(Attack attack) {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player || IsDead(boss) || IsBusy()) return;
    timer = Random().Between(minGap, maxGap);
    switch (attack) {
        case Attack::Slam: running = Run(Slam(GroundPoint(player->Position()))); break;
        case Attack::FireRain: running = Run(FireRain(player->Position())); break;
        case Attack::Charge: running = Run(Charge(GroundPoint(player->Position()))); break;
    }
}

Routine BossTelegraph::Slam(Vec3 at) {
    BossWarning::Circle(at, slamRadius, kSlamWarning);
    HudToast::Show(Loc::T("Ground slam! Get out of the red circle!"), kSlamWarning);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    if (!boss->IsFlying()) boss->ActivateMode(Mode::Action, Ability::kRoar);
    co_await WaitSeconds(kSlamWarning);

    HurtInCircle(at, slamRadius, slamDamage);
    RingPulse::Spawn({}, at + kUp * 0.5f, slamRadius, kSlamColor, 0.5f);
    Templates::Spawn("Slam Dust", at);
    CameraShake::Shake(0.8f, 0.5f);
    // Not kept in `running`, so the boss counts as free while it is still weak. ExposeWeakPoint
    // uses the boss unchecked, hence the test here.
    if (!IsDead(boss)) Run(ExposeWeakPoint());
}

Routine BossTelegraph::FireRain(Vec3 around) {
    HudToast::Show(Loc::T("Fire rain! Watch the circles!"), 1.6f);
    std::array<Vec3, kRainSpots> spots;
    for (int k = 0; k < kRainSpots; ++k) {
        // The first spot is where she stood; the other four lie 72 degrees apart, 7 to 14 m out.
        // For k = 2 the direction is 144 degrees.
        const float distance = k == 0 ? 0 : Random().In(kRainSpread);
        spots[k] = GroundPoint(around + YawDirection(k * 360.0f / kRainSpots) * distance);
        BossWarning::Circle(spots[k], rainRadius, kRainWarning);
    }
    co_await WaitSeconds(kRainRelease);

    for (const Vec3& spot : spots) {
        // 30 m in 0.25 s gives 120 m/s, so the fireballs arrive as the wait below ends. That is
        // 1.45 s after the start, just after the circles have filled at 1.4 s.
        ShootFireball(EnemyRoles::Fireball(), {.from = spot + kUp * kRainHeight,
                                               .target = spot,
                                               .speed = kRainHeight / kRainFallSeconds,
                                               .color = kRainColor,
                                               .lifeSeconds = 0.3f});
    }
    co_await WaitSeconds(kRainFallSeconds);

    for (const Vec3& spot : spots) {
        // Each circle is judged by itself: where two overlap she can be hurt twice, by 18 + 18
        // before factors.
        HurtInCircle(spot, rainRadius, rainDamage);
        ColorEffects(Templates::Spawn("Fire Burst", spot + kUp * kBurstHeight), kRainColor);
    }
    CameraShake::Shake(0.5f, 0.4f);
}

Routine BossTelegraph::Charge(Vec3 target) {
    const Vec3 from = Position();
    if (FlatDistance(from, target) < kShortestCharge) co_return;
    // A target 20 m away gives a 30 m rush that runs past her; one 40 m away gives 45 m, not 50.
    const float length = std::min(Distance(from, target) + kChargeOvershoot, kLongestCharge);
    chargeEnd = from + Normalize(Flat(target - from)) * length;

    const Ref<BossWarning> warning = BossWarning::Line(from, GroundPoint(chargeEnd), kChargeWarning);
    HudToast::Show(Loc::T("Charge! Move out of the way!"), kChargeWarning);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    co_await WaitSeconds(kChargeWarning);

    co_await Rush(from, chargeEnd);
    // OnUpdate steers the boss toward chargeEnd as long as it is set, so it is cleared once the
    // rush is over.
    chargeEnd = kNowhere;
    if (warning) warning->Owner().Destroy();
}

Routine BossTelegraph::Rush(Vec3 from, Vec3 end) {
    bool trampled = false;
    for (float elapsed = 0; elapsed < kChargeSeconds; elapsed += Time::Delta()) {
        const Vec3 at = GroundPoint(Lerp(from, end, elapsed / kChargeSeconds));
        Owner().SetPosition(at);
        if (Creature* player = OpenWorldPlacement::FindPlayer(); player && !trampled) {
            const Vec3 spot = Flat(player->Position());
            const float aside = Distance(spot, ClosestOnSegment(spot, Flat(from), Flat(end)));
            // The sideways test ignores height, but the second one doesn't: a player more than 8 m
            // above the boss is missed. Once hit, she is not tested again in this rush.
            trampled = aside < BossWarning::kLineReach && Distance(player->Position(), at) <= kTrampleRange;
            if (trampled) Hurt(*player, chargeDamage);
        }
        co_await NextFrame();
    }
}

// Closing an older weak point first destroys its marker, which ends the older routine's loop, so
// the two don't compete over the multiplier.
Routine BossTelegraph::ExposeWeakPoint() {
    CloseWeakPoint();
    if (damageable) damageable->multiplier = baseMultiplier * kWeakMultiplier;
    const Ref<Object> marker = weakPoint = MakeWeakPoint(*boss);
    const Vec3 restScale = marker->LocalScale();
    HudToast::Show(Loc::T("Weak point exposed! Hit it now!"), 2.5f);
    for (float elapsed = 0; elapsed < kWeakSeconds && marker; elapsed += Time::Delta()) {
        marker->SetLocalScale(restScale * (1 + 0.25f * std::sin(10 * elapsed)));
        FaceTheEye(*marker);
        co_await NextFrame();
    }
    // A marker that is gone was closed elsewhere, and `weakPoint` may by now be a newer one that
    // must stay open.
    if (marker) CloseWeakPoint();
}

void BossTelegraph::CloseWeakPoint() {
    if (damageable) damageable->multiplier = baseMultiplier;
    if (weakPoint) weakPoint->Destroy();
}

// The edge counts as inside. In a 12 m circle she is hurt at 11 m out and 9 m up, but not at 11 m
// up; there is no lower limit.
void BossTelegraph::HurtInCircle(Vec3 center, float radius, float damage) const {
    Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    const Vec3 offset = player->Position() - center;
    if (Length(Flat(offset)) <= radius && offset.y <= kSafeHeight) Hurt(*player, damage);
}

// The factors multiply: a slam of 28 costs 36.4 with Plus on and the others at 1. Immunity skips
// the hit reaction and the pulse as well.
void BossTelegraph::Hurt(Creature& player, float damage) const {
    if (player.health.IsImmune()) return;
    const auto* receiver = player.Owner().Get<DamageReceiver>();
    const float plus = StoryProgress::Plus() ? kPlusDamageFactor : 1;
    const float loss = damage * damageScale * plus * (receiver ? receiver->multiplier : 1);
    player.health.SetValue(std::max(0.0f, player.health.Value() - loss));
    if (!player.IsFlying()) player.ActivateMode(Mode::Hit, Ability::kHitFrontRight);
    Haptics::Pulse(60);
}

}  // namespace vandrel
