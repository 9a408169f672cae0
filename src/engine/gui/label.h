#pragma once

#include <optional>
#include <string>

#include "engine/gui/font.h"
#include "engine/gui/image.h"

namespace vandrel {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLayout;

/// Where an alignment lies in a rectangle: (0, 0) is its bottom left and (1, 1) its top right.
inline Vec2 ShareOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

struct TextEdge {
    Color color = kBlack;
    float width = 1.5f;  ///< Canvas units.
};

struct TextShadow {
    Color color = kBlack.WithAlpha(0.5f);
    Vec2 offset{0, -2};
};

/// Text in its object's rectangle: a PlainLabel or a RichLabel. Fields are read live.
class TextLabel : public Graphic {
public:
    /// What happens to lines that do not fit. The first line always shows.
    enum class Overflow { Spill, Truncate, Ellipsis };

    std::string text;
    Font font = Font::Text;
    float fontSize = 24;
    /// Turns Light into Text; the other fonts are as heavy as they come.
    bool bold = false;
    bool italic = false;
    Align align = Align::Center;
    bool wrap = true;
    Overflow overflow = Overflow::Spill;
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< Share of the font size.
    /// When set, the largest size in this range that fits stands in for `fontSize`.
    std::optional<Range> autoSize;
    /// With `autoSize` and `wrap`: the text keeps to one line while it fits there at this size or larger, and wraps
    /// only rather than shrink below it.
    std::optional<float> wrapBelow;
    std::optional<TextEdge> outline;
    std::optional<TextShadow> shadow;
    /// For typing text out; negative shows all.
    int visibleCharacters = -1;

    /// The text without its tags.
    std::string ShownText() const;
    /// The room it wants: on one line for each of its own, or wrapped at a width.
    Vec2 PreferredSize(float width = kInfinity) const;
    /// Whether any of it is cut off, or spills out of the rectangle where that was not meant.
    bool IsClipped() const;
    /// The box that its lines fill, in its rectangle's units from the pivot.
    Box2 TextBounds() const;
    /// `fontSize`, or what `autoSize` made of it.
    float FittedSize() const;

    /// For the engine.
    TextLayout& Layout() const;

private:
    mutable Transient<std::shared_ptr<TextLayout>> layout;
};

class PlainLabel : public TextLabel {};

/// Understands <b>, <i>, <color=#rrggbb[aa]> and <size=n> or <size=n%>.
class RichLabel : public TextLabel {};

}  // namespace vandrel
