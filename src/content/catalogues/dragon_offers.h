#pragma once

#include <span>
#include <string_view>

#include "game/menu/object_selector.h"

namespace vandrel {

/// What the dragon page says of a dragon of the roster and what she costs.
struct DragonOffer {
    std::string_view info;
    /// "Common", "Rare" or "Legendry", which also decides her attacks in the missions.
    std::string_view rarity;
    UnlockByCurrency currency;
    /// Ad tickets never above the wallet's cap of 100. The free ones cost 0.
    int price;
};

/// One for each dragon, in the order of Roster().
std::span<const DragonOffer> DragonOffers();

/// The attacks that a rarity gives: 1 bite, 2 and fireballs, 3 and fire breath.
int WeaponsOf(std::string_view rarity);

}  // namespace vandrel
