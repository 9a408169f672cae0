#pragma once

#include <string>
#include <string_view>

#include "engine/device/clock.h"
#include "engine/scene/signal.h"

/// The season pass. A season is a calendar month of 50 tiers, each with a free and a premium reward, and every player
/// gets both. What is left unclaimed when a season ends is paid then.
namespace vandrel::DragonPass {

inline constexpr int kTiers = 50;
inline constexpr int kXpPerTier = 300;
inline constexpr std::string_view kXpKey = "Pass_XP";
inline constexpr std::string_view kSeasonKey = "Pass_Season";

struct Reward {
    int coins = 0;
    int gems = 0;
    int spins = 0;
    int keys = 0;
    int tickets = 0;
    int dragonXp = 0;
    /// Empty for none.
    std::string skin;

    /// Adds the numbers, and leaves the skin alone.
    Reward& operator+=(const Reward& other);
    bool operator==(const Reward&) const = default;
};

// Seasons. A season's index counts months from January 2026.

int SeasonOf(DateTime date);
/// Turning the clock back never returns to an earlier one.
int Season();
/// As the player sees it: November 2026 is 1.
int SeasonNumber();
std::string SeasonName();
/// Seconds, never negative.
double SeasonLeft();
/// Starts a new season if one has begun. That waits until there is a wallet to pay the old one's rewards into.
void EnsureSeason();
/// Describes what the last season's end paid, once. Empty when it paid nothing.
std::string TakeLastSeasonPayout();

// Experience.

int Xp();
int Tier();
/// A full bar at the last tier.
int XpIntoTier();
/// Raises the gain by half, and gives half of that to the selected dragon as well. `reason` names the source.
void AddXp(int amount, const std::string& reason);
/// After every gain, with the raised amount and its reason.
Signal<int, const std::string&>& XpGained();
/// A gain reached a new tier. Carries the banner that the open world shows: its English text and its seconds.
Signal<const std::string&, float>& TierReached();

// Rewards.

Reward RewardFor(int tier, int season = Season());
Reward PremiumRewardFor(int tier, int season = Season());
/// "12 gems + 330 gold", in English.
std::string Describe(const Reward& reward);
/// Returns what was paid, without the skin. A skin that the player already owns pays gems instead.
Reward Pay(Reward reward);
bool SkinUnlocked(std::string_view skin);
void UnlockSkin(std::string_view skin);

// Claims.

bool Claimed(int tier);
bool PremiumClaimed(int tier);
/// The tier is reached, and one of its rewards is still to be taken.
bool CanClaim(int tier);
bool CanClaimPremium(int tier);
/// Takes both of a tier's rewards. False when there is nothing to take, or no wallet.
bool Claim(int tier);
/// Returns the coins and gems gained.
Reward ClaimAll();
/// How many tiers can be claimed.
int Unclaimed();

}  // namespace vandrel::DragonPass
