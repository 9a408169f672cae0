#pragma once

#include <optional>

#include "engine/gui/label.h"

namespace vandrel {

/// What its object asks of the layout group above it. Unset values come from its label, its own group or its size.
class LayoutElement : public Component {
public:
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of the room left over.
    Vec2 flexible{};
    bool ignoreLayout = false;
};

/// Arranges the active children of its object, from the top left.
class LayoutGroup : public Component {
public:
    Insets padding;
    Align childAlign = Align::TopLeft;
};

/// A row or a column.
class StackLayout : public LayoutGroup {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    float spacing = 0;
    /// Whether it sets its children's sizes, and whether it hands them the spare room.
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    /// 0 is as many as fit.
    int columns = 0;
};

/// Sizes its object to what its group or label prefers.
class ContentFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

}  // namespace vandrel
