/*
 * Drives the shop page by tapping its buttons and reads the results from the wallet, the game
 * manager and the texts on screen. A chest is paid for in gems when it is opened, then its coins
 * and its gems are claimed by a tap each, and one more tap returns to the shop. What is left
 * unclaimed is paid on leaving the page. The tests rest on fixed prices and contents: the Wooden
 * Chest costs 20 gems and holds 600 coins and 5 gems.
 */
#include "content/catalogues/chests.h"
#include "engine/device/preferences.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/menu/chest_ui.h"
#include "game/menu/object_selector.h"
#include "game/menu/tower_defense_main_menu.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

class ShopPlay : public MenuPlayTest {
protected:
    static GameManager& Game() { return *GameManager::Instance(); }

    void OpenShop(int gems) {
        GoHome();
        // Pays the difference, which is negative when the player holds more, so the balance comes
        // out exact: with 50 gems and a call for 20 it pays -30.
        Wallet::Pay(0, gems - Wallet::Gems());
        Go("SHOP");
    }

    void Buy(const std::string& chest) {
        Go(chest + " Chest Button");
        Go("Open");
    }

    /// Each claim counts its amount up before the next can be tapped.
    void Claim() { Go("CLAIM", ChestUI::kCountSeconds + 0.2); }
};

TEST_F(ShopPlay, FiveChestsOfCoinsThenGems) {
    Start();
    const std::vector<Chest> chests = ShopChests();
    ASSERT_EQ(chests.size(), 5);
    for (const Chest& chest : chests) {
        SCOPED_TRACE(chest.name);
        ASSERT_EQ(chest.rewards.size(), 2);
        EXPECT_EQ(chest.rewards[0].rewardNameString, "Gold");
        EXPECT_EQ(chest.rewards[1].rewardNameString, "Gems");
        EXPECT_TRUE(chest.closedChestImage && chest.openedChestImage);
    }
    EXPECT_EQ(chests[1].DisplayName(), "Silver Chest");
}

TEST_F(ShopPlay, InSpanishEachChestIsNamedWholeAndItsButtonKeepsItsEnglishName) {
    Preferences::SetString("Lang", "es");
    OpenShop(20);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Cofre de madera", "Cofre de plata", "Cofre dorado"}));
    EXPECT_TRUE(Shows("600 monedas  ·  5 gemas")) << "what a chest holds, in the words of the wallet";
    Buy("Wooden");
    EXPECT_EQ(Page(), "Chest");
}

TEST_F(ShopPlay, ABoughtChestPaysEachRewardOnceAndTheBackKeyThenLeadsHome) {
    OpenShop(20);
    EXPECT_TRUE(Shows("600 coins  ·  5 gems"));
    const int coins = Wallet::Coins();
    Buy("Wooden");
    EXPECT_EQ(Page(), "Chest");
    EXPECT_EQ(Wallet::Gems(), 0);
    Claim();
    EXPECT_EQ(Wallet::Coins(), coins + 600);
    EXPECT_TRUE(Shows("600"));
    Claim();
    EXPECT_EQ(Wallet::Gems(), 5);
    // Both rewards are in by now, so this tap only leads back to the shop.
    Claim();
    EXPECT_EQ(Page(), "Shop");
    EXPECT_THAT(TakeEventIds(), testing::Contains("economy:spend:chest_wooden:gems"));

    // The chest page shown again, without a purchase, pays nothing.
    Find<ChestUI>(Inactive::Include)->OpenRewardUI();
    Seconds(0.6);
    Claim();
    Claim();
    EXPECT_EQ(Wallet::Coins(), coins + 600);
    EXPECT_EQ(Wallet::Gems(), 5);
    Press(Key::Escape);
    Seconds(0.6);
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(Page(), "Main");
}

TEST_F(ShopPlay, AChestLeftHalfWayIsPaidOnLeavingAndTheNextOneStartsAfresh) {
    OpenShop(100);
    const int coins = Wallet::Coins();
    Buy("Wooden");
    Claim();
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(Page(), "Shop");
    // The chest took 20 of the 100 gems, and leaving the page paid the 5 that were not claimed.
    EXPECT_EQ(Wallet::Gems(), 80 + 5);
    // Costs 50 of the 85 gems, which leaves the 35 expected at the end.
    Buy("Silver");
    Claim();
    EXPECT_EQ(Wallet::Coins(), coins + 600 + 1800);
    // Shorter than the count, so Escape comes while the 12 gems are still being counted up.
    Go("CLAIM", 0.3);
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(Wallet::Gems(), 35 + 12) << "the gems being counted are paid once";
}

TEST_F(ShopPlay, EachClaimBurstsSparksFromTheChestUntilItsCountEnds) {
    OpenShop(20);
    Buy("Wooden");
    ASSERT_TRUE(Find<ChestUI>(Inactive::Include)->OpenChestParticles);
    Object& burst = Find<ChestUI>(Inactive::Include)->OpenChestParticles->Owner();
    EXPECT_FALSE(burst.IsActiveInTree());
    // One pass for the coins and one for the gems; the second shows that the burst can start
    // again.
    for (int claim = 0; claim < 2; ++claim) {
        Go("CLAIM", 0.2);
        EXPECT_TRUE(burst.IsActiveInTree());
        EXPECT_FALSE(burst.Get<ParticleSystem>()->Particles().empty());
        Seconds(ChestUI::kCountSeconds);
        EXPECT_FALSE(burst.IsActiveInTree());
    }
}

TEST_F(ShopPlay, TooFewGemsChangeNothingAndEitherAnswerLeavesOneStepBackHome) {
    // One gem short of the price, the closest case that must be refused.
    OpenShop(19);
    for (const char* answer : {"Back", "Shop"}) {
        SCOPED_TRACE(answer);
        Buy("Wooden");
        EXPECT_TRUE(Shows("Not enough gems for the Wooden Chest."));
        Go(answer);
        EXPECT_EQ(Wallet::Gems(), 19);
        EXPECT_EQ(Page(), "Shop");
    }
    // A single step has to be enough after two refusals, so neither answer may leave a page behind
    // on the way home.
    Back();
    EXPECT_EQ(Page(), "Main");
}

TEST_F(ShopPlay, EachVideoButtonPaysItsPrizeOnceAVideoIsReady) {
    // Set before the shop opens, so that the button is first seen with no video to offer and has
    // to be disabled.
    Videos().outcome = ScriptedVideo::Outcome::None;
    OpenShop(0);
    const auto armed = [](const char* name) { return FindObject(name)->Get<Button>()->interactable; };
    EXPECT_FALSE(armed("Video Spin"));
    Videos().outcome = ScriptedVideo::Outcome::Reward;
    Seconds(2);
    const int coins = Wallet::Coins(), spins = Game().SpinCurrency(), tickets = Game().RewardAdCurrency();
    for (const char* button : {"Video Coins", "Video Spin", "Video Ticket"}) {
        // A button may not be ready right after the video before it, so each is waited for before
        // it is tapped.
        Until([&] { return armed(button); }, 10, button);
        Go(button, 8);
    }
    EXPECT_EQ(Wallet::Coins(), coins + 150);
    EXPECT_EQ(Game().SpinCurrency(), spins + 1);
    EXPECT_EQ(Game().RewardAdCurrency(), tickets + 1);
}

TEST_F(ShopPlay, TheChestsAndVideosStandInTheMiddleOfTheRoomBelowTheTitleOnEveryScreen) {
    OpenShop(0);
    const Object& shop = *FindObject("Shop");
    for (const Int2& size : {Int2{1280, 720}, {1024, 768}, {1600, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        Seconds(0.1);
        // Screen y grows upwards: the lower edge of the title row is the limit for the chests, and
        // 0 is the bottom of the screen. The two gaps compared below may differ by 5% of the
        // height, which is 36 pixels at 720.
        const float title = RectOf(*shop.FindChild("Back")).ScreenBox().min.y;
        const Box2 chests = RectOf(*shop.FindChild("Content/Chests")).ScreenBox();
        const Box2 videos = RectOf(*shop.FindChild("Content/Videos")).ScreenBox();
        EXPECT_GT(videos.min.y, 0);
        EXPECT_LT(chests.max.y, title);
        // No empty band under the videos that the space above the chests does not match.
        EXPECT_NEAR(videos.min.y, title - chests.max.y, 0.05f * static_cast<float>(size.y));
    }
}

TEST_F(ShopPlay, EveryShortageWindowLeadsToTheShop) {
    Start();
    Seconds(0.6);
    Go("START");
    Go("UPGRADE");
    for (const int dragon : {1, 3, 5}) {
        SCOPED_TRACE(dragon);
        ObjectSelector& picker = *Find<ObjectSelector>();
        while (picker.CurrentIndex() != dragon) Go("Next Dragon");
        Go("Unlock Button");
        EXPECT_TRUE(Shows("You do not have enough"));
        EXPECT_FALSE(picker.IsUnlocked(dragon));
        Go("Shop");
        EXPECT_EQ(Page(), "Shop");
        // The next pass goes on tapping through the dragons, so Escape has to lead from the shop
        // back to the picker and not home.
        Press(Key::Escape);
        Seconds(0.6);
    }
}

}  // namespace
}  // namespace vandrel
