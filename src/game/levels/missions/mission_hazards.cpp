/*
 * Rains fire ahead of the player in storm missions and charges double time above the height limit
 * in canyon ones. OnUpdate calls the update that fits the mission's kind. A due storm starts
 * FireRain, which warns, drops and then burns on one fixed set of spots. BonusMet later reads the
 * marks left here, stormHits and flewTooHigh.
 */
#include "engine/math/random.h"
#include "engine/scene/assets.h"
#include "game/core/countdown.h"
#include "game/core/fireball.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ring_pulse.h"
#include "game/levels/missions/mission_director.h"
#include "game/ui/hud_toast.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

// Metres.
constexpr float kRainLead = 19.6f;
constexpr Range kRainScatter{8, 15};
constexpr float kRainRadius = 7;
constexpr float kRainReach = 14;
constexpr float kFallHeight = 35;

constexpr float kWarningSeconds = 1.5f;
// The burn is tested 1.3 + 0.22 = 1.52 seconds after the circles appear, just as their 1.5 seconds
// run out, so change the three together.
constexpr float kSecondsBeforeFall = 1.3f;
constexpr float kFallSeconds = 0.22f;
constexpr Color kWarningColor{1, 0.2f, 0.1f, 0.9f};

constexpr float kCeilingWarningGap = 2.5f;

void Warn(Vec3 spot) {
    Object& circle = RingPulse::Spawn({}, spot + kUp * 0.4f, kRainRadius, kWarningColor, kWarningSeconds).Owner();
    circle.SetName("Mission Warning");
    circle.Get<RingPulse>()->grow = false;
}

void DropFireball(Vec3 spot) {
    ShootFireball(EnemyRoles::Fireball(),
                  {.from = spot + kUp * kFallHeight, .target = spot, .speed = 140, .lifeSeconds = 0.3f});
}

bool Reaches(Vec3 spot, Vec3 point) {
    // Only the height above the spot is bounded: 13 m up and 7 m aside is hit, 14 m up is not.
    return point.y - spot.y < kRainReach && FlatDistance(point, spot) <= kRainRadius;
}

}  // namespace

void MissionDirector::UpdateStorm() {
    // The gap is 6.9 seconds in chapter 1, 3.3 in chapter 7 and the floor of 3.2 from chapter 8
    // on.
    if (!IsDue(stormTimer, std::max(3.2f, 7.5f - 0.6f * chapter))) return;
    stormTimer *= Random().Between(0.8f, 1.2f);
    Run(FireRain());
}

Routine MissionDirector::FireRain() {
    const std::vector<Vec3> spots = PickFireSpots();
    std::ranges::for_each(spots, Warn);
    co_await WaitSeconds(kSecondsBeforeFall);
    std::ranges::for_each(spots, DropFireball);
    co_await WaitSeconds(kFallSeconds);
    for (const Vec3& spot : spots) Templates::Spawn("Fire Burst", spot + kUp);
    // The player may be gone after the waits. Overlapping circles still burn only once.
    if (player && std::ranges::any_of(spots, [this](Vec3 spot) { return Reaches(spot, player->Position()); })) Burn();
}

std::vector<Vec3> MissionDirector::PickFireSpots() const {
    const int count = chapter < 4 ? 3 : 4;
    // The first spot stays straight ahead; the others spread around it, at 120 and 240 degrees
    // from the player's yaw when there are three.
    std::vector<Vec3> spots(count, player->Position() + player->Owner().Forward() * kRainLead);
    for (int k = 1; k < count; ++k)
        spots[k] += YawDirection(player->Yaw() + k * 360.0f / count) * Random().In(kRainScatter);
    for (Vec3& spot : spots) {
        if (const auto ground = Physics::Raycast({spot + kUp * 80.0f, kDown}, 300, kScenery)) spot = ground->point;
    }
    return spots;
}

void MissionDirector::Burn() {
    Stat& health = player->health;
    // An immune player gets no hit counted against the bonus either.
    if (health.IsImmune()) return;
    ++stormHits;
    const auto* receiver = player->Owner().Get<DamageReceiver>();
    health.SetValue(std::max(0.0f, health.Value() - (10 + 2 * chapter) * (receiver ? receiver->multiplier : 1)));
    CameraShake::Shake(0.5f, 0.35f);
    Haptics::Pulse(60);
}

void MissionDirector::UpdateCanyon() {
    const auto ground = Physics::Raycast({player->Position() + kUp * 2.0f, kDown}, 400, kScenery);
    if (!ground || player->Position().y - ground->point.y <= MissionRules::CanyonCeiling(chapter)) return;

    flewTooHigh = true;
    // OnUpdate has already added this frame once, so the mission's clock runs double.
    elapsed += Time::Delta();
    // levelTime holds whole seconds, so fractions gather here: 1.01 takes one second off and
    // carries 0.01 over.
    for (canyonPenalty += Time::Delta(); canyonPenalty >= 1; --canyonPenalty) {
        monitor->levelTime = std::max(1, monitor->levelTime - 1);
    }
    if (IsDue(ceilingWarn, kCeilingWarningGap))
        HudToast::Show(Loc::T("Too high! Fly lower: the clock runs double."), 2);
}

}  // namespace vandrel
