/*
 * Follows the monthly pass from gaining XP through claiming tiers to the change of season. The
 * clock decides the season, preferences hold XP and claims, and payouts need the wallet that the
 * services bring. Totals are written as sums so that the parts of a payout stay visible.
 */
#include "game/progress/dragon_pass.h"

#include <climits>

#include "content/scenes/services.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/treasure_keys.h"
#include "support/fixtures.h"

namespace vandrel::DragonPass {
namespace {

using DragonPassTest = EngineTest;
using testing::ElementsAre;

TEST_F(DragonPassTest, SeasonsAreMonthsAndNeverRunBackwards) {
    Clock::Set(DateTime::Of(2026, 1, 31, 23));
    EXPECT_EQ(SeasonNumber(), -9);
    EXPECT_EQ(SeasonName(), "Storm Wings");
    EXPECT_EQ(SeasonLeft(), 3600);

    Clock::Set(DateTime::Of(2026, 12, 1));
    AddXp(100, "Test");
    Clock::Set(DateTime::Of(2026, 11, 30));
    EXPECT_EQ(SeasonName(), "Frost Crown");
    EXPECT_EQ(RewardFor(25).skin, "Storm");
    EXPECT_EQ(PremiumRewardFor(50).skin, "Frostcrown");
    // The clock went back a day, but the December season stays: one day of November plus 31 of
    // December remain.
    EXPECT_EQ(SeasonLeft(), 32 * 24 * 3600);
    // The 100 XP were raised by half.
    EXPECT_EQ(Xp(), 150);
}

TEST_F(DragonPassTest, GainsAreRaisedSharedWithTheDragonAndAnnounced) {
    std::vector<int> gains;
    std::vector<std::string> banners;
    XpGained().Connect([&](int gain, const std::string&) { gains.push_back(gain); });
    TierReached().Connect([&](const std::string& text, float) { banners.push_back(text); });
    for (const int amount : {0, 1, 3, 15, 400}) AddXp(amount, "Test");

    // Halves round to the even number: 1.5 gives 2, 4.5 gives 4 and 22.5 gives 22. A gain of 0 is
    // not announced.
    EXPECT_THAT(gains, ElementsAre(2, 4, 22, 600));
    EXPECT_THAT(banners, ElementsAre("Dragon Pass tier 2 reached! Claim it in the menu (PASS)"));
    // A tier takes 300 XP, and 628 is two tiers and 28. Crossing both at once gives a single
    // banner.
    EXPECT_EQ(XpIntoTier(), 28);
    // The dragon receives half of each raised gain: 1 + 2 + 11 + 300.
    EXPECT_EQ(DragonLevels::Xp(0), 314);

    AddXp(INT_MAX, "Test");
    EXPECT_EQ(Tier(), 50);
    // At the last tier the bar stays full at 300 instead of starting over.
    EXPECT_EQ(XpIntoTier(), 300);
}

TEST_F(DragonPassTest, AWholeSeasonPaysBothTracksOnce) {
    Preferences::SetInt("Pass_XP", 15'000);
    EXPECT_FALSE(Claim(1)) << "There is no wallet";
    LoadScene("Menu", AddServices);
    EXPECT_FALSE(Claim(0) || Claim(51));
    EXPECT_EQ(Unclaimed(), 50);
    // This skin is already owned when its tier is claimed; the total below includes 50 gems beyond
    // the two main sums.
    UnlockSkin(RewardFor(25).skin);

    EXPECT_EQ(ClaimAll(), (Reward{.coins = 20'720 + 30'800, .gems = 283 + 1424 + 50}));
    EXPECT_EQ(ClaimAll(), Reward{});
    EXPECT_EQ(GameManager::Instance()->SpinCurrency(), 1 + 13 + 25);
    EXPECT_EQ(GameManager::Instance()->RewardAdCurrency(), 48);
    EXPECT_EQ(TreasureKeys::Count(), 10 + 18);
    EXPECT_EQ(DragonLevels::Xp(0), 2340 + 3450);
    EXPECT_TRUE(SkinUnlocked(PremiumRewardFor(50).skin));
}

TEST_F(DragonPassTest, ARolloverWaitsForTheWalletAndPaysWhatWasLeft) {
    Clock::Set(DateTime::Of(2026, 11, 30, 23, 59, 59));
    Preferences::SetInt("Pass_XP", 2000);
    EXPECT_EQ(Tier(), 6);
    Preferences::SetFlag("Pass_Claimed_1", true);

    Clock::Advance(1);
    // December has begun, but without a wallet the old season is kept, so its unclaimed rewards
    // are not lost.
    EXPECT_EQ(Tier(), 6);
    LoadScene("Menu", AddServices);
    EXPECT_EQ(Xp(), 0);
    // The claim marks are cleared along with the XP, or the new season's tiers would look taken.
    EXPECT_FALSE(Claimed(1) || PremiumClaimed(6));
    EXPECT_EQ(Wallet::Coins(), 100 + 1090);
    EXPECT_EQ(TakeEventIds().back(), "pass:season_start:11");
    EXPECT_EQ(TakeLastSeasonPayout(), "84 gems + 1,090 gold + 7 spins + 3 treasure keys + 1,035 dragon XP");

    Clock::Set(DateTime::Of(2027, 5, 1));
    EnsureSeason();
    // The earlier payout text was already taken, and a season without XP owes nothing.
    EXPECT_EQ(TakeLastSeasonPayout(), "");
}

TEST_F(DragonPassTest, ARolloverUnlocksTheOldSeasonsSkins) {
    // Season 10 is November 2026, two months before the clock. The skins paid must be that
    // season's, not those of a later one.
    Preferences::SetInt("Pass_Season", 10);
    Preferences::SetInt("Pass_XP", 99'000);
    Clock::Set(DateTime::Of(2027, 1, 1));
    LoadScene("Menu", AddServices);
    EnsureSeason();
    EXPECT_TRUE(SkinUnlocked("Crimson") && SkinUnlocked("Emberking"));
    EXPECT_FALSE(SkinUnlocked("Royal") || SkinUnlocked("Stormcaller"));
}

}  // namespace
}  // namespace vandrel::DragonPass
