#pragma once

namespace vandrel {

/// Eggs, coins, power-ups, secrets, treasure, the seasons' hunts, and the scenery's burning.
void BuildOpenWorldPickups();

}  // namespace vandrel
