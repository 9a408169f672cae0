#pragma once

#include <vector>

#include "game/menu/chest_ui.h"

namespace vandrel {

/// The shop's five chests, cheapest first, each with its coins and then its gems.
std::vector<Chest> ShopChests();

}  // namespace vandrel
