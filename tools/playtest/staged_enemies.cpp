/*
 * Places enemies relative to the player's dragon at the moment of the call. Before turns an offset
 * in her own axes into a ground position and a level rotation facing her, and the raiders, squad
 * and boss all start from it.
 */
#include "playtest/staged_enemies.h"

#include "engine/scene/assets.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/dragon/enemies/air_raider.h"
#include "playtest/pilot.h"

namespace vandrel::Staged {
namespace {

constexpr float kRankSpacing = 9;
constexpr float kSkyRaiderHeight = 35;

SpawnSettings Before(float ahead, float aside) {
    const Creature& dragon = Pilot::Dragon();
    const Vec3 place = dragon.Position() + dragon.Owner().Rotation() * Vec3(aside, 0, ahead);
    return {.position = OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), place),
            .rotation = LookRotation(Flat(dragon.Position() - place))};
}

}  // namespace

Creature& Raider(EnemyRoles::Role role, float ahead, float aside) {
    Creature* raider = SpawnCreature(Templates::Find("Raider"), Before(ahead, aside));
    EnemyRoles::Apply(raider, role);
    return *raider;
}

std::vector<Ref<Creature>> Squad(int count, float ahead) {
    std::vector<Ref<Creature>> squad;
    // The loop makes count - 1 raiders, centred on the line ahead: a count of 4 puts them at -9, 0
    // and 9 aside. The sky raider is added whatever the count, so even 0 returns one enemy.
    for (int i = 0; i + 1 < count; ++i) {
        squad.emplace_back(Raider(EnemyRoles::ForIndex(i, 3), ahead, (i + 1 - count / 2.0f) * kRankSpacing));
    }
    const Vec3 above = Before(ahead, 0).position + kUp * kSkyRaiderHeight;
    squad.emplace_back(AirRaider::Spawn(Templates::Find("Raider"), above, 80, nullptr, "Sky Raider"));
    EnemyRoles::MakeSquad(squad);
    return squad;
}

BossTelegraph& Boss(float ahead) {
    SpawnSettings settings = Before(ahead, 0);
    settings.name = kBossName;
    settings.scale = 2.2f;
    settings.health = 600;
    return SpawnCopy(Templates::Find("Elder Wyrm"), settings)->Add<BossTelegraph>();
}

}  // namespace vandrel::Staged
