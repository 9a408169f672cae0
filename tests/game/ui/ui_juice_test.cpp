/*
 * Runs the interface's animations with the game paused and checks where they start, pass and come
 * to rest. Much of it is about interruption: an effect that is restarted, hidden or switched off
 * must return to the object's own scale, position and alpha, not to whatever it had reached
 * halfway. Effects are started by direct calls, by components added to an object, or by the
 * scanner that UiJuice::Boot sets going.
 */
#include "game/ui/ui_juice.h"

#include "game/core/loc.h"
#include "game/core/time_hold.h"
#include "game/ui/juice_components.h"
#include "game/ui/ui_kit.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

/// Paused throughout: all motion runs on real time.
class UiJuiceTest : public CanvasTest {
protected:
    UiJuiceTest() { pause.Stop(); }

    TimeHold pause;
};

float ScaleOf(UiNode node) { return node->LocalScale().x; }

TEST_F(UiJuiceTest, ACountEndsOnTheNumberAskedForLast) {
    RichLabel& label = UiKit::Text(canvas, "0", 20, Align::Center);
    UiJuice::CountTo(&label, 1000);
    Seconds(0.3);
    // Part of the way through, the label must show a whole number between the two ends, and it has
    // reached the target after one second in all.
    EXPECT_THAT(std::stoi(label.text), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    Seconds(0.7);
    EXPECT_EQ(label.text, "1000");
    EXPECT_FLOAT_EQ(ScaleOf(label), 1);

    UiJuice::CountTo(&label, 5000);
    // Follows the other call without a frame between them. Were the count to 5000 still running,
    // it would write over the number asked for last.
    UiJuice::CountTo(&label, 1000);
    Seconds(1);
    EXPECT_EQ(label.text, "1000");
}

TEST_F(UiJuiceTest, APageShownAgainInMidSlideComesToRestInPlace) {
    Object& page = Box({}, {1280, 720}).Owner();
    // This child is transparent by its own setting, and the page's entrance must not leave it
    // visible.
    Box({}, {10, 10}, &page).Owner().Add<CanvasGroup>().alpha = 0;
    for (int i = 0; i < 16; ++i) Box({0, 100}, {10, 10}, &page);
    UiJuice::PageIn(page);
    // A child starts its slide 24 below its place, at 100 - 24 = 76. The last child, at index 16,
    // does not slide at all, so a long page does not animate every row.
    EXPECT_EQ(RectOf(page.Child(15)).position.y, 76);
    EXPECT_EQ(RectOf(page.Child(16)).position.y, 100);
    Seconds(0.1);
    // The children are now between 76 and 100. A second entrance that took these positions for
    // their places would leave them too low.
    UiJuice::PageIn(page);
    Seconds(1);
    EXPECT_EQ(page.Child(0).Get<CanvasGroup>()->alpha, 0);
    for (int i = 1; i < 16; ++i) {
        EXPECT_FLOAT_EQ(RectOf(page.Child(i)).position.y, 100);
        EXPECT_EQ(page.Child(i).Get<CanvasGroup>()->alpha, 1);
    }
}

TEST_F(UiJuiceTest, AHeldButtonSpringsBackToItsOwnScale) {
    Button& button = UiKit::Btn(canvas, "Hold", UiKit::Style::Green, 300, 100, {});
    button.Owner().SetLocalScale(0.5f);
    // Motion is tried twice, so that a scale which did not come back exactly the first time would
    // show in the second round.
    for (const bool motion : {true, true, false}) {
        UiJuice::SetEnabled(motion);
        FingerDown(0, {640, 360});
        Seconds(0.5);
        // Pressing shrinks the button to 0.92 of its own scale, and 0.5 * 0.92 = 0.46.
        EXPECT_FLOAT_EQ(ScaleOf(button), motion ? 0.46f : 0.5f);
        FingerUp(0, {640, 360});
        Seconds(0.5);
        EXPECT_FLOAT_EQ(ScaleOf(button), 0.5f);
    }
}

TEST_F(UiJuiceTest, APopupHiddenDuringItsEntranceKeepsItsAlphaAndScale) {
    Object& popup = Box({}, {200, 200}).Owner();
    auto& group = popup.Add<CanvasGroup>();
    group.alpha = 0.8f;
    popup.Add<AppearJuice>();
    Frames(4);
    EXPECT_LT(ScaleOf(popup), 1);
    // Hidden after four frames, in the middle of the entrance. The alpha must be back at 0.8 at
    // once, since no frame follows before the check.
    popup.SetActive(false);
    EXPECT_EQ(group.alpha, 0.8f);
    popup.SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(group.alpha, 0.8f);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 1);
}

TEST_F(UiJuiceTest, ABreatherAScenePlacedBeatsFromItsFirstShowing) {
    for (const bool motion : {true, false}) {
        UiJuice::SetEnabled(motion);
        Object& badge = Box({}, {100, 40}).Owner();
        badge.SetLocalScale(0.5f);
        // The amount is set through AddWith, so the component is never without it when it starts
        // to beat.
        badge.AddWith<Breather>([](Breather& beat) { beat.amount = 0.2f; });
        Seconds(0.9);
        // At 0.9 seconds the beat is at its height: 0.5 * (1 + 0.2) = 0.6.
        EXPECT_FLOAT_EQ(ScaleOf(badge), motion ? 0.6f : 0.5f);
        badge.SetActive(false);
        EXPECT_FLOAT_EQ(ScaleOf(badge), 0.5f);
        badge.SetActive(true);
        Seconds(0.45);
        // One check serves both rounds: with motion the badge must have grown past 0.52, and
        // without it must not.
        EXPECT_EQ(ScaleOf(badge) > 0.52f, motion);
    }
}

TEST_F(UiJuiceTest, StarsAppearInTurn) {
    const std::vector<Ref<Image>> stars{UiKit::Img(canvas, "A", nullptr), UiKit::Img(canvas, "B", nullptr)};
    UiJuice::StarsIn(stars, 1);
    Seconds(0.5);
    EXPECT_GT(ScaleOf(stars[0]), 0.5f);
    // The second star waits its turn at a scale of zero, while the first has already grown past
    // half.
    EXPECT_EQ(ScaleOf(stars[1]), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(stars[1]), 1);
}

TEST_F(UiJuiceTest, TheScannerAnimatesWhatScenesMade) {
    Loc::SetTableReader([](const std::string&) { return "PLAY\tSPIELEN\n"; });
    Loc::Set("de");
    auto& play = Touchable<Button>({}, {200, 100});
    // Stays in English, as the table has no such text, and starts with a space. The button must
    // still be recognised as the play button, like the one whose label reads "SPIELEN".
    UiKit::Text(play, " Play now", 20, Align::Center);
    auto& translatedPlay = Touchable<Button>({0, 200}, {200, 100});
    UiKit::Text(translatedPlay, Loc::T("PLAY"), 20, Align::Center);
    UiRect& popup = UiKit::Rect("Popup_Shop", canvas);
    UiRect& inner = UiKit::Rect("Popup", popup);
    UiJuice::Boot();
    Frames(5);
    EXPECT_EQ(ScaleOf(popup), 1) << "a popup that is on screen does not enter again";
    // Only the outer popup has an entrance. One on the inner object too would scale the same
    // contents twice.
    EXPECT_EQ(inner.Owner().Get<AppearJuice>(), nullptr);
    // Going off and on again counts as opening, so this time the entrance runs and the scale is
    // below 1 three frames later.
    popup.Owner().SetActive(false);
    popup.Owner().SetActive(true);
    Frames(3);
    EXPECT_LT(ScaleOf(popup), 1);

    Seconds(0.6);
    EXPECT_GT(ScaleOf(play), 1.03f);
    EXPECT_GT(ScaleOf(translatedPlay), 1.03f) << "in every language";
    UiJuice::StopBreathe(play);
    // Several frames pass so that the scanner has the chance to start the button breathing again,
    // which it must not do.
    Frames(5);
    EXPECT_EQ(ScaleOf(play), 1);
}

}  // namespace
}  // namespace vandrel
