/*
 * Makes the basic pieces of a screen: rectangles, images, labels and buttons, each created under a
 * given parent and returned for further changes. Larger pieces are put together from smaller ones,
 * so a button is an image with a Button component, an optional icon and a label. Sprites, fonts
 * and some colours come from the current theme, with fallbacks in several places for when there is
 * none. SetLabel and SetStyle later find a button's parts by component type and by the name
 * "Icon", so those have to stay as Btn made them.
 */
#include "game/ui/ui_kit.h"

#include "game/core/game_audio.h"
#include "game/ui/juice_components.h"
#include "game/ui/ui_polish.h"

namespace vandrel::UiKit {
namespace {

/// The height that button sprites are drawn for.
constexpr float kButtonArtHeight = 111;
constexpr Range kButtonFontSizes{14, 30};
constexpr float kButtonTextInset = 14;

// A button 80 high gives about 0.72. Below about 50 it stays at 0.45, and above 111 at 1, so that
// borders are neither crushed nor enlarged.
float BorderScale(float height) { return Clamp(height / kButtonArtHeight, 0.45f, 1); }
// How far icon and label move up from the middle, in proportion to the scaled border; zero without
// a theme.
float Lift(float height) { return T() ? T()->buttonLift * BorderScale(height) : 0; }

void TintWhiteIcon(Image& icon, Style style) {
    // Icons with colours of their own are left as drawn.
    if (IsWhiteIcon(icon.sprite)) icon.color = LabelColor(style);
}

void AddButtonIcon(Button& button, SpritePtr sprite, Style style, float height) {
    Image& icon = Icon(button, "Icon", std::move(sprite));
    // Measured from the left edge: at height 80 the icon is 40 wide and centred at 39.6, so it
    // ends at 59.6.
    Place(icon, 0, 0.5f, height * 0.42f + 6, 2 + Lift(height) / 2, height / 2, height / 2);
    TintWhiteIcon(icon, style);
}

void AddButtonLabel(Button& button, std::string text, Style style, float height, float leftInset) {
    // A height of 60 gives 21.6; from about 83 up the size stays at 30.
    const float size = std::min(height * 0.36f, kButtonFontSizes.max);
    RichLabel& label = Text(button, std::move(text), size, LabelColor(style), Align::Center);
    Stretch(label, leftInset, 8, kButtonTextInset, 12).position.y += Lift(height);
    // On a very low button the size falls below 14, and the lower limit follows it so that the
    // range does not turn upside down.
    label.autoSize = Range{std::min(kButtonFontSizes.min, size), size};
    label.bold = true;
    label.wrap = false;
    // Comes after `bold` is set, because it clears the flag when the theme has a title font.
    // Without one, the label stays bold.
    UseTitleFont(label);
}

}  // namespace

UiRect& Rect(std::string name, UiNode parent) { return UiRect::Create(std::move(name), &*parent); }

UiRect& Stretch(UiNode rect, float left, float bottom, float right, float top) {
    return rect.Rect().Stretch({left, bottom, right, top});
}

UiRect& Place(UiNode rect, float anchorX, float anchorY, float x, float y, float width, float height) {
    // Set first, since the offset is meant for the rectangle's centre.
    rect.Rect().pivot = {0.5f, 0.5f};
    return rect.Rect().Place({anchorX, anchorY}, {x, y}, {width, height});
}

Image& Img(UiNode parent, std::string name, SpritePtr sprite, bool sliced, float borderScale) {
    Image& image = Rect(std::move(name), parent).Owner().Add<Image>();
    // Read here because `sprite` is moved from further down. A null sprite counts as having no
    // border.
    const Insets border = sprite ? sprite->border : Insets{};
    if (sliced && border.left + border.bottom + border.right + border.top > 0) {
        image.mode = Image::Mode::Sliced;
        // Keeps the scale above zero whatever the caller passes.
        image.borderScale = std::max(borderScale, 0.01f);
    }
    image.sprite = std::move(sprite);
    return image;
}

Image& Icon(UiNode parent, std::string name, SpritePtr sprite) {
    Image& image = Img(parent, std::move(name), std::move(sprite));
    image.preserveAspect = true;
    return image;
}

RichLabel& Text(UiNode parent, std::string text, float size, Color color, Align align, bool outline) {
    RichLabel& label = Rect("Text", parent).Owner().Add<RichLabel>();
    if (T() && T()->font) label.font = *T()->font;
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.overflow = TextLabel::Overflow::Ellipsis;
    if (outline) label.Owner().Add<TextOutline>();
    return label;
}

RichLabel& Text(UiNode parent, std::string text, float size, Align align) {
    return Text(parent, std::move(text), size, UiTheme::Pick(&UiTheme::textColor), align);
}

void UseTitleFont(RichLabel& label) {
    if (!T() || !T()->titleFont) return;
    label.font = *T()->titleFont;
    label.bold = false;
    // The outline was applied with the previous font, so it is applied again for the new one.
    if (auto* outline = label.Owner().Get<TextOutline>()) outline->Apply();
}

SpritePtr StyleSprite(Style style) {
    switch (style) {
        case Style::Green: return UiTheme::Pick(&UiTheme::buttonGreen);
        case Style::Yellow: return UiTheme::Pick(&UiTheme::buttonYellow);
        case Style::Red: return UiTheme::Pick(&UiTheme::buttonRed);
        case Style::Blue: return UiTheme::Pick(&UiTheme::buttonBlue);
        default: return UiTheme::Pick(&UiTheme::buttonGray);
    }
}

Color LabelColor(Style style) {
    switch (style) {
        case Style::Green: return {0.02f, 0.33f, 0.2f};
        case Style::Yellow: return {0.4f, 0.22f, 0.03f};
        case Style::Gray: return {0.12f, 0.11f, 0.16f};
        // Red and Blue, the darker faces, take white text.
        default: return kWhite;
    }
}

bool IsWhiteIcon(const SpritePtr& sprite) { return sprite && sprite->name.starts_with("icon_white"); }

Button& Btn(UiNode parent, std::string label, Style style, float width, float height, Action onClick, SpritePtr icon) {
    // The name is built from a copy of `label`, which is moved into the text at the end.
    Image& face = Img(parent, label + " Button", StyleSprite(style), true, BorderScale(height));
    face.catchesPointer = true;
    // Without art the face would be plain white, so it gets a green of its own.
    if (!face.sprite) face.color = {0.3f, 0.6f, 0.3f};
    RectOf(face).size = {width, height};

    Button& button = face.Owner().Add<Button>();
    button.targetGraphic = face;
    button.colors.pressed = {0.8f, 0.8f, 0.8f};
    button.colors.disabled = {0.55f, 0.55f, 0.55f, 0.85f};
    button.clicked.Connect(std::move(onClick));
    // The sound is connected in addition to `onClick`, so callers need not play it.
    button.clicked.Wire(GameAudio::Click);
    face.Owner().Add<ButtonJuice>();

    // Passed on without a move, because the line after tests `icon` again for the inset.
    if (icon) AddButtonIcon(button, icon, style, height);
    // With an icon the text starts at 0.8 of the height: at 80 that is 64, just past the icon's
    // end at 59.6.
    AddButtonLabel(button, std::move(label), style, height, icon ? height * 0.8f : kButtonTextInset);
    return button;
}

Button& CloseButton(UiNode popup, Action onClick) {
    Button& button = Btn(popup, "", Style::Red, 84, 80, std::move(onClick), UiTheme::Pick(&UiTheme::iconClose));
    RectOf(button).Place({1, 1}, {-60, -60}, RectOf(button).size);
    if (const Object* icon = button.Owner().FindChild("Icon")) {
        // Btn puts an icon at the left to make room for text. With an empty label it belongs in
        // the middle, still raised by the lift.
        RectOf(*icon).Place({0.5f, 0.5f}, {0, Lift(RectOf(button).size.y) / 2}, RectOf(*icon).size);
    }
    return button;
}

void SetLabel(Button& button, std::string label) {
    if (auto* text = button.Owner().GetBelow<RichLabel>(Inactive::Include)) text->text = std::move(label);
}

void SetStyle(Button& button, Style style) {
    auto* face = dynamic_cast<Image*>(button.targetGraphic.Get());
    // If the theme has no sprite for the style, the old face stays, though the label and icon
    // colours still change.
    if (SpritePtr sprite = StyleSprite(style); face && sprite) face->sprite = std::move(sprite);
    for (RichLabel* label : button.Owner().GetAllBelow<RichLabel>(Inactive::Include)) label->color = LabelColor(style);
    for (Image* image : button.Owner().GetAllBelow<Image>(Inactive::Include)) {
        // The button's own face is an Image too, and the name check keeps it from being tinted.
        if (image->Name() == "Icon") TintWhiteIcon(*image, style);
    }
}

Canvas* RootCanvas(UiNode node) {
    Canvas* nearest = node ? node->GetAbove<Canvas>() : nullptr;
    return nearest ? &nearest->Root() : nullptr;
}

}  // namespace vandrel::UiKit
