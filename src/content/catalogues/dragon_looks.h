#pragma once

#include <span>
#include <string_view>

#include "content/art/dragon/dragon_look.h"

namespace vandrel {

struct NamedLook {
    std::string_view name;
    DragonLook look;
};

/// The 16 dragons that can be played, Ashka first and then from plain to grand. Saves hold indices into this list.
std::span<const NamedLook> RosterLooks();

// These have muted colours, as the game tints them by role or by name.
DragonLook RaiderLook();
DragonLook RaiderChiefLook();
DragonLook ThiefLook();
DragonLook FlyerLook();
DragonLook HatchlingLook();
DragonLook ElderWyrmLook();
DragonLook FrostWyrmLook();

}  // namespace vandrel
