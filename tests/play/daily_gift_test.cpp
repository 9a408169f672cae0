/*
 * Follows the daily gift from the menu button through its opening to the payout and the countdown
 * to the next one. Tests tap through the pages and compare the spin balance held by GameManager
 * before and after, while the stored time of the next gift decides what the button says.
 */
#include "game/core/game_manager.h"
#include "game/menu/app_services.h"
#include "game/menu/daily_reward_controller.h"
#include "game/menu/tower_defense_main_menu.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

using Quillon::DailyRewardController;

class DailyGiftPlay : public MenuPlayTest {
protected:
    static int Spins() { return GameManager::Instance()->SpinCurrency(); }
};

TEST_F(DailyGiftPlay, TheFirstGiftWaitsForNobodyAndPaysTheOneSpinThatItShows) {
    GoHome();
    EXPECT_TRUE(Shows("FULL!"));
    const int spins = Spins();
    Tap("GIFT");
    Seconds(1);
    EXPECT_EQ(Page(), "Daily Gift");
    // The balance is read at several stages to pin the payout down: unchanged during the shaking
    // and while "+1" shows, and one higher three seconds later.
    EXPECT_EQ(Spins(), spins) << "while the box shakes";
    EXPECT_FALSE(CanTap("Collect")) << "it would do nothing until the gift is counted";
    EXPECT_TRUE(Shows("Opening your gift...")) << "the box alone does not say to wait";
    Until([] { return FindObject("Reward") != nullptr; }, 2, "the gift's reward");
    EXPECT_FALSE(Shows("Opening your gift..."));
    EXPECT_EQ(FindObject("Reward")->GetBelow<TextLabel>()->text, "+1") << "what it pays shows before it is paid";
    EXPECT_EQ(Spins(), spins);
    Seconds(3);
    EXPECT_EQ(Spins(), spins + 1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+1", "Congratulations! +1 spin"}));
    Seconds(3);
    Tap("Collect");
    Seconds(0.6);
    EXPECT_EQ(Page(), "Main");
    // The last digit is left off, so any remaining time from 05:59:50 to 05:59:59 matches.
    EXPECT_TRUE(Shows("REWARD IN 05:59:5"));
    Tap("GIFT");
    Seconds(5);
    EXPECT_EQ(Spins(), spins + 1) << "one gift in six hours";
}

TEST_F(DailyGiftPlay, AGiftLeftHalfWayStillPaysItsSpinOnce) {
    GoHome();
    const int spins = Spins();
    Tap("GIFT");
    Seconds(1);
    // Leaving while the box still shakes pays at once. The six seconds below outlast the opening,
    // so a second payment by the abandoned sequence would be noticed.
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(Page(), "Main");
    EXPECT_EQ(Spins(), spins + 1);
    Seconds(6);
    EXPECT_EQ(Spins(), spins + 1);
}

TEST_F(DailyGiftPlay, TheButtonCountsDownToTheNextGift) {
    // 3723.5 seconds are 1 hour, 2 minutes and 3.5 seconds. It must be stored before the menu
    // opens, and moving the clock by 3724 then passes it.
    Quillon::Utilities::StoreTime(DailyRewardController::kNextTimeKey, Clock::Now().AddSeconds(3723.5));
    GoHome();
    EXPECT_TRUE(Shows("REWARD IN 01:02:0"));
    EXPECT_FALSE(Shows("FULL!"));
    Clock::Set(Clock::Now().AddSeconds(3724));
    Seconds(0.1);
    EXPECT_TRUE(Shows("FULL!"));
}

}  // namespace
}  // namespace vandrel
