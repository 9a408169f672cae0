/*
 * Spawns one friendly dragon and keeps it near the player by moving a waypoint that its AI
 * follows. OnUpdate moves that point each frame, teleports the dragon when it falls too far
 * behind, and at intervals fires at the nearest living enemy in range. Until Spawn has succeeded,
 * it does nothing.
 */
#include "game/world/explore/open_world_companion.h"

#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/fireball.h"
#include "game/core/spawning.h"

namespace vandrel {
namespace {

// In the dragon's own frame, but in plain metres: its scale is not applied.
constexpr Vec3 kMouth{0, 2, 2};
/// A follower hangs back from a moving point, so the point leads by this much of the player's travel.
constexpr float kLeadSeconds = 0.8f;

}  // namespace

void OpenWorldCompanion::Spawn(Creature* owner, float damageMultiplier) {
    if (!flyerTemplate || !owner || buddy) return;
    player = owner;
    buddy = SpawnCreature(flyerTemplate, {.name = "Your Dragon Companion",
                                          .position = PlaceBesidePlayer(),
                                          .rotation = owner->Owner().Rotation(),
                                          .scale = scale,
                                          .without = Without::OwnWill | Without::Receivers | Without::Markers,
                                          .side = Side::Friend});
    if (!buddy) return;
    // Changes the field itself, so it comes after the checks: a failed spawn must not raise the
    // damage.
    fireballDamage *= damageMultiplier;
    buddy->speeds.ScaleFlight(speedMultiplier);
    buddy->Fly();

    followPoint = Object::Create("Companion Follow Point");
    followPoint->SetPosition(PlaceBesidePlayer());
    // A loop of one waypoint leads back to itself, so the AI has no other point to go on to.
    Waypoint::LinkInLoop({&followPoint->Add<Waypoint>(Waypoint::Kind::Air)});
    if (auto* ai = buddy->Owner().GetBelow<AiControl>(Inactive::Include)) ai->SetTarget(followPoint);
}

void OpenWorldCompanion::OnUpdate() {
    if (!buddy || !player) return;
    // At 20 metres per second, the point lies 16 metres ahead of the usual place.
    followPoint->SetPosition(PlaceBesidePlayer() + Flat(player->Velocity()) * kLeadSeconds);
    if (Distance(buddy->Position(), player->Position()) > teleportIfFartherThan) buddy->Teleport(PlaceBesidePlayer());
    if (!IsDue(attackTimer, attackEvery)) return;
    if (const Creature* enemy = NearestEnemy()) Shoot(*enemy);
}

// The point and the dragon are separate objects and would otherwise outlive this component.
void OpenWorldCompanion::OnDestroy() {
    if (followPoint) followPoint->Destroy();
    if (buddy) buddy->Owner().Destroy();
}

Creature* OpenWorldCompanion::NearestEnemy() const {
    return NearestLiving(LivingEnemies(), buddy->Position(), attackRange);
}

void OpenWorldCompanion::Shoot(const Creature& enemy) const {
    ShootFireball(fireballTemplate, {.shooter = buddy,
                                     .from = buddy->Position() + buddy->Owner().Rotation() * kMouth,
                                     .target = enemy.Center(),
                                     .speed = fireballSpeed,
                                     .damage = fireballDamage});
}

}  // namespace vandrel
