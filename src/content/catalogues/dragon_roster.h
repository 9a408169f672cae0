#pragma once

#include <span>
#include <string_view>

#include "content/art/dragon/dragon_look.h"
#include "game/progress/object_upgrades.h"

namespace vandrel {

struct RosterEntry {
    std::string_view name;
    DragonLook look;
    /// With its own preference key and first price.
    ObjectUpgrades upgrades;
};

/// The dragons that can be played, in the order of RosterLooks.
std::span<const RosterEntry> Roster();

}  // namespace vandrel
