/*
 * Builds buttons, popups, lists, sliders, pips and menu panels on a test canvas, then taps them
 * and checks what is shown, where, and which callbacks ran. Taps go by caption or by screen point,
 * so layout and input are tested together. Calls that let frames or seconds pass stand between
 * building and checking where a result depends on layout or time. Screen points count from the
 * bottom left.
 */
#include "game/ui/ui_kit.h"

#include "content/art/ui/sprites.h"
#include "content/art/ui/theme.h"
#include "game/core/game_audio.h"
#include "game/ui/menu_panel_base.h"
#include "game/ui/ui_polish.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

using UiKit::Style;
using UiKitTest = CanvasTest;

TEST_F(UiKitTest, AButtonActsClicksAndTintsOnlyWhiteIcons) {
    RegisterSprites();
    UiTheme::SetCurrent(StandardTheme());
    int presses = 0;
    Button& go = UiKit::Btn(
        canvas, "Go", Style::Green, 300, 40, [&] { ++presses; }, FindSprite("icon_white_play"));
    Tap("Go");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(GameAudio::Plays(), 1);
    EXPECT_FLOAT_EQ(go.Owner().Get<Image>()->borderScale, 0.45f);

    // Looks the icon up afresh at each call, so the same check serves before and after a style
    // change.
    const auto iconColor = [](Button& button) { return button.Owner().FindChild("Icon")->Get<Image>()->color; };
    EXPECT_EQ(iconColor(go), UiKit::LabelColor(Style::Green));
    UiKit::SetStyle(go, Style::Red);
    // Restyling has to recolour the icon as well as swap the sprite, or the green style's label
    // colour would stay on a red button.
    EXPECT_EQ(iconColor(go), kWhite);
    EXPECT_EQ(go.Owner().Get<Image>()->sprite, StandardTheme()->buttonRed);
    EXPECT_EQ(iconColor(UiKit::Btn(canvas, "Buy", Style::Green, 300, 90, {}, FindSprite("icon_gem"))), kWhite);
}

TEST_F(UiKitTest, ThePopupShownLastCoversTheOthers) {
    UiRect& first = UiKit::Popup(canvas, "First", 600, 400, "One more");
    UiKit::Btn(first, "Under", Style::Gray, 200, 80, {});
    UiRect& second = UiKit::Popup(canvas, "Second", 300, 200, "");
    Seconds(0.5);
    EXPECT_TRUE(Shows("ONE MORE"));
    // An empty title leaves the ribbon out altogether rather than showing a blank one.
    EXPECT_EQ(second.Owner().FindChild("Ribbon"), nullptr);
    EXPECT_FALSE(CanTap("Under"));

    // Switching the popup's parent off and on counts as showing it again, which brings the older
    // popup back above the newer one.
    first.Owner().Parent()->SetActive(false);
    first.Owner().Parent()->SetActive(true);
    Seconds(0.5);
    EXPECT_TRUE(CanTap("Under"));
}

TEST_F(UiKitTest, AListStacksItsRowsAndScrollsToTheLast) {
    UiRect& list = UiKit::ScrollList(Box({100, 100}, {600, 300}), 10);
    int picked = -1;
    for (int i = 0; i < 12; ++i) {
        UiKit::RowButton(UiKit::ListRow(list, 80), "Row " + std::to_string(i), Style::Blue, 150, 60,
                         [&, i] { picked = i; });
    }
    Seconds(1);
    // The box spans y 100 to 400. With 4 of padding the first row fills 316 to 396, and after the
    // gap of 10 the second fills 226 to 306.
    EXPECT_THAT(RectOf(list.Owner().Child(1)).ScreenBox(), Spans(104, 226, 696, 306));
    // Twelve rows of 80 and eleven gaps of 10 need 1070, far more than the 300 in view, so the
    // last row is reachable only by scrolling.
    Tap("Row 11");
    EXPECT_EQ(picked, 11);
}

TEST_F(UiKitTest, ASliderReportsTouchesButNotItsBuilding) {
    std::vector<float> reported;
    Slider& slider = UiKit::MakeSlider(canvas, 428, 30, 2, 6, 3, [&](float value) { reported.push_back(value); });
    EXPECT_EQ(slider.Value(), 3);
    Frames();
    TapAt({740, 360});
    // The touch is 100 right of the centre at 640, a quarter of a 400 wide track, so the value is
    // 2 + 4 * 0.75 = 5. A single entry also proves that the starting value of 3 was not reported.
    EXPECT_THAT(reported, testing::ElementsAre(testing::FloatEq(5)));
}

TEST_F(UiKitTest, PipsAreCentredAndFillFromTheLeft) {
    const auto pips = UiKit::Pips(canvas, 3, 0.5f, 0.5f, 100, 0, 20, 10);
    UiKit::SetPips(pips, 2);
    for (int i = 0; i < 3; ++i) {
        // Size 20 and gap 10 make a step of 30, so three pips around x = 100 sit at 70, 100 and
        // 130.
        EXPECT_EQ(RectOf(*pips[i]).position.x, 70 + 30 * i);
        EXPECT_EQ(pips[i]->color == UiKit::kPlainGold, i < 2);
    }
}

TEST_F(UiKitTest, OptionsShowMutingAndAReadOut) {
    Object& screen = Box({}, {1280, 720}).Owner();
    const auto addRow = [&](std::string caption, float max) -> Slider& {
        UiRect& row = UiKit::Rect("Row", screen);
        UiKit::Text(row, std::move(caption), 20, Align::Left);
        for (const char* name : {"IconOn", "IconOff"}) UiKit::Img(row, name, nullptr);
        Slider& slider = UiKit::MakeSlider(row, 300, 30, 1, max, 1, {});
        RectOf(UiKit::Text(slider, "", 20, Align::Left)).position.x = -200;
        return slider;
    };
    const auto shown = [](Slider& slider) {
        const bool muted = slider.Owner().Parent()->FindChild("IconOff")->IsActive();
        return slider.Owner().GetBelow<RichLabel>()->text + (muted ? " off" : " on");
    };
    Slider& music = addRow("Music", 3);
    Slider& look = addRow("Look Sensitivity", 9);
    screen.Add<OptionsPolish>();
    // Music reads out on a scale from 0 to 10: 1 in the range 1 to 3 gives 0 and counts as muted,
    // 2 gives 5. Look sensitivity shows its plain value, so its lowest setting is not muted.
    EXPECT_EQ(shown(music), "0 off");
    EXPECT_EQ(shown(look), "1 on");
    music.SetValue(2);
    EXPECT_EQ(shown(music), "5 on");
}

// Records the order of the panel's hooks in a string. IsOpen() inside OnOpen tells a first opening
// from a repeated one, and the ticker sits on the popup's object, so it runs only while that
// object is active.
struct TracingPanel : MenuPanelBase {
    std::string PanelName() const override { return "Tracing"; }
    std::string Title() const override { return "Trace"; }
    void BuildContent() override {
        trace += "build ";
        Heading(Area(0, 0, 1, 1), "Inside");
        popup->Owner().Add<PanelTicker>().tick = [this] { ++ticks; };
    }
    void OnOpen() override { trace += IsOpen() ? "reopen " : "open "; }
    void Refresh() override { trace += "refresh "; }
    using MenuPanelBase::popup;

    std::string trace;
    int ticks = 0;
};

TEST_F(UiKitTest, AMenuPanelIsBuiltOnceAndTicksOnlyWhileShown) {
    auto& stray = Object::Create("Stray").Add<TracingPanel>();
    stray.Open();
    // Without a canvas above it, opening does nothing, not even the building.
    EXPECT_EQ(stray.trace, "");

    auto& panel = Box({}, {10, 10}).Owner().Add<TracingPanel>();
    panel.Open();
    panel.Open();
    Seconds(0.5);
    // The second Open skips the building but still runs OnOpen and Refresh.
    EXPECT_EQ(panel.trace, "build open refresh reopen refresh ");
    EXPECT_THAT(panel.popup->ScreenBox(), Spans(80, 40, 1200, 640));
    EXPECT_GT(panel.ticks, 0);

    // This point lies 60 inside the popup's top right corner, and a tap there closes the panel.
    TapAt({1140, 580});
    const int ticks = panel.ticks;
    Frames(5);
    EXPECT_FALSE(Shows("Inside"));
    EXPECT_EQ(panel.ticks, ticks);
}

}  // namespace
}  // namespace vandrel
