#pragma once

#include <span>
#include <string_view>

#include "game/ui/ui_kit.h"

/// What the menu's panels build alike.
namespace vandrel::PanelParts {

/// A grey button at a strip's left edge.
Button& Tab(UiNode strip, std::string label, Vec2 size, float x, Action onClick);
/// Gives one button a style and greys the others.
void MarkSelected(std::span<const Ref<Button>> buttons, int selected, UiKit::Style style = UiKit::Style::Yellow);

/// A scrolling list, sunk into the panel. Returns the content to add rows to.
UiRect& SunkenList(UiNode area, float spacing);
/// The rows leave the layout at once.
void ClearRows(UiNode list);
void ScrollToTop(UiNode list);

/// A bar that only shows a value, dark enough for a white label on it.
Slider& Meter(UiNode parent, float width, float height);
/// Keeps a button's label readable while it cannot be pressed.
void DimGently(Button& button);

/// A picture in a square frame at a row's left end. Returns the picture.
Image& RowEmblem(UiNode row, std::string_view icon, std::string_view frame, float size);
/// Where a row's text begins, beside an emblem of that size.
constexpr float BesideEmblem(float size) { return size + 36; }

}  // namespace vandrel::PanelParts
