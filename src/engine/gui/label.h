#pragma once

#include <optional>
#include <string>

#include "engine/gui/font.h"
#include "engine/gui/image.h"

namespace vandrel {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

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
    /// What happens to lines that do not fit.
    enum class Overflow { Spill, Truncate, Ellipsis };

    std::string text;
    Font font = Font::Text;
    float fontSize = 24;
    bool bold = false;
    bool italic = false;
    Align align = Align::Center;
    bool wrap = true;
    Overflow overflow = Overflow::Spill;
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< Share of the font size.
    /// When set, the largest size in this range that fits stands in for `fontSize`.
    std::optional<Range> autoSize;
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
};

class PlainLabel : public TextLabel {};

/// Understands <b>, <i>, <color=#rrggbb[aa]> and <size=n> or <size=n%>.
class RichLabel : public TextLabel {};

}  // namespace vandrel
