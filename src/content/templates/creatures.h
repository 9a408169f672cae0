#pragma once

#include "content/art/dragon/dragon_look.h"
#include "toolkit/creature/creature.h"

// Whole creatures. Each function fills in an object that is not awake yet: a template, an inactive object, or one of a
// scene that is being built.
namespace vandrel {

/// The player's dragon with her bite, the effects "FireBall" and "PlasmaBall" and a fire breath, but no input.
/// Leave `root` inactive until she is chosen, and her mesh is not made before then.
Creature& BuildPlayerDragon(Object& root, const DragonLook& look);

/// A foe that patrols, chases and bites, and can also fly.
Creature& BuildEnemyDragon(Object& root, const DragonLook& look);

/// Registers these with Templates:
/// - "Raider", and the bosses "Elder Wyrm" and "Frost Wyrm": enemy dragons, all of plain size and strength;
/// - "Flyer" and "Hatchling": friends with AI control and no brain, also of plain size, pale so as to take a tint;
/// - "Fireball" and "Plasma Ball": projectiles, which burst into "Fire Burst" and "Plasma Burst";
/// - "Gathering Fire", "Hit Sparks" and "Slam Dust": effects that play once.
void RegisterCreatureTemplates();

}  // namespace vandrel
