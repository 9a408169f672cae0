/*
 * Holds the text, rarity and price of each playable dragon, and turns a rarity into a number of
 * attacks. The rows carry no names: a row belongs to the dragon at the same index in the roster,
 * so the two lists have to grow and move together. A price means nothing without its currency, as
 * 100 may be coins, gems or ad tickets.
 */
#include "content/catalogues/dragon_offers.h"

namespace vandrel {
namespace {

using enum UnlockByCurrency;

// clang-format off
constexpr DragonOffer kOffers[] = {
    {"Ashka, the mother dragon. Steady in the air and fierce for her eggs.",           "Common",   unlockByCoins,     0},
    {"A forest drake with a thick hide. Slow to tire, hard to knock down.",            "Common",   unlockByCoins,     1500},
    {"Light as the wind she is named for. The quickest wings of the common dragons.",  "Common",   unlockByCoins,     3000},
    {"A harbour dragon who loves a long glide over the sea.",                          "Common",   unlockByRewardAds, 20},
    {"Born in the fire of the desert. Her fireballs burst like flint on stone.",       "Rare",     unlockByCoins,     6000},
    {"A red-gold hunter of the canyons, sharp of eye and claw.",                       "Rare",     unlockByGems,      60},
    {"She flies at dusk and strikes from the shadows.",                                "Rare",     unlockByRewardAds, 45},
    {"Stings like the weed she is named for. Raiders keep well away.",                 "Rare",     unlockByCoins,     9000},
    {"A sea-coloured dragon of the warm springs. Her flames burn bright and long.",    "Rare",     unlockByGems,      120},
    {"Frost on her scales and ice in her heart. She never falters in a storm.",        "Legendry", unlockByCoins,     15000},
    {"She rides the thunderheads and breathes fire like lightning.",                   "Legendry", unlockByRewardAds, 100},
    {"An old ember of the mountains, whose breath turns forts to ash.",                "Legendry", unlockByGems,      250},
    {"Guardian of the Emerald Valley, green as its meadows and as strong.",            "Legendry", unlockByCoins,     25000},
    {"A night dragon with a silent wingbeat. Free for every rider.",                   "Rare",     unlockByCoins,     0},
    {"Her wings shine with the colours of the northern lights.",                       "Legendry", unlockByGems,      400},
    {"The sun's own dragon. Every attack is hers from the start.",                     "Legendry", unlockByCoins,     0},
};
// clang-format on

}  // namespace

// The view and its texts point at constants that last as long as the program, so callers can keep
// them without copying.
std::span<const DragonOffer> DragonOffers() { return kOffers; }

// Compares the exact text, capitals included, so the spelling has to match the table: "Legendry"
// gives 3 and "Rare" gives 2. Any other text, "Common" among them, falls through to 1 without an
// error.
int WeaponsOf(std::string_view rarity) {
    if (rarity == "Legendry") return 3;
    return rarity == "Rare" ? 2 : 1;
}

}  // namespace vandrel
