/*
 * Opens the modal window, the story choice and the rewarded ad offer, then answers them by tapping
 * their buttons as a player would. Callbacks write into local variables or the fixture's list,
 * which shows both that an answer arrived and that a replaced request stayed silent. The offer
 * tests script how the next video ends through Videos(), and read the results from the wallet, the
 * key count and the clock.
 */
#include "content/scenes/services.h"
#include "content/templates/model_window_template.h"
#include "game/core/ads/thread_save_executor.h"
#include "game/core/wallet.h"
#include "game/progress/treasure_keys.h"
#include "game/ui/model_window.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/ui/story_choice.h"
#include "support/hud.h"

namespace vandrel {
namespace {

using ModelWindowAsset::CreateModelWindow;

class ModelWindowTest : public EngineTest {
protected:
    ModelWindowTest() { RegisterModelWindow(); }
    // Lets over a second go by before the tap, so that the window has finished opening. That has
    // to work under a stopped time scale too.
    void Answer(std::string_view button) {
        Seconds(1.1);
        Tap(button);
    }
};

TEST_F(ModelWindowTest, AWindowOpenedByAnothersButtonWorksEvenWhilePaused) {
    TimeHold pause;
    pause.Stop();
    int thanks = 0;
    // The second window is asked for from inside the first one's accept callback, while the first
    // is still closing. That closing must not take the new window with it.
    CreateModelWindow("Buy", "Sure?", "Yes", "No",
                      [&] { CreateModelWindow("Done", "Thanks", "Fine", "Bye", [&] { ++thanks; }); });
    Answer("Yes");
    Answer("Fine");
    // Pressed in code on a window that has already been answered. The count has to stay at 1, so a
    // window gives its answer once.
    Find<ModelWindow>()->acceptButton->Press();
    Seconds(0.6);
    EXPECT_EQ(thanks, 1);
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_FALSE(ModelWindowAsset::IsOpen());
}

TEST_F(ModelWindowTest, TheLastRequestOrClosingHolds) {
    std::string answers;
    CreateModelWindow("A", "", "Yes", "No", {}, [&] { answers += "first"; });
    ModelWindowAsset::CloseModelWindow();
    Seconds(0.4);
    // Opened 0.4 seconds after the close. The closed window's callback must be gone by then, or
    // "first" would turn up in the answers.
    CreateModelWindow("B", "", "Yes", "No", {}, [&] { answers += "second"; });
    Answer("No");
    EXPECT_EQ(answers, "second");

    CreateModelWindow("C", "", "Yes", "No");
    // Closed before a single frame has run, so the window must not come up later either. The wait
    // is longer than the one Answer allows for opening.
    ModelWindowAsset::CloseModelWindow();
    Seconds(1.2);
    EXPECT_THAT(Texts(), testing::IsEmpty());

    // The window of the old scene goes with it, and a request in the new scene has to build a
    // working one again.
    LoadScene("Next");
    CreateModelWindow("D", "Anew", "Yes", "No");
    Until("Anew", 1);
}

class StoryChoiceTest : public HudTest {
protected:
    // The callback notes the zero-based index of each pick, so an empty list means that nothing
    // was answered.
    StoryChoice::OnPick Record() {
        return [this](int option) { picks.push_back(option); };
    }

    std::vector<int> picks;
};

TEST_F(StoryChoiceTest, StopsTimeAndGivesTheNormalScaleBackAfterSlowMotion) {
    TimeHold slowMotion;
    slowMotion.Slow(0.3f);
    // Replaced at once by the next choice without reporting a pick: the list below holds only the
    // 2 that stands for "Hard", the third option.
    StoryChoice::Show("Replaced?", "Never", "Ever", Record());
    StoryChoice::Show("How hard?", {"Easy", "Fair", "Hard"}, {UiKit::Style::Green}, Record(), "Title");
    // Released while the choice still holds time, so the scale afterwards must be 1 and not the
    // 0.3 that was in force when it opened.
    slowMotion.Release();
    Seconds(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("Replaced?"));
    Tap("Hard");
    EXPECT_THAT(picks, testing::ElementsAre(2));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(StoryChoice::Open());
}

TEST_F(StoryChoiceTest, GoesWithItsSceneUnansweredAndNeedsTheHud) {
    StoryChoice::Show("Well?", "A", "B", Record());
    LoadScene("No HUD");
    // Unloading the scene lets time run again but does not call the callback, since nobody chose.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(picks, testing::IsEmpty());
    // With no HUD to show it on, the choice answers at once with the first option, so the story
    // can go on.
    StoryChoice::Show("Well?", "A", "B", Record());
    EXPECT_THAT(picks, testing::ElementsAre(0));
}

TEST_F(StoryChoiceTest, ThreeOptionsKeepTheRoomFromTheFrameThatTwoHaveOnEveryScreen) {
    for (const Int2& screen : {Int2(1280, 720), Int2(1024, 768)}) {
        Resize(screen);
        std::vector<float> clearances;
        // Two options come first and three second, so clearances[0] is the measure that
        // clearances[1] must meet within a pixel. Each Show replaces the popup of the round
        // before.
        for (const std::vector<std::string>& options : {std::vector<std::string>{"A", "B"}, {"A", "B", "C"}}) {
            StoryChoice::Show("Which?", options, {UiKit::Style::Green}, Record(), "Title");
            Frames();
            const Object& popup = *FindObject("Popup");
            const Box2 frame = RectOf(popup).ScreenBox();
            const Box2 first = RectOf(*popup.GetBelow<Button>()).ScreenBox();
            // The frame keeps over a twentieth of the width free on its left: 64 pixels of 1280,
            // or 51.2 of 1024.
            EXPECT_GT(frame.min.x, 0.05f * screen.x) << "of " << options.size() << " at a width of " << screen.x;
            clearances.push_back(first.min.x - frame.min.x);
        }
        EXPECT_NEAR(clearances[1], clearances[0], 1) << "at a width of " << screen.x;
    }
}

class RewardedOfferTest : public HudTest {
protected:
    RewardedOfferTest() {
        ThreadSaveExecutor::Boot();
        AddServices();
        // An offer is refused while no video is ready, so the tests wait here for the first one.
        Until(RewardedAdOffer::Ready, 5);
    }
    // The frame before the tap gives a new button its place on screen, and the second after it
    // leaves time for the video to end and its callback to run.
    void Watch(std::string_view button = "Ad Offer Button") {
        Frames();
        Tap(button);
        Seconds(1);
    }
};

TEST_F(RewardedOfferTest, OnlyTheLatestOfferPaysAndOnlyOnce) {
    int paid = 0;
    // The two offers pay different amounts so that the sum tells them apart: exactly 600 means
    // that the old one paid nothing and the new one paid once.
    RewardedAdOffer::Offer("Old", 8, [&] { paid += 1; });
    ASSERT_TRUE(RewardedAdOffer::Offer("Double coins\n+600 (ad)", 8, [&] { paid += 600; }));
    Frames();
    // The line break in the offer's text becomes two spaces on the button. The "0" is the HUD's
    // coin counter.
    EXPECT_THAT(Texts(), testing::ElementsAre("0", "Double coins  +600 (ad)"));
    EXPECT_NEAR(RectOf(*Find<RewardedAdOffer>()).ScreenBox().max.x, 1280 - 28.8f, 0.01f);
    Watch();
    EXPECT_EQ(paid, 600);
    EXPECT_FALSE(CanTap("Ad Offer Button"));
}

TEST_F(RewardedOfferTest, RunsOutAndNeedsAVideo) {
    RewardedAdOffer::Offer("Soon gone", 1, {});
    Seconds(1.1);
    EXPECT_FALSE(Shows("Soon gone"));
    Videos().outcome = ScriptedVideo::Outcome::None;
    EXPECT_FALSE(RewardedAdOffer::Offer("Never", 1, {}));
}

TEST_F(RewardedOfferTest, TheFreeKeyIsEarnedOnceADay) {
    std::string banner;
    const auto offer = [&] { RewardedAdOffer::OfferFreeKey([&](const std::string& text, float) { banner = text; }); };
    // The skipped video comes first: it must earn nothing and leave the day's key to be offered
    // again. One key after both rounds shows that.
    for (const auto outcome : {ScriptedVideo::Outcome::Skip, ScriptedVideo::Outcome::Reward}) {
        Videos().outcome = outcome;
        offer();
        Watch();
    }
    EXPECT_EQ(TreasureKeys::Count(), 1);
    EXPECT_EQ(banner, "Free treasure key! Keys: 1");
    offer();
    EXPECT_FALSE(CanTap("Ad Offer Button"));
    // The next date alone brings the key back, with nothing else reset.
    Clock::Set(TestStartTime().Date().AddDays(1));
    EXPECT_TRUE(RewardedAdOffer::FreeKeyAvailable());
}

TEST_F(RewardedOfferTest, ASceneButtonArmsWhenAVideoIsReady) {
    Videos().outcome = ScriptedVideo::Outcome::None;
    Button& button = UiKit::Btn(canvas, "Coins", UiKit::Style::Blue, 200, 80, {});
    button.interactable = false;
    auto& reward = button.Owner().Add<RewardVideoButton>();
    reward.rewardButton = button;
    reward.rewardCoins = 50;
    // The button starts out disabled, and the running routine enables it once a video can be
    // shown. It has to stay off for 1.5 seconds without one, then come on within a second of one
    // being ready.
    reward.Run(reward.CanWatchAd());
    Seconds(1.5);
    EXPECT_FALSE(button.interactable);
    Videos().outcome = ScriptedVideo::Outcome::Reward;
    Seconds(1);
    const int before = Wallet::Coins();
    Watch("Coins");
    EXPECT_EQ(Wallet::Coins(), before + 50);
}

TEST(RewardedOfferPlacement, IsTheWordsOfTheFirstLine) {
    // The name is built from the first line only, in lower case, with numbers and signs dropped.
    // In the second case there is no line break, so "coins" and "ad" are part of it.
    EXPECT_EQ(RewardedAdOffer::PlacementOf("Double it!\n+300 coins (ad)"), "offer_double_it");
    EXPECT_EQ(RewardedAdOffer::PlacementOf("+3 Double it! +300 coins (ad)"), "offer_double_it_coins_ad");
}

}  // namespace
}  // namespace vandrel
