/*
 * Kills the app while a prize is being given and checks that the next start finds it paid once or
 * not taken at all. The first fixture cuts animations short through EarlierRun. The later tests go
 * further: a child process is ended at file step 0, then 1, and so on until the prize gets
 * through, and after each kill a second child opens the same folder and compares the prize's mark
 * with the wallet. Only files pass from the first child to the second, apart from a shared flag
 * that says the prize was completed.
 */
#include <filesystem>

#include <unistd.h>

#include "content/catalogues/chests.h"
#include "content/game_definition.h"
#include "content/scenes/services.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/menu/chest_ui.h"
#include "game/menu/daily_reward_controller.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/login_gifts.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/world_flags.h"
#include "support/menu_play.h"
#include "support/soak.h"
#include "toolkit/wheel/prize_wheel.h"

namespace vandrel {
namespace {

/// A prize whose animation the app does not live to finish is paid at the next start, and only then.
class PrizesAfterAKillPlay : public MenuPlayTest {
protected:
    static int Spins() { return GameManager::Instance()->SpinCurrency(); }

    // Sets the three currencies outright, so the expected sums don't depend on what a new game
    // starts with.
    static void SetWallet(int coins, int gems, int spins) {
        GameManager& game = *GameManager::Instance();
        game.SetCoinsCurrency(coins);
        game.SetGemsCurrency(gems);
        game.SetSpinCurrency(spins);
    }

    /// Past the first-time guide.
    void GoHome() {
        Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
        MenuPlayTest::GoHome();
    }
};

TEST_F(PrizesAfterAKillPlay, ASpinCutShortIsPaidAtTheNextStart) {
    EarlierRun(
        [&] {
            GoHome();
            SetWallet(1000, 10, 1);
            Go("WHEEL");
            // A single piece with a chance of 100 makes the outcome certain: 7 gems.
            Find<PrizeWheel>()->pieces = {{.Index = 0, .Label = "Gems", .Amount = 7, .Chance = 100}};
            Go("Spin", 1);
            // The kill has to fall after the spin was spent and before the wheel stops. These two
            // lines make sure that it does.
            ASSERT_TRUE(Find<PrizeWheel>()->IsSpinning());
            ASSERT_EQ(Spins(), 0);
        },
        Ending::Killed);
    // The test doesn't go on to the home page: starting the app is enough to pay the prize.
    Start();
    Seconds(0.6);
    EXPECT_EQ(Wallet::Gems(), 10 + 7);
    EXPECT_EQ(Wallet::Coins(), 1000);
    EXPECT_EQ(Spins(), 0);
}

TEST_F(PrizesAfterAKillPlay, AGiftCutShortPaysItsSpinAtTheNextStartAndTheTimerStaysSpent) {
    EarlierRun(
        [&] {
            GoHome();
            SetWallet(1000, 10, 2);
            Go("GIFT", 1);
            // The gift is taken but not yet added; the spin is still owed when the kill comes.
            ASSERT_EQ(Spins(), 2);
        },
        Ending::Killed);
    GoHome();
    EXPECT_EQ(Spins(), 3);
    EXPECT_FALSE(Shows("FULL!")) << "the gift was taken";
}

TEST_F(PrizesAfterAKillPlay, AChestCutShortPaysWhatWasNotClaimedAtTheNextStartOnce) {
    const Chest wooden = ShopChests().front();
    ASSERT_EQ(wooden.name, "Wooden");
    constexpr int coins = 1000, spins = 2;
    EarlierRun(
        [&] {
            GoHome();
            // Exactly the price in gems, so the purchase leaves 0 and gems seen later come from
            // the chest.
            SetWallet(coins, wooden.priceToPurchaseChest, spins);
            Go("SHOP");
            Go("Wooden Chest Button");
            Go("Open");
            // The first claim pays the coins of rewards[0]. The gems of rewards[1] are still
            // unclaimed when the app is killed.
            Go("CLAIM", 0.3);
            ASSERT_EQ(Wallet::Coins(), coins + wooden.rewards[0].rewardCredits);
            ASSERT_EQ(Wallet::Gems(), 0);
        },
        Ending::Killed);
    GoHome();
    EXPECT_EQ(Wallet::Coins(), coins + wooden.rewards[0].rewardCredits) << "the claimed coins are not paid again";
    EXPECT_EQ(Wallet::Gems(), wooden.rewards[1].rewardCredits);
    EXPECT_EQ(Spins(), spins);
    EXPECT_EQ(ChestUI::Unpaid(), 0);
    // Nor does the chest page pay it again.
    Go("SHOP");
    // Opens the reward page directly, although nothing is owed. The two claims after it would show
    // a second payment.
    Find<ChestUI>(Inactive::Include)->OpenRewardUI();
    Seconds(0.6);
    Go("CLAIM", ChestUI::kCountSeconds + 0.2);
    Go("CLAIM", ChestUI::kCountSeconds + 0.2);
    EXPECT_EQ(Wallet::Gems(), wooden.rewards[1].rewardCredits);
}

/// A claim of the progress pages and what it pays, with the wallet and the preferences and nothing else loaded.
struct Claim {
    const char* name;
    // Brings about the condition for the claim, before the kills are counted.
    Action arrange;
    std::function<bool()> claim;
    // Asks whether the claim's mark is stored, which decides what the wallet should hold.
    std::function<bool()> claimed;
    // passXpBefore is the pass XP that arrange leaves behind; passXpPaid is what the claim adds to
    // it.
    int coins, gems, passXpBefore, passXpPaid;
};

std::vector<Claim> Claims() {
    // The lambdas below keep this reference, so the achievement must outlive the returned list.
    const OpenWorldProgress::Achievement& explorer = OpenWorldProgress::All().front();
    const DragonPass::Reward tier = DragonPass::RewardFor(1, DragonPass::Season());
    const DragonPass::Reward premium = DragonPass::PremiumRewardFor(1, DragonPass::Season());
    return {
        {"an achievement",
         [] {
             for (const auto region : WorldFlags::kRegions) {
                 Preferences::StoreFlag(WorldFlags::RegionDiscovered(region));
             }
         },
         [&explorer] { return OpenWorldProgress::Claim(explorer); },
         [&explorer] { return OpenWorldProgress::Claimed(explorer); }, 0, explorer.gems, 0, 225},
        {"a pass tier, both of its rewards", [] { Preferences::StoreInt(DragonPass::kXpKey, DragonPass::kXpPerTier); },
         [] { return DragonPass::Claim(1); }, [] { return DragonPass::Claimed(1); }, tier.coins + premium.coins,
         tier.gems + premium.gems, DragonPass::kXpPerTier, 0},
    };
}

struct Services : Playtest {
    // The same data folder and start time in each process, so a second instance finds what the
    // first one wrote.
    Services() : Playtest({.firstScene = "Services"}, {Files::DataFolder(), TestStartTime()}) {
        Scenes::Register("Services", {.build = AddServices});
        Start();
    }
};

TEST(PrizesAfterAKillAtAnyStep, AClaimIsStoredWithWhatItPaysOrNotAtAll) {
    // Plain memory is separate after a fork; this flag is shared, so the parent sees when a child
    // got through.
    const SharedWithChildren<bool> finished;
    for (const Claim& claim : Claims()) {
        *finished = false;
        // Each round lets one more file step happen, until the claim completes with no kill. A
        // failure has to end the loop too, as a claim that never succeeds would keep it going for
        // ever.
        for (int kill = 0; !*finished && !testing::Test::HasFailure(); ++kill) {
            SCOPED_TRACE(testing::Message() << claim.name << ", killed at file step " << kill);
            // Each round begins with an empty folder, so nothing stored in an earlier round can
            // pass for a result of this one.
            for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder())) remove(file.path());
            InChildProcess([&] {
                const Services game;
                claim.arrange();
                // Installed after arrange, so only the claim's own steps are counted. With kill =
                // 2, steps 0 and 1 go ahead and the process ends on the third call.
                Files::SetStepObserver([kill, step = 0](std::string_view, std::string_view) mutable {
                    // _exit runs no destructors or exit handlers, so nothing is saved on the way
                    // out, much as in a real kill. The success status keeps the parent from taking
                    // it for a failed check.
                    if (step++ == kill) _exit(EXIT_SUCCESS);
                });
                EXPECT_TRUE(claim.claim());
                *finished = true;
            });
            InChildProcess([&] {
                const Services game;
                // Both outcomes are allowed, but mark and pay must agree: an unclaimed prize
                // leaves the 100 coins and 10 gems of a new game.
                const bool claimed = claim.claimed();
                EXPECT_EQ(Wallet::Coins(), 100 + (claimed ? claim.coins : 0));
                EXPECT_EQ(Wallet::Gems(), 10 + (claimed ? claim.gems : 0));
                // The bool counts as 0 or 1, so the XP is added only when the claim is marked.
                EXPECT_EQ(Preferences::GetInt(DragonPass::kXpKey), claim.passXpBefore + claimed * claim.passXpPaid);
            });
        }
    }
}

/// A prize of the main menu: how it is set up before the start, taken on the home page, and told from its mark.
struct MenuPrize {
    const char* name;
    Action arrange;
    std::function<void(Playtest&)> take;
    std::function<bool()> taken;
    // Net changes: the wheel costs the spin it uses, hence -1, while the daily gift adds one.
    int gems, spins;
};

const MenuPrize kMenuPrizes[]{
    {"Wheel", [] {},
     [](Playtest& game) {
         game.Tap("WHEEL");
         game.Seconds(0.6);
         Find<PrizeWheel>()->pieces = {{.Index = 0, .Label = "Gems", .Amount = 7, .Chance = 100}};
         game.Tap("Spin");
         // Long enough for the wheel to stop and pay, so that the steps of the payment are among
         // those at which the app is killed.
         game.Seconds(8);
     },
     [] { return GameManager::Instance()->SpinCurrency() == 0; }, 7, -1},
    {"DailyGift", [] {},
     [](Playtest& game) {
         game.Tap("GIFT");
         game.Seconds(8);
     },
     [] { return Preferences::Has(Quillon::DailyRewardController::kNextTimeKey); }, 0, 1},
    {"SeventhDaysLoginGift",
     [] {
         // Six days in a row, the last of them yesterday, make this start the seventh day.
         Preferences::SetInt(LoginGifts::StreakKey, 6);
         Preferences::SetString(LoginGifts::LastKey, TestStartTime().AddDays(-1).DayKey());
         Preferences::SetInt(LoginGifts::MoonlitKey, 1);
     },
     [](Playtest& game) { game.Seconds(3); }, [] { return Preferences::GetInt(LoginGifts::PendingKey) == 0; }, 40, 0},
};

class MenuPrizeCutShort : public testing::TestWithParam<MenuPrize> {
protected:
    static void StartAtHome(Playtest& game) {
        // Written before the start, so that the guide doesn't stand in the way of the taps.
        Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
        game.Start();
        game.Seconds(0.6);
        game.Tap("START");
        game.Seconds(0.6);
    }
};

// At the next start the prize is paid whole, with its mark, or neither is there.
TEST_P(MenuPrizeCutShort, AtAnyStepOfItsWritingIsPaidOnceWithItsMarkOrNotAtAll) {
    const MenuPrize& prize = GetParam();
    const SharedWithChildren<bool> finished;
    for (int kill = 0; !*finished && !testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at file step " << kill);
        for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder())) remove(file.path());
        InChildProcess([&] {
            Playtest game(Vandrel(), {Files::DataFolder(), TestStartTime()});
            // Runs before the game starts, because a login gift depends on the streak found then.
            prize.arrange();
            StartAtHome(game);
            // The start is over by now, so counting begins with the taking of the prize.
            Files::SetStepObserver([kill, step = 0](std::string_view, std::string_view) mutable {
                if (step++ == kill) _exit(EXIT_SUCCESS);
            });
            prize.take(game);
            *finished = true;
        });
        InChildProcess([&] {
            Playtest game(Vandrel(), {Files::DataFolder(), TestStartTime()});
            // The second child arranges nothing. Whatever is still owed has to be paid from the
            // files during this start.
            StartAtHome(game);
            const bool taken = prize.taken();
            // For the wheel, a taken prize means 17 gems and 0 spins, and one not taken means 10
            // gems and 1 spin. A mix of the two fails.
            EXPECT_EQ(Wallet::Gems(), 10 + (taken ? prize.gems : 0));
            EXPECT_EQ(GameManager::Instance()->SpinCurrency(), 1 + (taken ? prize.spins : 0));
        });
    }
}

// The names become part of the test names, where GoogleTest allows no spaces, hence the joined
// words in the table.
INSTANTIATE_TEST_SUITE_P(Every, MenuPrizeCutShort, testing::ValuesIn(kMenuPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vandrel
