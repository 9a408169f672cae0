#pragma once

#include <vector>

#include "toolkit/creature/creature.h"

/// Turns plain raiders into a mixed group that fights together.
namespace vandrel::EnemyRoles {

enum class Role { Grunt, Scout, Brute, Spitter };

/// The role of a group's member, counted from 0.
Role ForIndex(int i, int tier);
/// Scales, tints and renames a newly spawned creature. A grunt stays as it is, and null is ignored.
void Apply(Creature* enemy, Role role);
/// From now on, hurting one of them turns them all on the player.
void MakeSquad(const std::vector<Ref<Creature>>& members);

/// The template of what spitters, sky raiders and fire rain throw. Without it, nothing is thrown.
Object* Fireball();

}  // namespace vandrel::EnemyRoles
