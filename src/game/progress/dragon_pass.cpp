/*
 * Keeps the season pass's experience, its claim marks and the change from one season to the next.
 * Tiers are worked out from the stored experience, and two marks for each tier record which
 * rewards were paid. Xp calls EnsureSeason first, so whatever asks for experience or a tier also
 * settles a season that has ended, provided there is a game manager. Claims and the payout at a
 * season's end share PayUnclaimed, which skips what is already marked.
 */
#include "game/progress/dragon_pass.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_levels.h"

namespace vandrel::DragonPass {
namespace {

constexpr std::string_view kPayoutKey = "Pass_LastSeasonPayout";
constexpr int kFirstYear = 2026;
constexpr float kPremiumXpFactor = 1.5f;
constexpr float kBannerSeconds = 5;

/// The season that the stored progress was last brought up to in this run.
std::optional<int> checkedSeason;

std::string ClaimKey(int tier) { return "Pass_Claimed_" + std::to_string(tier); }
std::string PremiumClaimKey(int tier) { return "Pass_PClaimed_" + std::to_string(tier); }

// Experience may grow past the last tier: 650 is tier 2, and 15000 or more is tier 50.
int TierOf(int xp) { return Clamp(xp / kXpPerTier, 0, kTiers); }
bool IsReached(int tier) { return tier >= 1 && tier <= Tier(); }

/// Marks before it pays, so that the mark is stored in the payment's transaction.
Reward PayOnce(const std::string& claimKey, const Reward& reward) {
    if (Preferences::GetFlag(claimKey)) return {};
    Preferences::SetFlag(claimKey, true);
    return Pay(reward);
}

// Pays whichever of the two rewards has no mark yet. PayOnce returns an empty reward for the
// other, which adds nothing to the sum.
Reward PayUnclaimed(int tier, int season) {
    Reward paid = PayOnce(ClaimKey(tier), RewardFor(tier, season));
    return paid += PayOnce(PremiumClaimKey(tier), PremiumRewardFor(tier, season));
}

void PayOutSeason(int season) {
    Reward total;
    const int reached = TierOf(Preferences::GetInt(kXpKey));
    for (int tier = 1; tier <= reached; ++tier) total += PayUnclaimed(tier, season);
    // When nothing was paid, an earlier text that has not been taken yet stays in place.
    if (const std::string text = Describe(total); !text.empty()) Preferences::SetString(kPayoutKey, text);
    Preferences::SetInt(kXpKey, 0);
}

void OpenSeason(int season) {
    for (int tier = 1; tier <= kTiers; ++tier) {
        Preferences::Remove(ClaimKey(tier));
        Preferences::Remove(PremiumClaimKey(tier));
    }
    Preferences::StoreInt(kSeasonKey, season);
}

}  // namespace

// November 2026 gives 12 * 0 + 11 - 1 = 10, and January 2027 gives 12.
int SeasonOf(DateTime date) { return 12 * (date.Year() - kFirstYear) + date.Month() - 1; }

int Season() {
    const int byClock = SeasonOf(Clock::Now());
    // The stored season wins when the clock shows an earlier one. With nothing stored, the clock
    // decides.
    return std::max(byClock, Preferences::GetInt(kSeasonKey, byClock));
}

double SeasonLeft() {
    // Season 0 ends on 1 February 2026, so season 10 ends ten months later, on 1 December 2026.
    const DateTime end = DateTime::Of(kFirstYear, 2, 1).AddMonths(Season());
    return std::max(end.SecondsSince(Clock::Now()), 0.0);
}

void EnsureSeason() {
    const int current = Season();
    if (current == checkedSeason) return;
    const int stored = Preferences::GetInt(kSeasonKey, current);
    // Leaves checkedSeason unset, so the next call tries again. A first start has no stored season
    // and passes, as it has nothing to pay out.
    if (stored != current && !GameManager::InstanceExists()) return;

    // Set before the payout, so a call that comes back here during it returns at once.
    checkedSeason = current;
    if (!Preferences::Has(kSeasonKey)) {
        OpenSeason(current);
    } else if (stored < current) {
        // The unclaimed rewards, the emptied experience and the new season are one change.
        const Wallet::Transaction together;
        // Must come before OpenSeason, which removes the claim marks. The other way round, rewards
        // that were already claimed would be paid again.
        PayOutSeason(stored);
        OpenSeason(current);
        GameEvents::Design(Format("pass:season_start:{0}", current));
    }
}

std::string TakeLastSeasonPayout() {
    const std::string text = Preferences::GetString(kPayoutKey);
    Preferences::Remove(kPayoutKey);
    Preferences::Save();
    return text;
}

int Xp() {
    EnsureSeason();
    return Preferences::GetInt(kXpKey);
}

int Tier() { return TierOf(Xp()); }

// 650 experience is 50 into tier 2. At the last tier the remainder means nothing, so the bar is
// shown full.
int XpIntoTier() { return Tier() < kTiers ? Xp() % kXpPerTier : kXpPerTier; }

void AddXp(int amount, const std::string& reason) {
    if (amount <= 0) return;
    // An amount of 100 adds 150 to the pass and 75 to the dragon.
    const int gain = RoundToInt(static_cast<float>(amount) * kPremiumXpFactor);
    const int tierBefore = Tier();
    Preferences::StoreInt(kXpKey, SaturatingAdd(Xp(), gain));
    XpGained().Emit(gain, reason);
    DragonLevels::AddXp(gain / 2);
    // Emits once, with the highest tier, even if the gain crossed several: from 290 experience, a
    // gain of 450 leads from tier 0 to tier 2.
    if (const int tier = Tier(); tier > tierBefore) {
        TierReached().Emit(Loc::T(Format("Dragon Pass tier {0} reached! Claim it in the menu (PASS)", tier)),
                           kBannerSeconds);
    }
}

Signal<int, const std::string&>& XpGained() {
    static Signal<int, const std::string&> gained;
    return gained;
}

Signal<const std::string&, float>& TierReached() {
    static Signal<const std::string&, float> reached;
    return reached;
}

bool Claimed(int tier) { return Preferences::GetFlag(ClaimKey(tier)); }

bool PremiumClaimed(int tier) { return Preferences::GetFlag(PremiumClaimKey(tier)); }

bool CanClaim(int tier) { return IsReached(tier) && !(Claimed(tier) && PremiumClaimed(tier)); }

bool CanClaimPremium(int tier) { return IsReached(tier) && !PremiumClaimed(tier); }

bool Claim(int tier) {
    // CanClaim comes first because it runs EnsureSeason through Tier, so an ended season is
    // settled before this one's tiers are paid.
    if (!CanClaim(tier) || !GameManager::InstanceExists()) return false;
    const Wallet::Transaction together;
    PayUnclaimed(tier, Season());
    Preferences::Save();
    return true;
}

Reward ClaimAll() {
    const int coinsBefore = Wallet::Coins();
    const int gemsBefore = Wallet::Gems();
    for (int tier = 1; tier <= Tier(); ++tier) Claim(tier);
    // Measured from the wallet, so gems paid in place of an owned skin count too. Subtracting as
    // double keeps a large difference from overflowing.
    return {.coins = TruncateToInt(static_cast<double>(Wallet::Coins()) - coinsBefore),
            .gems = TruncateToInt(static_cast<double>(Wallet::Gems()) - gemsBefore)};
}

int Unclaimed() {
    int count = 0;
    for (int tier = Tier(); tier >= 1; --tier) count += CanClaim(tier);
    return count;
}

}  // namespace vandrel::DragonPass
