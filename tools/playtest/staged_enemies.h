#pragma once

#include "game/dragon/enemies/boss_telegraph.h"
#include "game/dragon/enemies/enemy_roles.h"

/// Enemies set on the ground in front of the player and facing her, for tests, pictures and benchmarks. Places are
/// metres ahead of her and to her right.
namespace vandrel::Staged {

inline constexpr const char* kBossName = "Staged Boss";

Creature& Raider(EnemyRoles::Role role, float ahead, float aside = 0);
/// A rank of `count` in all: raiders of every role and, last, a sky raider.
std::vector<Ref<Creature>> Squad(int count, float ahead);
BossTelegraph& Boss(float ahead);

}  // namespace vandrel::Staged
