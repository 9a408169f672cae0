#pragma once

#include <vector>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// The one enemy test: a creature with a brain, switched on or not, that is neither the player, nor one of her family
/// ("Your ..."), nor a race rival ("Rival..."). A dead enemy is still an enemy.
bool IsEnemy(const Creature& creature);

/// The active enemies that are not dead, oldest first.
std::vector<Creature*> LivingEnemies();

/// Whether a fall of health between two looks at it counts as a hit. A killing one does, however small.
constexpr bool IsHit(float before, float after) { return before - after > 0.5f || (before > 0 && after <= 0); }

}  // namespace vandrel
