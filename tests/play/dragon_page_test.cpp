/*
 * Drives the dragon page of the main menu by its buttons and checks what it shows, what it charges
 * and what it stores. The "Dragons" preference ties the tests together: the page opens on that
 * index, CHOOSE writes it, and the flying scene shows the dragon it names. The base fixture flies
 * a game and notes which dragon appeared, and the derived one adds the wait for a trial earned by
 * a video. A trial borrows the same preference, so its tests check that the earlier choice comes
 * back afterwards.
 */
#include <set>

#include "content/catalogues/dragon_offers.h"
#include "content/catalogues/dragon_roster.h"
#include "engine/device/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/object_enabler.h"
#include "game/core/wallet.h"
#include "game/menu/dragon_trial.h"
#include "game/menu/object_selector.h"
#include "game/menu/tower_defense_main_menu.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

class DragonPagePlay : public MenuPlayTest {
protected:
    // The selector is found even while its page is hidden, but the menu scene must be loaded, as
    // the result is dereferenced unchecked.
    static ObjectSelector& Picker() { return *Find<ObjectSelector>(Inactive::Include); }

    void OpenPage() {
        GoHome();
        Go("UPGRADE");
    }

    /// The dragon that the flying scene shows.
    int Flown() {
        // The enabler is told from others by its preference key. Without one the result is -1,
        // which matches no roster index.
        for (const ObjectEnabler* enabler : FindAll<ObjectEnabler>(Inactive::Include)) {
            if (enabler->PreferenceKeyOfTheObject == "Dragons") return enabler->SelectedIndex();
        }
        return -1;
    }

    // Starts from the main menu and ends there again, past START. The dragon is read before
    // leaving, because the open world's objects are gone once the menu has loaded.
    void FlyAndComeBack() {
        Go("PLAY");
        Tap("FREE ROAM");
        UntilScene("OpenWorld", 5);
        Seconds(1);
        flown = Flown();
        Go("Button_Pause");
        Go("Main menu");
        Go("Confirm");
        UntilScene("MainMenu", 5);
        Go("START");
    }

    // Stays -1 until FlyAndComeBack has run, so a check made without a flight can't pass by
    // chance.
    int flown = -1;
};

TEST_F(DragonPagePlay, UnlockUpgradeChooseAndFlyAnotherDragon) {
    OpenPage();
    EXPECT_EQ(Page(), "Dragons");
    EXPECT_TRUE(Shows("Ashka  Lv 1"));
    Wallet::Pay(5000);
    Go("Next Dragon");
    ASSERT_TRUE(Shows("1500"));
    Go("1500");
    // The wallet began with 100 coins, so 100 + 5000 - 1500 leaves 3600, from which the first
    // upgrade below takes another 600.
    EXPECT_EQ(Wallet::Coins(), 5100 - 1500);
    const ObjectUpgrades& bramble = Roster()[1].upgrades;
    Go("Upgrade Button");
    Go("Upgrade");
    EXPECT_EQ(bramble.UpgradeLevel(), 1);
    EXPECT_EQ(Wallet::Coins(), 3600 - 600);
    // The button now names the price of the next level: 600 bought the first, and the second costs
    // 1000.
    EXPECT_TRUE(Shows("Upgrade  1000"));
    // A superset is enough, since moving through the menu may record further events.
    EXPECT_THAT(TakeEventIds(),
                testing::IsSupersetOf({"economy:spend:dragon_unlock:coins", "economy:spend:dragon_upgrade:coins"}));
    Go("CHOOSE");
    EXPECT_EQ(Page(), "Main");
    // Neither the unlock nor the choice waits for a save on quitting.
    Preferences::Reload();
    // Despite the key's name, 1 means that the dragon at index 1 has been unlocked.
    EXPECT_EQ(Preferences::GetInt("LockedDragons1"), 1);
    EXPECT_EQ(Preferences::GetInt("Dragons"), 1);
    FlyAndComeBack();
    EXPECT_EQ(flown, 1);
}

TEST_F(DragonPagePlay, OpensOnTheChosenDragonAndBrowsingLeavesHerAttacksAlone) {
    // Index 15 is the last of 16 entries. 99 and -3 lie beyond either end and both fall back to
    // entry 0; clamping would have turned 99 into 15 and shown Solaris.
    for (const auto& [stored, shown] : {std::pair{15, "Solaris"}, {99, "Ashka"}, {-3, "Ashka"}}) {
        Preferences::SetInt("Dragons", stored);
        OpenPage();
        EXPECT_EQ(Picker().CurrentIndex(), stored == 15 ? 15 : 0);
        EXPECT_TRUE(Shows(std::string(shown) + "  Lv 1")) << stored;
    }
    // Missions hold her to the attacks of her rarity; the story and free roam give her all three.
    EXPECT_TRUE(Shows("In missions"));
    // The loop ended on -3, so the page stands on Ashka. Choosing her sets the Royality of 0 that
    // browsing must not touch.
    EXPECT_TRUE(Shows("Attacks in missions: bite"));
    Go("CHOOSE");
    Go("UPGRADE");
    // Browsing wraps round: from entry 0 this leads to 15, and two more steps back lead to 13, a
    // Rare. Two steps forward then return to 15 for the final choice.
    Go("Previous Dragon");
    EXPECT_TRUE(Shows("Legendary"));
    EXPECT_TRUE(Shows("Attacks in missions: bite, fireballs, fire breath"));
    EXPECT_EQ(Preferences::GetInt("Royality"), 0) << "Ashka, a Common, is still the chosen one";
    Go("Previous Dragon");
    Go("Previous Dragon");
    EXPECT_TRUE(Shows("Rare"));
    EXPECT_EQ(Preferences::GetInt("Royality"), 0);
    Go("Next Dragon");
    Go("Next Dragon");
    Go("CHOOSE");
    // Only now, with CHOOSE, do the rarity and the number of attacks follow the dragon on show.
    EXPECT_EQ(Preferences::GetInt("Royality"), 2);
    EXPECT_EQ(Preferences::GetInt("weaponsUnlocked"), 3);
}

TEST_F(DragonPagePlay, AFullyUpgradedDragonShowsFullWithoutACoinAndThePageCountsTheRoster) {
    Preferences::SetInt("Upgrade_Solaris_Level", 5);
    Preferences::SetInt("Dragons", 15);
    OpenPage();
    // Asked afresh at each call, and through the whole tree, so a hidden parent counts as a hidden
    // coin.
    const auto coinShown = [] { return Picker().upgradeCurrencyImage->Owner().IsActiveInTree(); };
    EXPECT_TRUE(Shows("16 / 16"));
    EXPECT_TRUE(Shows("FULL"));
    EXPECT_FALSE(coinShown());
    // Wraps from 16 to 1, which also shows that the coin hidden for a full dragon returns for one
    // that can still be upgraded.
    Go("Next Dragon");
    EXPECT_TRUE(Shows("1 / 16"));
    EXPECT_TRUE(Shows("Upgrade  500"));
    EXPECT_TRUE(coinShown());
}

TEST_F(DragonPagePlay, TheRosterHasEveryRarityAndFreeDragonsOfTheBetterOnes) {
    // Offers and roster are separate lists joined by index, so a dragon added to one must be added
    // to the other at the same place.
    ASSERT_EQ(DragonOffers().size(), Roster().size());
    std::set<std::string_view> freeRarities, rarities;
    for (const DragonOffer& offer : DragonOffers()) {
        rarities.insert(offer.rarity);
        if (offer.price == 0) freeRarities.insert(offer.rarity);
        // This price is counted in ad tickets, and one above the cap could never be saved up for.
        if (offer.currency == UnlockByCurrency::unlockByRewardAds) {
            EXPECT_LE(offer.price, GameManager::kMaxAdTickets);
        }
        EXPECT_FALSE(offer.info.empty());
    }
    // The catalogue's key is "Legendry", while the page's label reads "Legendary". Comparing whole
    // sets also fails when a rarity appears that isn't listed here.
    EXPECT_EQ(rarities, (std::set<std::string_view>{"Common", "Rare", "Legendry"}));
    EXPECT_TRUE(freeRarities.contains("Rare") && freeRarities.contains("Legendry"));
    for (const int free : ObjectSelector::kFreeEntries) EXPECT_EQ(DragonOffers()[free].price, 0) << free;
}

class DragonTrialPlay : public DragonPagePlay {
protected:
    // Waits up to 10 seconds for the video's reward, then half a second more for the page to catch
    // up with it.
    void Watch() {
        Until([] { return DragonTrial::Active(); }, 10, "the trial");
        Seconds(0.5);
    }
};

TEST_F(DragonTrialPlay, ATriedDragonFliesOneGameAndThenTheChoiceReturns) {
    OpenPage();
    Go("Next Dragon");
    Go("Try it: 1 game (ad)");
    Watch();
    EXPECT_EQ(Preferences::GetInt("Dragons"), 1);
    // While the trial lasts, the dragon can be chosen like an owned one, and her price can't be
    // tapped.
    EXPECT_TRUE(CanTap("CHOOSE"));
    EXPECT_FALSE(CanTap("1500"));
    Go("Back");
    FlyAndComeBack();
    EXPECT_EQ(flown, 1);
    EXPECT_FALSE(DragonTrial::Active());
    EXPECT_EQ(Preferences::GetInt("Dragons"), 0);
    EXPECT_TRUE(TakeEventIds().size() > 0);
}

TEST_F(DragonTrialPlay, TheVideoRewardsTheDragonAskedForEvenAfterBrowsingOn) {
    OpenPage();
    Go("Next Dragon");
    // Try is called directly so that the picker moves on before the reward arrives. The trial must
    // keep the index it was asked for, 1, and not take the one on show, 2.
    Find<DragonTrial>()->Try();
    Picker().ShowNextObject();
    Watch();
    EXPECT_EQ(DragonTrial::Index(), 1);
    EXPECT_EQ(Preferences::GetInt("Dragons"), 1);
    Go("Back");
    FlyAndComeBack();
    EXPECT_EQ(Preferences::GetInt("Dragons"), 0) << "no locked dragon is kept for good";
}

TEST_F(DragonTrialPlay, AnAppKilledInPlayEndsTheTrialAtTheNextStart) {
    // The run ends in flight, with no return to the menu to close the trial. The next start has to
    // end it and restore index 0 from what was stored.
    EarlierRun(
        [this] {
            OpenPage();
            Go("Next Dragon");
            Go("Try it: 1 game (ad)");
            Watch();
            Go("Back");
            Go("PLAY");
            Tap("FREE ROAM");
            UntilScene("OpenWorld", 5);
            Seconds(1);
        },
        Ending::Killed);
    Start();
    Seconds(0.5);
    EXPECT_FALSE(DragonTrial::Active());
    EXPECT_EQ(Preferences::GetInt("Dragons"), 0);
}

TEST_F(DragonTrialPlay, NeverForATicketDragonOrWithoutAVideo) {
    OpenPage();
    // Three steps reach entry 3, whose price of 20 is in tickets. The video is still on offer
    // here, so it's the kind of price that rules out a trial.
    for (int k = 0; k < 3; ++k) Go("Next Dragon");
    EXPECT_TRUE(Shows("20"));
    EXPECT_FALSE(CanTap("Try it: 1 game (ad)"));
    Videos().outcome = ScriptedVideo::Outcome::None;
    Go("Previous Dragon");
    Seconds(1);
    EXPECT_FALSE(CanTap("Try it: 1 game (ad)"));
}

}  // namespace
}  // namespace vandrel
