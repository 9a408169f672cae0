#pragma once

namespace vandrel {

/// Registers what the open world leaves lying about: "Coin" (which pays by itself), "Wild Egg", "Power-up",
/// "Secret Orb", "Treasure Key", "Treasure Chest" and "Seasonal Orb"; and the effects "Coin Burst", "Secret Burst",
/// "Treasure Burst" and "Blaze", which their user removes.
///
/// None is solid, for a pick-up that counted as ground would move the places that are drawn after it.
void RegisterPickupTemplates();

}  // namespace vandrel
