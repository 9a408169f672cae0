/*
 * Tells enemies from other creatures by the player flag, the name and a brain on or below them.
 */
#include "game/core/enemies.h"

#include "toolkit/creature/ai_brain.h"

namespace vandrel {

bool IsEnemy(const Creature& creature) {
    const std::string& name = creature.Name();
    return !creature.isPlayer && !name.starts_with("Your ") && !name.starts_with("Rival") &&
           creature.Owner().GetBelow<AiBrain>(Inactive::Include);
}

std::vector<Creature*> LivingEnemies() {
    std::vector<Creature*> enemies = FindAll<Creature>();
    // The dead are dropped here because IsEnemy accepts them too.
    std::erase_if(enemies, [](const Creature* creature) { return creature->IsDead() || !IsEnemy(*creature); });
    return enemies;
}

}  // namespace vandrel
