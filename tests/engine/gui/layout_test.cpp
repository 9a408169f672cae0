/*
 * Checks where rectangles end up on screen and which graphic a touch finds there. Layout
 * components size and place children inside their parent, fitters then size the parent to its
 * content, and hit testing works on the result. The expected boxes are given as left, bottom,
 * right and top on a 1280 by 720 screen unless a test resizes it.
 */
#include "support/gui_kit.h"

namespace vandrel {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, CanvasesScaleToTheScreen) {
    Resize({2000, 500});
    canvas.referenceSize = {1000, 1000};
    // The width ratio is 2 and the height ratio 0.5; the default takes the smaller, so the canvas
    // measures 2000 / 0.5 by 500 / 0.5.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_THAT(RectOf(canvas).ResolvedSize(), IsAt(4000, 1000));
    canvas.scaling = Canvas::Scaling::Blend;
    // Halfway between 2 and 0.5 is 1, not 1.25, because the blend works on ratios and not on their
    // sum.
    for (const auto& [match, scale] : {std::pair{0.0f, 2.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}}) {
        canvas.matchHeight = match;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale);
    }
    // A nested canvas takes the scale of its parent and ignores its own reference size.
    EXPECT_FLOAT_EQ(Canvas::Create("Inner", {10, 10}, 0, &canvas.Owner()).ScaleFactor(), 0.5f);
}

TEST_F(LayoutTest, RectanglesFollowAnchorsScaleAndRotation) {
    UiRect& panel = Box({}, {}).Stretch({0.5f, 0}, {1, 1}, {10, 20, 30, 40});
    // The anchors span 640 to 1280 and 0 to 720; the margins then take 10 from the left, 20 below,
    // 30 from the right and 40 above.
    EXPECT_THAT(panel.ScreenBox(), Spans(650, 20, 1250, 680));

    UiRect& child = Box({100, 100}, {40, 20}, &panel.Owner());
    child.Owner().SetLocalScale(2);
    child.Owner().SetLocalRotation(AngleAxis(90, kForward));
    // The child's corner is at (750, 120). Doubled to 80 by 40 and turned a quarter anticlockwise
    // about that corner, it reaches 40 to the left and 80 up.
    EXPECT_THAT(child.ScreenBox(), Spans(710, 120, 750, 200));
    EXPECT_THAT(child.ScreenToLocal({730, 200}), IsAt(40, 10));

    panel.Owner().SetLocalScale(0.5f);
    child.SetScreenPosition({300, 200});
    EXPECT_THAT(child.LocalToScreen({}), IsAt(300, 200));
}

TEST_F(LayoutTest, AListGrowsWithItsRowsAndWrappedText) {
    Object& list = Box({}, {}).Pin({0, 1}, {}, {208, 0}).Owner();
    auto& stack = list.Add<StackLayout>();
    stack.padding = {4, 4, 4, 4};
    stack.spacing = 10;
    stack.controlWidth = stack.controlHeight = stack.expandWidth = true;
    list.Add<ContentFitter>();
    UiRect& row = Box({}, {1, 1}, &list);
    row.Owner().Add<LayoutElement>().preferredHeight = 50;
    // A hidden child must take neither room nor spacing.
    Box({}, {500, 500}, &list).Owner().SetActive(false);
    auto& label = Box({}, {1, 1}, &list).Owner().Add<PlainLabel>();
    label.fontSize = 20;
    label.text = "Too many words for a single line";

    Frames();
    // The row starts 4 below the top at 716 and is 50 high.
    EXPECT_THAT(row.ScreenBox(), Spans(4, 666, 204, 716));
    // After a gap of 10 the label wraps into two lines of 24. Its height depends on the width of
    // 200 it is given, so widths must be settled first.
    EXPECT_THAT(RectOf(label).ScreenBox(), Spans(4, 608, 204, 656));
    // The height is 4 + 50 + 10 + 48 + 4 = 116.
    EXPECT_THAT(RectOf(list).ResolvedSize(), IsAt(208, 116));
    EXPECT_FALSE(label.IsClipped());
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndGivesItBack) {
    UiRect& row = Box({}, {500, 100});
    auto& stack = row.Owner().Add<StackLayout>();
    stack.direction = StackLayout::Direction::Horizontal;
    stack.childAlign = Align::Center;
    stack.controlWidth = true;
    UiRect& fixed = Box({}, {100, 40}, &row.Owner());
    Gui::LayOut(canvas.Owner());
    EXPECT_THAT(fixed.ScreenBox(), Spans(200, 30, 300, 70));

    UiRect& stretchy = Box({}, {10, 100}, &row.Owner());
    stretchy.Owner().Add<LayoutElement>().flexible = {1, 0};
    // Narrowing the row after widening shows that the stretched width is not kept as a new demand:
    // the child falls from 400 to 200.
    for (const float width : {500.0f, 300.0f}) {
        row.size.x = width;
        Frames();
        EXPECT_THAT(stretchy.ScreenBox(), Spans(100, 0, width, 100));
    }
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop) {
    Object& area = Box({}, {}).Pin({0, 1}, {}, {320, 0}).Owner();
    area.Add<GridLayout>().spacing = {10, 20};
    area.Add<ContentFitter>();
    for (int i = 0; i < 5; ++i) Box({}, {}, &area);
    Frames();
    // Three cells of 100 and two gaps of 10 fill the 320, so the fifth child is second in the
    // second row, whose top is 720 - 100 - 20 = 600.
    EXPECT_THAT(RectOf(area.Child(4)).ScreenBox(), Spans(110, 500, 210, 600));
    EXPECT_THAT(RectOf(area).ResolvedSize(), IsAt(320, 220));
}

TEST_F(LayoutTest, TheTopmostCatchingGraphicIsHit) {
    Image& low = Touchable({0, 0}, {100, 100});
    Image& high = Touchable({50, 0}, {100, 100});
    // This image lies over both others but does not catch touches, so hits pass through it.
    Box({0, 0}, {500, 500}).Owner().Add<Image>();
    EXPECT_EQ(Gui::HitTest({75, 50}), &high);
    EXPECT_EQ(Gui::HitTest({200, 50}), nullptr);

    auto& inner = low.Owner().Add<Canvas>();
    inner.overrideSorting = true;
    // Its own sorting lifts the lower image above the higher one.
    inner.sortOrder = 1;
    EXPECT_EQ(Gui::HitTest({75, 50}), &low);
    // Switching off a canvas hides its graphics from sight and touch, even those on the same
    // object.
    inner.SetEnabled(false);
    EXPECT_EQ(Gui::HitTest({25, 50}), nullptr);
    EXPECT_FALSE(Gui::IsVisible(low));

    high.Owner().Add<CanvasGroup>().blocksPointer = false;
    EXPECT_EQ(Gui::HitTest({75, 50}), nullptr);
}

TEST_F(LayoutTest, MasksAndZeroScaleHideFromTouchAndSight) {
    Object& mask = Box({0, 0}, {100, 100}).Owner();
    mask.Add<RectMask>();
    Image& image = Touchable({50, 0}, {100, 100}, &mask);
    EXPECT_EQ(Gui::HitTest({75, 50}), &image);
    // The point is inside the image, which reaches to 150, but outside the mask.
    EXPECT_EQ(Gui::HitTest({125, 50}), nullptr);
    EXPECT_FALSE(Gui::IsVisible(Touchable({101, 0}, {50, 50}, &mask)));
    image.Owner().SetLocalScale(0);
    EXPECT_EQ(Gui::HitTest({75, 50}), nullptr);
}

}  // namespace
}  // namespace vandrel
