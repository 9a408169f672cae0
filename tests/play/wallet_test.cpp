/*
 * Checks that a rewarded video's pay is stored at once: an earlier run earns it and is killed, and
 * the restart must still find it.
 */
#include "game/core/wallet.h"

#include "game/core/ads/ad_pacing.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using WalletPlay = PlayTest;

TEST_F(WalletPlay, AVideosRewardSurvivesTheGameBeingKilled) {
    EarlierRun(
        [&] {
            Start("OpenWorld");
            Until(AdPacing::RewardedReady, 1);
            AdPacing::ShowRewarded("test", [] { Wallet::Pay(600, 10); });
            Frames(3);
        },
        Ending::Killed);
    Start("OpenWorld");
    // With 600 coins and 10 gems paid, this means 100 and 10 beforehand.
    EXPECT_EQ(Wallet::Coins(), 700);
    EXPECT_EQ(Wallet::Gems(), 20);
}

}  // namespace
}  // namespace vandrel
