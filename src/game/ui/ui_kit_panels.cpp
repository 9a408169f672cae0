/*
 * Assembles the kit's basic pieces into popups, scrolling lists, sliders and pips. A popup is a
 * dim layer over the canvas with a panel inside it, and callers fill the panel that they get back.
 * For a list, ScrollList comes first and returns the content that ListRow adds to; RowText and
 * RowButton then fill each row. Entrances are left to AppearJuice for panels and to UiJuice for
 * rows, while the dim layer fades itself in.
 */
#include "engine/gui/layout.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/ui/juice_components.h"
#include "game/ui/ui_juice.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_polish.h"
#include "toolkit/tween/tween.h"

namespace vandrel::UiKit {
namespace {

constexpr float kDimFadeSeconds = 0.18f;
constexpr float kMaxRibbonWidth = 620;
constexpr float kRibbonAspect = 147.0f / 568;
/// Of the width, on either side: the tails and the studs, which a long title must not touch.
constexpr float kRibbonTailShare = 0.165f;
constexpr float kReadableRibbonTitle = 27;
constexpr float kSmallestRibbonTitle = 20;
/// A canvas that grows taller than wide, as on a 4:3 screen, gives no more room across.
constexpr Vec2 kFullSizeCanvas{1500, 1000};
constexpr float kPipHeight = 18;

Image& DimLayer(UiNode canvas, std::string name) {
    Image& dim = Img(canvas, std::move(name), UiTheme::Pick(&UiTheme::dim), true);
    Stretch(dim);
    // The fallback is translucent black, so the screen below is darkened even without a theme.
    dim.color = UiTheme::Pick(&UiTheme::dimColor, kBlack.WithAlpha(0.7f));
    dim.catchesPointer = true;
    // Also serves as the mark that PopupOpen looks for, so a dim layer without it would not count
    // as an open popup.
    UiOnTop::Apply(dim.Owner());
    // With motion off no group is added, and the layer shows at full strength at once.
    if (UiJuice::Enabled()) {
        auto& group = dim.Owner().Add<CanvasGroup>();
        group.alpha = 0;
        Tweens::Fade(group, 1, {.seconds = kDimFadeSeconds});
    }
    return dim;
}

void AddRibbon(UiRect& panel, const std::string& title, bool red) {
    // A panel 900 wide gets a ribbon of 540; from about 1034 on it stays at 620.
    const float width = std::min(panel.size.x * 0.6f, kMaxRibbonWidth);
    Image& ribbon = Img(panel, "Ribbon", UiTheme::Pick(red ? &UiTheme::ribbonRed : &UiTheme::ribbon));
    // Hung from the middle of the panel's top edge. The height follows the art's proportions: 540
    // wide makes about 140 high.
    Place(ribbon, 0.5f, 1, 0, -10, width, width * kRibbonAspect);

    RichLabel& label = Text(ribbon, ToUpper(title), Heading, kWhite, Align::Center, true);
    label.bold = true;
    UseTitleFont(label);
    // A ribbon of 540 keeps about 89 free on either side; the floor of 30 takes over below a width
    // of about 182.
    const float inset = std::max(30.0f, width * kRibbonTailShare);
    Stretch(label, inset, 30, inset, 18);
    // A long title shrinks on one line while it stays easy to read, and only then takes two.
    label.autoSize = Range{kSmallestRibbonTitle, Heading};
    label.wrapBelow = kReadableRibbonTitle;
}

Image& RowImage(UiNode parent, bool highlight) {
    Image& row = Img(parent, "Row", UiTheme::Pick(highlight ? &UiTheme::rowHighlight : &UiTheme::row), true, 0.8f);
    if (!UiTheme::Pick(&UiTheme::row)) row.color = kWhite.WithAlpha(0.06f);
    return row;
}

}  // namespace

UiRect& Panel(UiNode parent, std::string name, float width, float height, const std::string& title, bool redRibbon) {
    // The art's own border scale belongs to the theme; 1 serves where there is none.
    Image& panel = Img(parent, std::move(name), UiTheme::Pick(&UiTheme::popup), true, T() ? T()->popupBorderScale : 1);
    panel.catchesPointer = true;
    if (!panel.sprite) panel.color = {0.17f, 0.15f, 0.22f, 0.98f};
    // Sits 20 below the centre of its parent. FitToCanvas scales this offset along with the panel.
    UiRect& rect = Place(panel, 0.5f, 0.5f, 0, -20, width, height);
    // The ribbon takes its width from the panel's size, so it can be added only after the panel is
    // placed.
    if (!title.empty()) AddRibbon(rect, title, redRibbon);
    return rect;
}

UiRect& Popup(UiNode canvas, std::string name, float width, float height, const std::string& title, bool redRibbon) {
    UiRect& panel = Panel(DimLayer(canvas, std::move(name)), "Popup", width, height, title, redRibbon);
    // Added here rather than in Panel, which is also used for panels without an entrance. The name
    // "Popup" would draw UiJuice's scanner as well, but it passes over a panel that has this
    // component.
    panel.Owner().Add<AppearJuice>();
    return panel;
}

// Looks for the component, so it costs a search of the scene and not a lookup.
bool PopupOpen() { return Find<UiOnTop>() != nullptr; }

float FitScale(const Canvas& canvas) {
    const Vec2 fit = RectOf(canvas).ResolvedSize() / kFullSizeCanvas;
    // A canvas of 1200 × 900 gives 0.8 and 0.9, so 0.8 is used. The limit of 1 keeps larger
    // canvases from enlarging the layout.
    return std::min({fit.x, fit.y, 1.0f});
}

void FitToCanvas(UiRect& rect) {
    const Canvas* canvas = RootCanvas(rect);
    const float scale = canvas ? FitScale(*canvas) : 1;
    rect.Owner().SetLocalScale(scale);
    // Call once, after the rectangle is placed: the scale is set afresh each time, but the offset
    // is multiplied, so a second call would pull it in again. At 0.8 a panel's -20 becomes -16.
    rect.position *= scale;
}

Image& Row(UiNode parent, float anchorX, float anchorY, float x, float y, float width, float height, bool highlight) {
    Image& row = RowImage(parent, highlight);
    Place(row, anchorX, anchorY, x, y, width, height);
    return row;
}

UiRect& ScrollList(UiNode area, float spacing) {
    Image& viewport = Img(area, "Viewport", nullptr);
    Stretch(viewport);
    // Invisible, yet it is there to be touched, so that a drag begun between two rows still lands
    // on the list.
    viewport.color = kClear;
    viewport.catchesPointer = true;
    viewport.Owner().Add<RectMask>();

    UiRect& content = Rect("Content", viewport).Stretch({0, 1}, {1, 1});
    // Held by its top edge, so that the content grows downwards as rows are added and the first
    // row keeps its place.
    content.pivot = {0.5f, 1};
    auto& column = content.Owner().Add<StackLayout>();
    column.spacing = spacing;
    // The column sets the rows' sizes, which is why ListRow states its height through a
    // LayoutElement instead of the rectangle.
    column.controlWidth = column.controlHeight = column.expandWidth = true;
    column.padding = {4, 4, 4, 4};
    content.Owner().Add<ContentFitter>();

    // Goes on `area` itself and not on the viewport, so an area takes one list.
    auto& view = area->Add<ScrollView>();
    view.viewport = RectOf(viewport);
    view.content = content;
    return content;
}

UiRect& ListRow(UiNode list, float height, bool highlight) {
    Image& row = RowImage(list, highlight);
    auto& element = row.Owner().Add<LayoutElement>();
    // Preferred and minimum are the same, so that a full list scrolls rather than squeezing its
    // rows.
    element.preferredHeight = element.minHeight = height;
    // Starts the row hidden and delays its entrance, which gives the caller time to fill it.
    UiJuice::RowIn(row);
    return RectOf(row);
}

RichLabel& RowText(UiNode row, std::string text, float size, Color color, float left, float right, Align align) {
    RichLabel& label = Text(row, std::move(text), size, color, align);
    Stretch(label, left, 6, right, 6);
    return label;
}

Button& RowButton(UiNode row, std::string label, Style style, float width, float height, Action onClick, SpritePtr icon,
                  float rightPad) {
    Button& button = Btn(row, std::move(label), style, width, height, std::move(onClick), std::move(icon));
    // Btn leaves the position open. The negative offset moves the button inwards from the right
    // edge.
    RectOf(button).Pin({1, 0.5f}, {-rightPad, 0}, {width, height});
    return button;
}

Slider& MakeSlider(UiNode parent, float width, float height, float min, float max, float value,
                   std::function<void(float)> onChange) {
    UiRect& root = Rect("Slider", parent);
    root.size = {width, height};
    Image& frame = Img(root, "Frame", UiTheme::Pick(&UiTheme::sliderFrame), true);
    Stretch(frame);
    frame.catchesPointer = true;

    // The fill lives in an area of its own, 6 in from each side, which keeps it within the frame
    // at full value.
    Image& fill = Img(Stretch(Rect("Fill Area", root), 6, 6, 6, 6), "Fill", UiTheme::Pick(&UiTheme::sliderFill), true);
    fill.color = UiTheme::Pick(&UiTheme::titleColor, {1, 0.8f, 0.3f});
    Image& handle =
        Img(Stretch(Rect("Handle Area", root), 14, 0, 14, 0), "Handle", UiTheme::Pick(&UiTheme::sliderHandle));
    // Half as high again as the slider, for an easier grip: 60 for a height of 40.
    RectOf(handle).size = Vec2(1.5f * height);
    handle.catchesPointer = true;

    Slider& slider = root.Owner().Add<Slider>();
    slider.fill = Stretch(fill);
    slider.handle = RectOf(handle);
    slider.targetGraphic = handle;
    slider.minValue = min;
    slider.maxValue = max;
    // The limits are set before the value, and the listener is connected after it, so that
    // building the slider does not look like a change by the player.
    slider.SetValueQuietly(value);
    slider.changed.Connect(std::move(onChange));
    return slider;
}

std::vector<Ref<Image>> Pips(UiNode parent, int count, float anchorX, float anchorY, float x, float y, float width,
                             float gap) {
    std::vector<Ref<Image>> pips;
    for (int i = 0; i < count; ++i) {
        Image& pip = Img(parent, "Pip", UiTheme::Pick(&UiTheme::sliderFill), true);
        // Three pips of 40 with a gap of 10 sit at -50, 0 and 50 from `x`; four sit at -75, -25,
        // 25 and 75. A count of zero gives an empty row.
        Place(pip, anchorX, anchorY, x + (i - (count - 1) / 2.0f) * (width + gap), y, width, kPipHeight);
        pips.emplace_back(pip);
    }
    return pips;
}

void SetPips(std::span<const Ref<Image>> pips, int filled) {
    const Color lit = UiTheme::Pick(&UiTheme::titleColor, kPlainGold);
    // Lights the first `filled` pips: zero or less lights none, and more than there are lights the
    // whole row. The images must still exist.
    for (int i = 0; i < std::ssize(pips); ++i) pips[i]->color = i < filled ? lit : Color{0.4f, 0.36f, 0.5f};
}

}  // namespace vandrel::UiKit
