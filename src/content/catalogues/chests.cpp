/*
 * Turns a table of constants into the chests of the shop. ShopChests walks the rows in order,
 * looks up the sprites of each and returns a fresh list, so the order of the table is the order on
 * sale. The price is in gems, while the rewards are coins and gems.
 */
#include "content/catalogues/chests.h"

namespace vandrel {
namespace {

struct Row {
    const char* name;
    Chest::chestType type;
    const char* sprite;
    int price;
    int coins;
    int gems;
};

// clang-format off
constexpr Row kRows[] = {
    // name         type                         sprite       gems  coins  gems
    {"Wooden",    Chest::chestType::Wooden,    "wooden",     20,    600,    5},
    {"Sliver",    Chest::chestType::Sliver,    "silver",     50,   1800,   12},
    {"Golden",    Chest::chestType::Golden,    "golden",    100,   4000,   28},
    {"Epic",      Chest::chestType::Epic,      "magic",     180,   8000,   55},
    {"Legendary", Chest::chestType::Legendary, "legendary", 300,  14000,  100},
};
// clang-format on

}  // namespace

std::vector<Chest> ShopChests() {
    std::vector<Chest> chests;
    for (const Row& row : kRows) {
        // The row holds only the middle of the sprite's name: "magic" gives "icon_chest_magic" for
        // the closed chest and "icon_chest_magic_open" for the open one. It can differ from the
        // chest's own name, here "Epic".
        const std::string sprite = std::string("icon_chest_") + row.sprite;
        chests.push_back(
            {.name = row.name,
             .Type = row.type,
             .closedChestImage = FindSprite(sprite),
             .openedChestImage = FindSprite(sprite + "_open"),
             .priceToPurchaseChest = row.price,
             .rewards = {{"Gold", FindSprite("icon_coin"), row.coins}, {"Gems", FindSprite("icon_gem"), row.gems}}});
    }
    return chests;
}

}  // namespace vandrel
