/*
 * Drives buttons, lists, sliders, toggles and dropdowns with simulated fingers and keys. Clicks
 * are gathered as letters in one string, so a single comparison shows which buttons fired and in
 * what order. Screen positions count from the bottom left, with y upwards.
 */
#include "support/gui_kit.h"

namespace vandrel {
namespace {

struct ControlsTest : CanvasTest {
    /// Its clicks add its letter to `clicks`.
    Button& Lettered(char letter, Vec2 corner, Object* parent = nullptr) {
        auto& button = Touchable<Button>(corner, {100, 100}, parent);
        button.clicked.Connect([this, letter] { clicks += letter; });
        return button;
    }

    /// Shows two of six buttons, 'a' at the top.
    ScrollView& List() {
        auto& scroll = Touchable<ScrollView>({0, 0}, {100, 200});
        scroll.Owner().Add<RectMask>();
        // The content hangs from the top of a 200 high view and is 600 high, so its y runs from 0
        // at the top of the list to 400 at the end.
        scroll.content = Box({}, {}, &scroll.Owner()).Pin({0, 1}, {}, {100, 600});
        // Button 'a' sits at 500 to 600 within the content, which puts it at 100 to 200 on screen
        // before scrolling.
        for (int i = 0; i < 6; ++i) Lettered('a' + i, {0, 500 - 100 * i}, &scroll.content->Owner());
        return scroll;
    }

    std::string clicks;
};

TEST_F(ControlsTest, AClickIsAPressAndALiftOnTheSameUsableButton) {
    Button& button = Lettered('a', {0, 0});
    // A child that takes touches but has no click of its own must pass the tap on to its button.
    Touchable({10, 10}, {20, 20}, &button.Owner());
    Lettered('b', {100, 0});
    TapAt({20, 20});
    EXPECT_EQ(clicks, "a");
    // Pressed on 'a' and lifted on 'b', so neither is clicked.
    Drag({50, 50}, {150, 50}, 0.1);
    canvas.Owner().Add<CanvasGroup>().interactable = false;
    TapAt({50, 50});
    EXPECT_EQ(clicks, "a");
}

TEST_F(ControlsTest, FingersGoTheirOwnWaysAndSurviveTheirTargets) {
    Button& hidden = Lettered('a', {0, 0});
    Button& destroyed = Lettered('b', {100, 0});
    Button& kept = Lettered('c', {200, 0});
    // Finger 3 lands at x = 350, beyond the last button, so the game may have it.
    for (int id = 0; id < 4; ++id) FingerDown(id, {50 + 100 * id, 50});
    Frames();
    EXPECT_TRUE(Gui::OwnsTouch(2));
    EXPECT_FALSE(Gui::OwnsTouch(3));

    hidden.Owner().SetActive(false);
    destroyed.Owner().DestroyNow();
    Frames();
    // Shown again under a finger that is still down, the button must not resume its press, or the
    // lift would click it.
    hidden.Owner().SetActive(true);
    EXPECT_FALSE(hidden.IsPressed());
    EXPECT_TRUE(kept.IsPressed());
    for (int id = 0; id < 4; ++id) FingerUp(id, {50 + 100 * id, 50});
    Frames();
    EXPECT_EQ(clicks, "c");
}

TEST_F(ControlsTest, ADragScrollsAListInsteadOfClickingEvenWhilePaused) {
    // Game time stands still here, so gliding and springing back must run on real time.
    Time::SetScale(0);
    ScrollView& scroll = List();
    Drag({50, 150}, {50, 153}, 0.1);
    EXPECT_EQ(clicks, "a") << "a small slip is still a tap";

    // Moving 70 units is far beyond a slip, so the press on 'b' turns into scrolling.
    Drag({50, 20}, {50, 90}, 0.2);
    const float released = scroll.content->position.y;
    Seconds(0.5);
    EXPECT_GT(scroll.content->position.y, released + 20) << "it glides on";
    EXPECT_EQ(clicks, "a");

    // Pulls the list past its top, from where it springs back to 0.
    Drag({50, 190}, {50, -900}, 0.3);
    EXPECT_LT(scroll.content->position.y, -10);
    Seconds(2);
    EXPECT_NEAR(scroll.content->position.y, 0, 0.1f);

    // Normalized zero is the end of the list, which puts 'f' at the bottom of the view.
    scroll.SetNormalizedPosition({0, 0});
    TapAt({50, 50});
    EXPECT_EQ(clicks, "af");
}

TEST_F(ControlsTest, KeysReachScrolledRowsButNothingUnderAPopup) {
    ScrollView& scroll = List();
    Press(Key::Down);
    // More presses than there are rows: the selection must stop at 'f' and bring it into view.
    for (int i = 0; i < 9; ++i) Press(Key::Down);
    Press(Key::Return);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.001f);

    Object& popup = Touchable({0, 0}, {1280, 720}).Owner();
    Lettered('x', {600, 300}, &popup);
    Lettered('y', {400, 300}, &popup);
    Press(Key::Return);
    EXPECT_EQ(clicks, "f") << "the first press only moves the selection into the popup";
    // More presses than needed, to show that the selection cannot leave the popup.
    for (int i = 0; i < 3; ++i) Press(Key::Left);
    Press(Key::Return);
    EXPECT_EQ(clicks, "fy");
}

TEST_F(ControlsTest, ALockKeepsKeysForTheGameUntilItIsPausedOrCovered) {
    Touchable<NavigationLock>({0, 0}, {1280, 720});
    Lettered('a', {0, 0}).Select();
    // Up comes first because, under a cover, the first press only moves the selection into it;
    // Return then clicks.
    const auto tryKeys = [this] {
        Press(Key::Up);
        Press(Key::Return);
    };
    tryKeys();
    EXPECT_EQ(clicks, "");
    Time::SetScale(0);
    tryKeys();
    Time::SetScale(1);
    // The full-screen cover lies over the lock as well, which ends its hold although the game is
    // running.
    Lettered('b', {0, 0}, &Touchable({0, 0}, {1280, 720}).Owner());
    tryKeys();
    EXPECT_EQ(clicks, "ab");
}

TEST_F(ControlsTest, ASliderFollowsFingerAndKeys) {
    auto& slider = Touchable<Slider>({100, 0}, {200, 40});
    slider.fill = Box({}, {}, &slider.Owner()).Stretch();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.changed.Connect([&](float value) { heard.push_back(value); });
    // Sets a start value without a call to the listener, so 1 is absent from the heard values.
    slider.SetValueQuietly(1);
    // 65 of 200 units is 3.25 on a scale to 10, rounded to 3; the fill then ends at 100 + 60 =
    // 160.
    TapAt({165, 20});
    EXPECT_THAT(slider.fill->ScreenBox(), Spans(100, 0, 160, 40));
    slider.Select();
    Press(Key::Right);
    EXPECT_THAT(heard, testing::ElementsAre(3, 4));
    // The finger leaves the slider, which keeps following it and stops at its maximum.
    Drag({165, 20}, {900, 300}, 0.1);
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, AToggleShowsItsMark) {
    auto& toggle = Touchable<Toggle>({0, 0}, {50, 50});
    toggle.checkMark = Box({}, {10, 10}, &toggle.Owner()).Owner().Add<Image>();
    Frames();
    EXPECT_FALSE(Gui::IsVisible(*toggle.checkMark));
    TapAt({25, 25});
    EXPECT_TRUE(toggle.IsOn() && Gui::IsVisible(*toggle.checkMark));
}

TEST_F(ControlsTest, ADropdownAtTheBottomOpensUpwardsAndCloses) {
    auto& dropdown = Touchable<Dropdown>({0, 0}, {200, 50});
    dropdown.options = {"Low", "Medium", "High"};
    dropdown.caption = Box({}, {200, 50}, &dropdown.Owner()).Owner().Add<PlainLabel>();
    Lettered('a', {500, 0});
    TapAt({100, 25});
    // The first "Low" is the caption and the others are the open list.
    EXPECT_THAT(Texts(), testing::ElementsAre("Low", "Low", "Medium", "High"));
    Tap("High");
    EXPECT_THAT(Texts(), testing::ElementsAre("High"));

    TapAt({100, 25});
    // The tap lands on 'a', but it only closes the list and must not click through.
    TapAt({550, 50});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(clicks, "");

    dropdown.Select();
    // Return opens the list at the current "High", Up moves to "Medium" and Return takes it.
    for (const Key key : {Key::Return, Key::Up, Key::Return}) Press(key);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(Gui::Selected(), &dropdown);
}

}  // namespace
}  // namespace vandrel
