/*
 * Joins the looks of the dragons with their starting stats into one list. On the first call,
 * Roster pairs each row of numbers with the look at the same index and has EntryOf make the entry;
 * later calls return a view of the same list. The names beside the rows are only comments, so
 * nothing checks that a row stands by the right dragon.
 */
#include "content/catalogues/dragon_roster.h"

#include <vector>

#include "content/catalogues/dragon_looks.h"

namespace vandrel {
namespace {

struct Row {
    float health;
    float attack;
    float damage;
    float defense;
    float magicDefense;
    float flightSpeed;
    int upgradePrice;
};

// clang-format off
constexpr Row kRows[] = {
    // health attack damage defence magic  speed  upgrade
    {100,     10,    15,    20,     10,    1.00f,  500},  // Ashka
    {110,     14,    15,    26,     10,    1.00f,  600},  // Bramble
    {100,     12,    22,    20,     14,    1.08f,  700},  // Zephyr
    {115,     16,    22,    28,     16,    1.00f,  800},  // Marlow
    {120,     22,    20,    36,     12,    1.00f,  900},  // Flint
    {115,     22,    30,    28,     18,    1.04f, 1000},  // Sorrel
    {115,     20,    38,    28,     26,    1.08f, 1100},  // Vesper
    {120,     30,    32,    32,     20,    1.06f, 1200},  // Nettle
    {130,     24,    40,    36,     30,    1.04f, 1400},  // Coralie
    {135,     28,    42,    44,     34,    1.02f, 1600},  // Rime
    {130,     32,    48,    38,     32,    1.12f, 1800},  // Tempest
    {140,     38,    54,    42,     28,    1.04f, 2000},  // Cinder
    {150,     36,    50,    52,     38,    1.04f, 2200},  // Jadeheart
    {140,     44,    58,    46,     40,    1.10f, 2400},  // Nocturne
    {148,     40,    62,    50,     48,    1.12f, 2700},  // Aurora
    {155,     45,    65,    55,     50,    1.12f, 3000},  // Solaris
};
// clang-format on

RosterEntry EntryOf(const NamedLook& dragon, const Row& row) {
    // The name also serves as the save key, so renaming a dragon in the roster of looks changes
    // the key for her upgrades. Two dragons must not share a name, or they would share a key.
    const std::string name(dragon.name);
    return {.name = dragon.name,
            .look = dragon.look,
            .upgrades = {.name = name,
                         .saveKey = name,
                         .baseHealth = row.health,
                         .baseAttack = row.attack,
                         .baseDamage = row.damage,
                         .baseDefense = row.defense,
                         .baseMagicDefense = row.magicDefense,
                         .baseFlightSpeedMultiplier = row.flightSpeed,
                         .baseUpgradePrice = row.upgradePrice}};
}

}  // namespace

std::span<const RosterEntry> Roster() {
    static const std::vector<RosterEntry> roster = [] {
        std::vector<RosterEntry> entries;
        // The number of entries made so far is the index of the next look: it is 0 for the first
        // row, which goes to Ashka, then 1 for Bramble. The index isn't checked, so there must
        // never be more rows than looks; with fewer, the last dragons would be left out.
        for (const Row& row : kRows) entries.push_back(EntryOf(RosterLooks()[entries.size()], row));
        return entries;
    }();
    return roster;
}

}  // namespace vandrel
