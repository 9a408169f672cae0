/*
 * Checks what greets a player on the home page: the first-time offers, one after another, and the
 * gifts for daily logins. Both keep their place in preferences, so the tests write a saved step,
 * level or gift and then go home to see what comes up. Waits are part of the checks, as an offer
 * appears after a delay and gives way to whatever is already open.
 */
#include "engine/device/preferences.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/login_gifts.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/progress/nest_decorations.h"
#include "game/progress/story_progress.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

class GreetersPlay : public MenuPlayTest {
protected:
    /// Leaves the home page and comes back, as the next offer needs.
    void AwayAndBack() {
        Go("SHOP");
        Back();
    }
};

TEST_F(GreetersPlay, ANewPlayerIsOfferedTheTutorialThenTheStoryThenTheWorld) {
    GoHome();
    Seconds(0.5);
    EXPECT_FALSE(Shows("Learn to fly, fight")) << "not before 1.2 s";
    Seconds(0.2);
    ASSERT_TRUE(Shows("Learn to fly, fight"));
    Go("Skip", 3);
    EXPECT_EQ(FirstTimeGuide::Step(), 1);
    EXPECT_FALSE(Shows("A mother dragon comes home")) << "never straight after an answer";
    // The next offer needs a fresh arrival at the home page; waiting there is not enough, as the
    // check above shows.
    AwayAndBack();
    Seconds(1.3);
    ASSERT_TRUE(Shows("A mother dragon comes home"));
    Go("Play chapter 1");
    UntilScene("OpenWorld", 5);
    EXPECT_EQ(FirstTimeGuide::Step(), 2);
    EXPECT_EQ(OpenWorldModes::Current(), OpenWorldModes::Mode::Story);

    GoHome();
    Seconds(3);
    EXPECT_FALSE(Shows("Four regions to explore")) << "until a chapter is finished";
    Go("SHOP");
    // Recorded while the shop is open, so that it is the return home that finds the chapter done.
    StoryProgress::RecordChaptersDone(1);
    Press(Key::Escape);
    Seconds(1.3);
    ASSERT_TRUE(Shows("Four regions to explore"));
    Press(Key::Escape);
    // Escape did two jobs here: the first press left the shop, the second answered the offer.
    Seconds(0.6);
    EXPECT_EQ(FirstTimeGuide::Step(), FirstTimeGuide::kDone);
    EXPECT_TRUE(CanTap("PLAY")) << "the back key answers Later and stays home";
}

TEST_F(GreetersPlay, TheWelcomesTitleReadsWholeAndLargeInEveryLanguage) {
    constexpr float kReadable = 26;
    GoHome();
    Seconds(1.3);
    ASSERT_TRUE(Shows("Learn to fly, fight"));
    for (const std::string_view code : Loc::kCodes) {
        SCOPED_TRACE(code);
        Loc::Set(code);
        // Gives the texts a moment to be laid out in the new language before they are measured.
        Seconds(0.1);
        EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
        EXPECT_GE(FindObject("First Time Guide")->FindChild("Popup/Ribbon")->GetBelow<TextLabel>()->FittedSize(),
                  kReadable);
    }
}

TEST_F(GreetersPlay, AReturningPlayerAndAnOpenPanelAreLeftInPeace) {
    // A saved level marks someone who has played before, and the guide counts as done without
    // showing anything.
    Preferences::SetInt("LevelNumber", 4);
    GoHome();
    Seconds(3);
    EXPECT_EQ(FirstTimeGuide::Step(), FirstTimeGuide::kDone);
    EXPECT_FALSE(Shows("Learn to fly, fight"));

    // Undoes the first half: with the step at 0 and no level saved, the player is new again and
    // the panel alone can hold the offer back.
    Preferences::SetInt(FirstTimeGuide::kStepKey, 0);
    Preferences::Remove("LevelNumber");
    GoHome();
    Go("PASS", 3);
    EXPECT_FALSE(Shows("Learn to fly, fight")) << "the pass panel covers the home page";
}

TEST_F(GreetersPlay, AWeekOfLoginsBringsADecorationOnDayThreeAndTheMoonlitSkinOnDaySeven) {
    // The guide's popup would otherwise hold the gifts back.
    Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
    std::vector<std::string> gifts;
    for (int day = 0; day < 7; ++day) {
        // The date is set before going home, since that is where the login is counted.
        Clock::Set(TestStartTime().AddDays(day));
        GoHome();
        Seconds(LoginGifts::kDelaySeconds + 0.2);
        EXPECT_EQ(LoginGifts::Streak(), day + 1);
        if (Shows("Thanks for coming back")) gifts.push_back(FindObject("Login Gift")->GetBelow<TextLabel>()->text);
        Press(Key::Escape);
        Seconds(0.6);
    }
    // Seven logins in a row bring two gifts, so the popup stays away on the other five days.
    EXPECT_EQ(gifts.size(), 2);
    EXPECT_TRUE(NestDecorations::Owned(NestDecorations::All()[0]));
    EXPECT_EQ(Preferences::GetInt(LoginGifts::MoonlitKey), 1);

    // Twice on one day counts once; a missed day starts again.
    GoHome();
    EXPECT_EQ(LoginGifts::Streak(), 7);
    // The last login was on day 6 counting from 0, so days 7 and 8 were missed.
    Clock::Set(TestStartTime().AddDays(9));
    GoHome();
    EXPECT_EQ(LoginGifts::Streak(), 1);
}

TEST_F(GreetersPlay, GiftsOfWhatIsOwnedAlreadyAreGems) {
    Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
    // With all decorations and the skin owned, neither gift has anything new to give, and both
    // turn into gems: 20 + 40 = 60.
    for (const auto& deco : NestDecorations::All()) Preferences::SetFlag(NestDecorations::Key(deco), true);
    Preferences::SetInt(LoginGifts::MoonlitKey, 1);
    GoHome();
    LoginGifts& gifts = *Find<LoginGifts>();
    const int gems = Wallet::Gems();
    EXPECT_EQ(gifts.Give(3), "+20 gems");
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(gifts.Give(7), "+40 gems");
    EXPECT_EQ(Wallet::Gems(), gems + 60);
}

TEST_F(GreetersPlay, TheGiftWaitsForTheGuidesPopup) {
    // A gift already owed, so that it and the guide's offer both want the home page at once.
    Preferences::SetInt(LoginGifts::PendingKey, 3);
    GoHome();
    Seconds(2.5);
    ASSERT_TRUE(Shows("Learn to fly, fight"));
    EXPECT_FALSE(Shows("DAY 3 GIFT"));
    // A short wait, so that the gift's full delay is then counted from about when the popup
    // closed.
    Go("Skip", 0.1);
    Seconds(LoginGifts::kDelaySeconds);
    EXPECT_TRUE(Shows("DAY 3 GIFT"));
}

}  // namespace
}  // namespace vandrel
