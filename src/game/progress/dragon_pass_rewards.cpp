/*
 * Decides what each tier pays, puts a reward into words and pays it out. The two reward functions
 * are fixed rules on the tier number, and the season matters just for the skin. Pay spreads a
 * reward over the wallet, the game manager, the treasure keys and the selected dragon, within one
 * wallet transaction.
 */
#include <array>
#include <vector>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/treasure_keys.h"

namespace vandrel::DragonPass {
namespace {

/// November 2026, which the player knows as Season 1. The tables below start there and repeat.
constexpr int kFirstSeason = 10;
constexpr std::array kSeasonNames{"Ember Tide", "Frost Crown", "Storm Wings",
                                  "Golden Sun", "Shadow Moon", "Verdant Spring"};
// As long as kSeasonNames and in the same order, so a season's name and skin belong together:
// Ember Tide brings Emberking.
constexpr std::array kSeasonSkins{"Emberking", "Frostcrown", "Stormcaller", "Sunblaze", "Nightshade", "Wildbloom"};
constexpr std::array kFreeSkins{"Crimson", "Storm", "Royal"};

constexpr int kFreeSkinTier = 25;
constexpr int kGemsForOwnedSkin = 50;

const char* EntryFor(int season, std::span<const char* const> table) {
    const std::int64_t count = std::ssize(table);
    // Adding the count before the second remainder keeps the index from going negative for seasons
    // before the first. With six entries, season 9 gives -1, then 5, the last one; season 17 gives
    // 1. The table must not be empty.
    return table[((std::int64_t{season} - kFirstSeason) % count + count) % count];
}

std::string SkinKey(std::string_view skin) { return std::string("Skin_").append(skin); }

}  // namespace

Reward& Reward::operator+=(const Reward& other) {
    coins += other.coins;
    gems += other.gems;
    spins += other.spins;
    keys += other.keys;
    tickets += other.tickets;
    dragonXp += other.dragonXp;
    return *this;
}

int SeasonNumber() { return Season() - kFirstSeason + 1; }

std::string SeasonName() { return EntryFor(Season(), kSeasonNames); }

Reward RewardFor(int tier, int season) {
    // The first match wins, so the order of the tests matters. Tier 20 divides by 10, 5, 4 and 2,
    // and pays 20 / 2 + 15 = 25 gems. Tier 1 matches none and pays 240 coins.
    if (tier == kTiers) return {.gems = 80, .spins = 5};
    if (tier == kFreeSkinTier) return {.gems = 25, .skin = EntryFor(season, kFreeSkins)};
    if (tier % 10 == 0) return {.gems = tier / 2 + 15};
    if (tier % 5 == 0) return {.coins = 20 * tier + 300, .spins = 2};
    if (tier % 4 == 0) return {.keys = 1};
    if (tier % 3 == 0) return {.dragonXp = 5 * tier + 150};
    if (tier % 2 == 0) return {.gems = tier / 5 + 5};
    return {.coins = 40 * tier + 200};
}

Reward PremiumRewardFor(int tier, int season) {
    if (tier == kTiers) return {.coins = 5000, .gems = 200, .skin = EntryFor(season, kSeasonSkins)};
    if (tier % 10 == 0) return {.coins = 20 * tier + 1000, .gems = 2 * tier + 60};
    if (tier % 5 == 0) return {.gems = 20, .spins = 5};
    // Tested after 5 and before 4: tier 35 pays spins, while tier 28 pays tickets and not keys.
    if (tier % 7 == 0) return {.gems = 10, .tickets = 8};
    if (tier % 4 == 0) return {.gems = 10, .keys = 2};
    if (tier % 3 == 0) return {.gems = 12, .dragonXp = 10 * tier + 300};
    return {.coins = 30 * tier + 300, .gems = tier / 2 + 12};
}

std::string Describe(const Reward& reward) {
    std::vector<std::string> parts;
    // Leaves out amounts of 0, so the premium reward of tier 45 reads "20 gems + 5 spins".
    const auto add = [&](int amount, std::string_view pattern) {
        if (amount != 0) parts.push_back(Format(pattern, amount));
    };
    if (!reward.skin.empty()) parts.push_back(reward.skin + " skin");
    add(reward.gems, "{0:N0} gems");
    add(reward.coins, "{0:N0} gold");
    add(reward.spins, reward.spins == 1 ? "1 spin" : "{0} spins");
    add(reward.keys, reward.keys == 1 ? "1 treasure key" : "{0} treasure keys");
    add(reward.tickets, "{0} ad tickets");
    add(reward.dragonXp, "{0:N0} dragon XP");
    return Join(parts, " + ");
}

Reward Pay(Reward reward) {
    const Wallet::Transaction together;
    if (const std::string skin = std::exchange(reward.skin, {}); !skin.empty()) {
        // Asked before UnlockSkin, after which the skin would count as owned in any case. The
        // extra gems must also be added before the wallet is paid below.
        if (SkinUnlocked(skin)) reward.gems += kGemsForOwnedSkin;
        UnlockSkin(skin);
    }
    Wallet::Pay(std::max(reward.coins, 0), std::max(reward.gems, 0));
    // Spins and tickets go through the manager, which is why Claim and EnsureSeason make sure that
    // it exists before they pay.
    if (GameManager* manager = GameManager::Instance()) {
        if (reward.spins > 0) manager->AddSpins(reward.spins);
        if (reward.tickets > 0) manager->AddAdTickets(reward.tickets);
    }
    if (reward.keys > 0) TreasureKeys::Give(reward.keys);
    // Goes straight to the dragon, so it gets no premium factor and adds nothing to the pass. An
    // amount of 0 does nothing there.
    DragonLevels::AddXp(reward.dragonXp);
    return reward;
}

bool SkinUnlocked(std::string_view skin) { return Preferences::GetFlag(SkinKey(skin)); }

void UnlockSkin(std::string_view skin) { Preferences::StoreFlag(SkinKey(skin)); }

}  // namespace vandrel::DragonPass
