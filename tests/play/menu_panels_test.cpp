/*
 * Opens the panels of the home page and checks their figures, badges, row order and rewards
 * against saved progress. A test writes preferences, wallet or clock, opens a panel by its button
 * and compares what it shows and what it pays. The clock can be set and is shared by the pass, the
 * events and the daily missions, so moving it starts a new season or event in the middle of a
 * test. When progress changes under an open panel, the tests often tap its tab again to have it
 * drawn anew.
 */
#include "engine/gui/controls.h"
#include "engine/math/format.h"
#include "game/core/wallet.h"
#include "game/menu/panels/leaderboards.h"
#include "game/menu/panels/missions_badge.h"
#include "game/progress/ability_tree.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/journal_data.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/story_progress.h"
#include "game/progress/world_flags.h"
#include "game/world/explore/open_world_bounties.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

using testing::IsEmpty;

class MenuPanelsPlay : public MenuPlayTest {
protected:
    /// A panel counts its figures up for a second.
    void Go(std::string_view control) { MenuPlayTest::Go(control, 1); }

    /// Past whatever greets the player.
    void GoHome() {
        Start();
        Seconds(0.6);
        Go("START");
        // PLAY cannot be tapped while a popup covers it, so Back is pressed until it can, at most
        // four times.
        for (int popups = 0; popups < 4 && !CanTap("PLAY"); ++popups) Back();
    }

    // Looks below "Track", so the pass must be open and the path must exist: the result is used
    // without a null check.
    static Object& Part(std::string_view path) { return *FindObject("Track")->FindChild(path); }

    void TapCard(int tier, std::string_view row) {
        // Taps a point on the screen, found from the card's place: tier 4 and "Free" give "Tier
        // 4/Free". The card therefore has to be in view.
        TapAt(RectOf(Part(Format("Tier {0}/{1}", tier, row))).ScreenBox().Center());
    }

    /// Empty while it is hidden.
    static std::string Badge(std::string_view entry) {
        const MissionsBadge& counter = *FindObject(entry)->Get<MissionsBadge>();
        return counter.badge->IsActive() ? counter.count->text : "";
    }

    static std::vector<std::string> MissionTitles() {
        std::vector<std::string> titles;
        // Goes through the rows in their order in the list, on which the checks of the first and
        // last title rest.
        for (const Object* row : FindObject("Panel_Mission")->GetBelow<ScrollView>()->content->Owner().Children()) {
            const std::string text = row->FindChild("Text (Vellum)")->Get<TextLabel>()->text;
            // The title is the first line. With no line break, find gives npos and substr returns
            // the whole text.
            if (row->IsActive()) titles.push_back(text.substr(0, text.find('\n')));
        }
        return titles;
    }
};

TEST_F(MenuPanelsPlay, ThePassPaysEachTierOnceAndAnswersEveryTap) {
    // With 300 XP to a tier this makes 1050, which is tier 3 and half of the next one. Three tiers
    // are then due, as the badge says.
    Preferences::SetInt(DragonPass::kXpKey, 3 * DragonPass::kXpPerTier + 150);
    GoHome();
    EXPECT_EQ(Badge("PASS Button"), "3");
    Go("PASS");
    EXPECT_TRUE(Shows("TIER 3 / 50") && Shows("150 / 300 XP") && Shows("Ends in 21d 11h"));
    // At three and a half tiers the fill is 2.5 steps of 178 long, 445 in all, which fits a line
    // that begins at tier 1.
    EXPECT_FLOAT_EQ(RectOf(Part("Line/Fill")).size.x, 2.5f * 178);

    // Noted before the tap on the locked tier 4, so a payment made there would upset the sum
    // checked below.
    const int coins = Wallet::Coins();
    TapCard(4, "Free");
    EXPECT_TRUE(Shows("Reach tier 4 to claim this reward."));
    TapCard(1, "Premium");
    // One tap on the premium card pays the free reward of that tier as well, so the tap on the
    // free card that follows must add nothing.
    const int pay = DragonPass::RewardFor(1).coins + DragonPass::PremiumRewardFor(1).coins;
    EXPECT_TRUE(Shows(Format("+{0:N0} gold", pay)));
    TapCard(1, "Free");
    EXPECT_EQ(Wallet::Coins(), coins + pay);
    Seconds(3.8);
    EXPECT_TRUE(Shows("Already claimed."));
    Until("Ends in", 1.3);

    // Tier 1 is taken, which leaves tiers 2 and 3.
    Go("Claim all (2)");
    EXPECT_TRUE(DragonPass::Claimed(3) && !Shows("Claim all"));
    Back();
    Seconds(2);
    EXPECT_EQ(Badge("PASS Button"), "");
}

TEST_F(MenuPanelsPlay, TheOpenPassNoticesANewSeasonAndTellsOfThePayoutOnce) {
    // A full pass with one tier claimed, so the other tiers are still owed when the season ends.
    Preferences::SetInt(DragonPass::kXpKey, DragonPass::kTiers * DragonPass::kXpPerTier);
    Preferences::SetFlag("Pass_Claimed_1", true);
    GoHome();
    Go("PASS");
    EXPECT_TRUE(Shows("PASS COMPLETE") && Shows("MAX"));
    // Moves the clock into the next season while the panel is open. Nobody touches it, so it must
    // notice by itself within about a second.
    Clock::Set(DateTime::Of(2026, 4, 1));
    Until("TIER 0 / 50", 1.1);

    Back();
    Go("PASS");
    EXPECT_TRUE(Shows("Rewards you earned last season were added:") && CanTap("OK"));
    // Closes the notice alone: the pass below it is still open and shows tier 0.
    Back();
    EXPECT_TRUE(Shows("TIER 0") && !Shows("Rewards you earned"));
    Back();
    Go("PASS");
    EXPECT_FALSE(Shows("Rewards you earned"));
}

TEST_F(MenuPanelsPlay, ThePassOpensOnTheFirstTierToClaim) {
    Preferences::SetInt(DragonPass::kXpKey, 30 * DragonPass::kXpPerTier);
    GoHome();
    // Takes tiers 1 to 19 of the 30 reached, so tier 20 is the first one left.
    for (int tier = 1; tier < 20; ++tier) DragonPass::Claim(tier);
    Go("PASS");
    // The middle of that tier must lie within one pixel of the middle of the area that holds the
    // track.
    EXPECT_NEAR(RectOf(Part("Tier 20")).ScreenBox().Center().x,
                RectOf(*FindObject("Track")->Parent()).ScreenBox().Center().x, 1);
}

TEST_F(MenuPanelsPlay, ASkillCanBeBoughtWithExactlyItsPrice) {
    Preferences::SetInt(AbilityTree::Key(AbilityTree::Node::Fireball), 5);
    GoHome();
    // Spends whatever gems there are, then adds exactly 20, the price tapped below. One gem more
    // or less would miss the edge case.
    Wallet::Buy(Wallet::Currency::Gems, Wallet::Gems(), [] {});
    Wallet::Pay(0, 20);
    Go("SKILLS");
    Go("MAX");
    EXPECT_TRUE(Shows("Skills apply to every dragon"));
    Go("20");
    EXPECT_TRUE(Shows("Inferno Breath is now level 1!") && Shows("Gems: 0"));
    // The second tap comes with no gems left. It must not buy another level, so the total stays at
    // the 5 of Fireball plus 1.
    Go("20");
    EXPECT_TRUE(Shows("is now level 1!"));
    EXPECT_EQ(AbilityTree::TotalLevels(), 6);
}

TEST_F(MenuPanelsPlay, TheJournalOffersHatchlingsOnlyAfterTheStory) {
    // Counts the pictures that use the golden egg, afresh at each call, so it can be compared
    // before and after the hatching.
    const auto eggs = [this] {
        return std::ranges::count_if(ObjectsNamed("Picture"), [](const Object* picture) {
            return picture->Get<Image>()->sprite->name == "icon_egg_gold";
        });
    };
    StoryProgress::RecordChaptersDone(3);
    GoHome();
    Go("JOURNAL");
    EXPECT_TRUE(Shows("Pip") && !CanTap("Fly with me"));
    EXPECT_EQ(eggs(), 2) << "Ember and Pip are home, still in their shells";
    Go("Lore");
    EXPECT_TRUE(Shows("???   Find a hidden lore stone") && !Shows("Pip"));
    EXPECT_TRUE(Shows(Format("Journal {0}/38", JournalData::UnlockedCount())));

    // The story ends while the journal is open; the tap on "Family" below has to bring the new
    // state.
    StoryProgress::RecordStoryDone();
    JournalData::SetPick(0);
    Go("Family");
    EXPECT_EQ(eggs(), 0) << "hatched";
    // The colour is the projection, so this counts pictures tinted in the colour of index 1 and
    // expects a single one.
    EXPECT_EQ(std::ranges::count(ObjectsNamed("Picture"), JournalData::kHatchlingColors[1],
                                 [](const Object* picture) { return picture->Get<Image>()->color; }),
              1)
        << "Pip in his own colour";
    Go("Fly with me");
    EXPECT_EQ(JournalData::Pick(), 1);
    EXPECT_THAT(ObjectsNamed("Flying with you"), testing::SizeIs(1));
    // The same button takes the choice back, and a pick of 0 means that nobody flies along.
    Go("Fly with me");
    EXPECT_EQ(JournalData::Pick(), 0);
}

TEST_F(MenuPanelsPlay, ProgressClaimsWhatIsDueOnceAndEquipsOnlyUnlockedSkins) {
    Preferences::SetFlag(WorldFlags::kElderWyrmDefeated, true);
    Preferences::SetFlag(WorldFlags::kFrostWyrmDefeated, true);
    // Shown as 2:00.0: the time must be rounded to tenths before it is split into minutes, or it
    // would read 1:60.0.
    Preferences::SetFloat(WorldFlags::kRaceBest, 119.97f);
    GoHome();
    const int gems = Wallet::Gems();
    Go("PROGRESS");
    EXPECT_TRUE(Shows("New achievements!  +130 gems") && Shows("Achievements  2/11") && Shows("\n2:00.0\n"));
    Go("Frost");
    // Frost came with its wyrm, while Jade is still locked, so this tap must leave Frost equipped.
    Go("Jade");
    EXPECT_EQ(OpenWorldProgress::EquippedSkin(), "Frost");
    Back();
    Go("PROGRESS");
    EXPECT_FALSE(Shows("New achievements!"));
    EXPECT_EQ(Wallet::Gems(), gems + 130);
}

TEST_F(MenuPanelsPlay, TheBoardsRankThePlayerAndTheEventsSayWhen) {
    Preferences::SetFloat(WorldFlags::kRaceBest, 59.97f);
    Preferences::SetInt(WorldFlags::kArenaBest, 3400);
    Preferences::SetFloat(WorldFlags::Numbered(WorldFlags::kSlalomBest, 1), 99);
    // A shorter time is the better one, so the board shows 12.5 and not the 99 of the other
    // course.
    Preferences::SetFloat(WorldFlags::Numbered(WorldFlags::kSlalomBest, 2), 12.5f);
    GoHome();
    Go("BOARDS");
    EXPECT_TRUE(Shows("Your rank: 1/10") && Shows("1:00.0"));
    Go("Slalom");
    EXPECT_TRUE(Shows("0:12.5"));
    Go("Arena");
    EXPECT_TRUE(Shows("No score yet")) << "the arena's points are not its waves";

    const float best = Leaderboards::Ranking(Leaderboards::Boards()[1]).front().score;
    // Gives the player the same score as the leader. The ranking is read again afterwards, so the
    // count includes her: with one rival on that score it is 2, and her rank is 2 as well.
    Preferences::SetInt(WorldFlags::kArenaBestWave, static_cast<int>(best));
    const auto ranking = Leaderboards::Ranking(Leaderboards::Boards()[1]);
    const auto equals = std::ranges::count(ranking, best, &Leaderboards::Entry::score);
    Go("Arena");
    EXPECT_TRUE(Shows(Format("Your rank: {0}/10", equals))) << "behind the rivals with the same score";

    Go("Events");
    EXPECT_TRUE(Shows("Events today: 1") && Shows("Golden Weekend   Next: Sat 21 Mar"));
    // Moves the clock into the event's first day; the tab is tapped again to show it.
    Clock::Set(DateTime::Of(2026, 3, 21, 9));
    Go("Events");
    EXPECT_TRUE(Shows("Golden Weekend   On now  until Sun 22 Mar"));
}

TEST_F(MenuPanelsPlay, AClaimedAchievementPaysOnceAndSinksToTheBottom) {
    Preferences::SetFlag(WorldFlags::kElderWyrmDefeated, true);
    GoHome();
    EXPECT_EQ(Badge("MISSIONS Button"), "4");
    const int gems = Wallet::Gems();
    Go("MISSIONS");
    Go("Achievements");
    // A finished achievement that can be claimed comes first, and the claim sends it from the
    // front of the list to the back.
    EXPECT_EQ(MissionTitles().front(), "Wyrm Slayer");
    Go("Claim");
    EXPECT_EQ(MissionTitles().back(), "Wyrm Slayer");
    // A tap on the claimed row must pay nothing, so the gems below have risen by 50 once.
    Go("Claimed");
    EXPECT_EQ(Wallet::Gems(), gems + 50);
    EXPECT_EQ(FindObject("StatusGem")->GetBelow<TextLabel>()->text, Format("{0:N0}", gems + 50));
    Back();
    EXPECT_EQ(Badge("MISSIONS Button"), "3");
}

TEST_F(MenuPanelsPlay, TheDailyTabShowsTodaysChallengesAndTheOpenBounties) {
    const std::string today = OpenWorldDailyChallenges::DayKeyFor(Clock::Now());
    Preferences::SetInt(OpenWorldBounties::K(1, "kind"), 0);
    Preferences::SetInt(OpenWorldBounties::K(1, "target"), 77);
    // Progress of 90 goes past the target of 77, and the row must show 77 / 77 and not 90.
    Preferences::SetInt(OpenWorldBounties::K(1, "p"), 90);
    GoHome();
    Go("MISSIONS");
    // Three challenges of the day and the one bounty written above.
    EXPECT_THAT(MissionTitles(), testing::SizeIs(4));
    EXPECT_TRUE(Shows("77 / 77") && Shows("(0/3)  ·  Streak: 0 days") && Shows("Resets in : 11h 59m"));

    for (int slot = 0; slot < 3; ++slot) Preferences::SetFlag(Format("{0}_done{1}", today, slot), true);
    // Records nine days in a row from the oldest to today, so each day follows directly on the one
    // before.
    for (int daysAgo = 8; daysAgo >= 0; --daysAgo)
        OpenWorldDailyChallenges::RecordStreak(Clock::Now().AddDays(-daysAgo));
    Go("Daily missions");
    EXPECT_TRUE(Shows("All done today! New missions tomorrow.") && Shows("+21"));
    EXPECT_THAT(ObjectsNamed("Nofify"), IsEmpty());
}

TEST_F(MenuPanelsPlay, NoTextIsCutOffOnAnyShapeOfScreen) {
    // Finished chapters and a beaten wyrm put more entries into the panels than a new game would,
    // and their texts have to fit as well.
    StoryProgress::RecordChaptersDone(7);
    StoryProgress::RecordStoryDone();
    Preferences::SetFlag(WorldFlags::kFrostWyrmDefeated, true);
    for (const Int2& screen : {Int2(1280, 720), Int2(1024, 768), Int2(1680, 720)}) {
        Resize(screen);
        Start("MainMenu");
        GoHome();
        for (const char* entry : {"PASS", "SKILLS", "JOURNAL", "BOARDS", "MISSIONS", "PROGRESS"}) {
            Go(entry);
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << entry << " at a width of " << screen.x;
            Back();
        }
    }
}

}  // namespace
}  // namespace vandrel
