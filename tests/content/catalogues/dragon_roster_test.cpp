/*
 * Checks the roster as a whole: its size, its first dragon's exact base values, the range that the
 * others' values keep to, and that no two share a save key or a price.
 */
#include "content/catalogues/dragon_roster.h"

#include <set>

namespace vandrel {
namespace {

// Gathers the four base values under one type, so that the test can walk them by member pointer.
struct Bases {
    float health, attack, damage, defense;
};

Bases BasesOf(const ObjectUpgrades& upgrades) {
    return {upgrades.baseHealth, upgrades.baseAttack, upgrades.baseDamage, upgrades.baseDefense};
}

TEST(DragonRoster, SixteenDragonsGrowFromAshkaWithinTheirRangesEachWithItsOwnKeyAndPrice) {
    constexpr Bases kFirst{100, 10, 15, 20};
    constexpr Bases kStrongest{155, 45, 65, 55};
    ASSERT_EQ(Roster().size(), 16);
    EXPECT_EQ(Roster().front().name, "Ashka");

    std::set<std::string> keys;
    std::set<int> prices;
    for (const RosterEntry& dragon : Roster()) {
        SCOPED_TRACE(dragon.name);
        const ObjectUpgrades& upgrades = dragon.upgrades;
        EXPECT_FALSE(upgrades.saveKey.empty());
        keys.insert(upgrades.LevelKey());
        prices.insert(upgrades.baseUpgradePrice);
        const Bases bases = BasesOf(upgrades);
        for (const auto member : {&Bases::health, &Bases::attack, &Bases::damage, &Bases::defense}) {
            EXPECT_GE(bases.*member, kFirst.*member);
            EXPECT_LE(bases.*member, kStrongest.*member);
        }
    }
    const Bases ashka = BasesOf(Roster().front().upgrades);
    // Bases has no comparison of its own, so its fields are tied together to be compared.
    EXPECT_EQ(std::tie(ashka.health, ashka.attack, ashka.damage, ashka.defense),
              std::tie(kFirst.health, kFirst.attack, kFirst.damage, kFirst.defense));
    // A set drops duplicates, so two dragons with one key would leave 15 entries against 16.
    EXPECT_EQ(keys.size(), Roster().size());
    EXPECT_EQ(prices.size(), Roster().size());
}

}  // namespace
}  // namespace vandrel
