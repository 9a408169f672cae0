#pragma once

namespace vandrel {

/// The raider camps, the two lair bosses, the world events, the arena and the boss rush. Build it after the core.
void BuildOpenWorldCombat();

}  // namespace vandrel
