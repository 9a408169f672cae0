#pragma once

namespace vandrel {

/// The hatchery, the companion, the family at the nest and the lore stones. Build it after the pick-ups.
void BuildOpenWorldHome();

}  // namespace vandrel
