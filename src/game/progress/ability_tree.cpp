/*
 * Keeps each skill's level in the preferences, derives its bonus and next price from that, and
 * sells levels for gems.
 */
#include "game/progress/ability_tree.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "game/core/game_events.h"
#include "game/core/wallet.h"

namespace vandrel::AbilityTree {

const Info& Get(Node node) {
    const auto found = std::ranges::find(kAll, node, &Info::node);
    // An unknown node gets the first skill's entry.
    return found == kAll.end() ? kAll.front() : *found;
}

std::string Key(Node node) { return std::string("Tree_").append(Get(node).code); }

int Level(Node node) { return std::clamp(Preferences::GetInt(Key(node)), 0, Get(node).maxLevel); }

int TotalLevels() {
    int total = 0;
    for (const Info& info : kAll) total += Level(info.node);
    return total;
}

float Bonus(Node node) { return 1 + Get(node).step * static_cast<float>(Level(node)); }

// The present level picks the price, so level 0 pays the first cost; -1 means nothing is left to
// buy.
int NextCost(Node node) {
    const int level = Level(node);
    return level < Get(node).maxLevel ? kCosts.at(level) : -1;
}

bool Buy(Node node) {
    const int cost = NextCost(node);
    const int level = Level(node);
    // The wallet runs the callback that saves the level; the spending is reported only after
    // success.
    if (cost < 0 || !Wallet::Buy(Wallet::Currency::Gems, cost, [&] { Preferences::SetInt(Key(node), level + 1); })) {
        return false;
    }
    GameEvents::Spend(std::string("skill_").append(Get(node).code), "gems", cost);
    return true;
}

}  // namespace vandrel::AbilityTree
