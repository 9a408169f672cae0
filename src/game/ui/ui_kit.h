#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/gui/controls.h"
#include "game/ui/ui_node.h"
#include "game/ui/ui_theme.h"

/// Builds screens in the active theme. Lengths are canvas units. Nothing catches touches unless it says so.
namespace vandrel::UiKit {

/// Font sizes.
inline constexpr float Title = 46;
inline constexpr float Heading = 34;
inline constexpr float Body = 28;
inline constexpr float Small = 22;

/// Stands in for the title colour where there is no theme.
inline constexpr Color kPlainGold{1, 0.92156863f, 0.015686275f};

enum class Style { Green, Yellow, Gray, Red, Blue };

inline const UiTheme* T() { return UiTheme::Current(); }

// Rectangles, pictures and texts.

UiRect& Rect(std::string name, UiNode parent);
UiRect& Stretch(UiNode rect, float left = 0, float bottom = 0, float right = 0, float top = 0);
/// Centres the rectangle on a point measured from an anchor.
UiRect& Place(UiNode rect, float anchorX, float anchorY, float x, float y, float width, float height);
/// Sliced only when asked and the sprite has a border.
Image& Img(UiNode parent, std::string name, SpritePtr sprite, bool sliced = false, float borderScale = 1);
/// A picture that keeps its proportions.
Image& Icon(UiNode parent, std::string name, SpritePtr sprite);
/// A wrapping label named "Text" that ends in an ellipsis when it does not fit.
RichLabel& Text(UiNode parent, std::string text, float size, Color color, Align align, bool outline = false);
/// In the theme's text colour.
RichLabel& Text(UiNode parent, std::string text, float size, Align align);
void UseTitleFont(RichLabel& label);

// Buttons.

SpritePtr StyleSprite(Style style);
Color LabelColor(Style style);
/// White icons take the colour of their button's label.
bool IsWhiteIcon(const SpritePtr& sprite);
/// Named after its label, with " Button". It clicks audibly and gives way when pressed. `onClick` may be empty.
Button& Btn(UiNode parent, std::string label, Style style, float width, float height, Action onClick,
            SpritePtr icon = nullptr);
/// The red cross on a popup's top right corner.
Button& CloseButton(UiNode popup, Action onClick);
void SetLabel(Button& button, std::string label);
void SetStyle(Button& button, Style style);

// Popups and lists.

/// Returns the panel, to put content on. Its parent, the dim layer called `name`, is the popup's root and blocks the
/// screen below. An empty title leaves the ribbon out.
UiRect& Popup(UiNode canvas, std::string name, float width, float height, const std::string& title,
              bool redRibbon = false);
/// Whether any popup built by `Popup` is open, dimming what lies below it, whatever its name or canvas. Unlike
/// FirstTimeGuide::OtherPopupOpen it counts the popups on the main menu's own canvas, and knows a popup by its dim
/// layer rather than by its name.
bool PopupOpen();
/// A popup's panel and ribbon alone, without the dim layer or an entrance.
UiRect& Panel(UiNode parent, std::string name, float width, float height, const std::string& title,
              bool redRibbon = false);
/// What to scale by, so that something laid out for a canvas 1500 × 1000 fits a lower or narrower one.
float FitScale(const Canvas& canvas);
/// Scales a rectangle, and its offset from its anchor, by FitScale of its canvas.
void FitToCanvas(UiRect& rect);
Image& Row(UiNode parent, float anchorX, float anchorY, float x, float y, float width, float height,
           bool highlight = false);
/// Makes `area` scroll, and returns the content to add rows to.
UiRect& ScrollList(UiNode area, float spacing);
UiRect& ListRow(UiNode list, float height, bool highlight = false);
RichLabel& RowText(UiNode row, std::string text, float size, Color color, float left, float right, Align align);
/// Hugs the row's right edge.
Button& RowButton(UiNode row, std::string label, Style style, float width, float height, Action onClick,
                  SpritePtr icon = nullptr, float rightPad = 16);

// Sliders and pips.

/// Building it reports no change.
Slider& MakeSlider(UiNode parent, float width, float height, float min, float max, float value,
                   std::function<void(float)> onChange);
/// A row of pips centred on `x`.
std::vector<Ref<Image>> Pips(UiNode parent, int count, float anchorX, float anchorY, float x, float y, float width,
                             float gap);
void SetPips(std::span<const Ref<Image>> pips, int filled);

/// The outermost canvas on or above an object; null for null, and where there is none.
Canvas* RootCanvas(UiNode node);

}  // namespace vandrel::UiKit
