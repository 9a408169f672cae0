/*
 * Steers a raider by moving a flight point that its AiControl takes as target. The point circles
 * the player and, at intervals, jumps to a spot before her for a short strafe. The component runs
 * before AiControl, so the control sees the point's new place in the same update. Death or
 * destruction removes the point, which is an object of its own.
 */
#include "game/dragon/enemies/air_raider.h"

#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/dragon/enemies/spitter_attack.h"

namespace vandrel {
namespace {

constexpr Color kSkyTint{0.75f, 0.8f, 1.15f};
constexpr float kSpitInterval = 2.6f;
constexpr float kSpitRange = 85;
constexpr float kEarliestStrafe = 3;
/// Just ahead of the player's nose, in her own space.
constexpr Vec3 kStrafePoint{0, 3, 4};

}  // namespace

Creature* AirRaider::Spawn(const Object* enemyTemplate, Vec3 at, float health, Object* parent, std::string name) {
    const auto arm = [](Object& raider) {
        raider.Add<AirRaider>();
        auto& spit = raider.Add<SpitterAttack>();
        spit.interval = kSpitInterval;
        spit.maxRange = kSpitRange;
    };
    return SpawnCreature(enemyTemplate, {.name = std::move(name),
                                         .position = at,
                                         .parent = parent,
                                         .without = Without::OwnWill,
                                         .health = health,
                                         .tint = kSkyTint,
                                         .prepare = arm});
}

void AirRaider::OnStart() {
    self = Owner().Get<Creature>();
    ai = Owner().GetBelow<AiControl>(Inactive::Include);
    if (self) self->Fly();

    point = Object::Create(Name() + " Flight Point");
    point->SetPosition(Position());
    Waypoint::LinkInLoop({&point->Add<Waypoint>(Waypoint::Kind::Air)});
    // Random starts keep raiders that spawn together from circling and strafing in step.
    angle = Random().Between(0, 360);
    strafeTimer = Random().Between(kEarliestStrafe, strafeEvery);
}

void AirRaider::OnUpdate() {
    if (IsDead(self)) {
        RemovePoint();
        return SetEnabled(false);
    }
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player || !point) return;
    self->Fly();
    point->SetPosition(AdvanceAround(*player, Time::Delta()));
    if (ai) ai->SetTarget(point);
}

Vec3 AirRaider::AdvanceAround(const Creature& player, float seconds) {
    // This timer also runs during a strafe: of 8 seconds, 2.2 go to the strafe and about 5.8 to
    // circling. The angle stands still meanwhile, so the circle resumes where it stopped.
    strafeTimer -= seconds;
    if (strafing > 0) {
        strafing -= seconds;
        return player.Position() + player.Owner().Rotation() * kStrafePoint;
    }
    if (strafeTimer <= 0) {
        strafeTimer = strafeEvery;
        strafing = strafeTime;
    }
    angle += orbitSpeed * seconds;
    return player.Position() + YawDirection(angle) * orbitRadius + kUp * orbitHeight;
}

void AirRaider::RemovePoint() {
    // Both death and OnDestroy come here, so the point may already be gone.
    if (point) point->Destroy();
}

}  // namespace vandrel
