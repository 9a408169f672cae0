#pragma once

#include <tuple>

#include "engine/gui/backend/glyphs.h"
#include "engine/gui/backend/markup.h"
#include "engine/gui/label.h"

namespace vandrel {

struct SetGlyph {
    Glyph glyph;
    /// On the baseline, in canvas units from the rectangle's bottom left.
    Vec2 pen;
    float size = 0;
    bool italic = false;
    std::optional<Color> color;
    /// Which character of the shown text it is.
    int character = 0;
};

/// A text set in a rectangle.
struct TextBlock {
    std::vector<SetGlyph> glyphs;
    Box2 bounds;
    float fontSize = 0;
    bool clipped = false;
};

/// Sets one label's text, and does nothing again until the label or its room changes.
class TextLayout {
public:
    explicit TextLayout(const TextLabel& owner) : label(owner) {}

    const TextBlock& Set(Vec2 room);
    Vec2 Measure(float width);
    std::string ShownText();

    /// The pixel size at which it was last drawn, and when: changing text is drawn more cheaply.
    float drawnSize = 0;
    std::int64_t drawnFrame = 0;

private:
    struct Letter {
        char32_t code;
        CharacterStyle style;
        Glyph glyph;
        /// Against the letter before.
        float kerning;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
        /// Of its largest letter.
        float size = 0;
        bool wrapped = false;
        bool splitsWord = false;
        bool ellipsis = false;
    };

    using Lines = std::vector<Line>;

    void Refresh();
    float Advance(int index, int lineBegin, float size) const;
    Line MakeLine(int begin, int end, float size) const;
    /// Also moves `begin` on to the next line's start.
    Line NextLine(int& begin, float size, float width) const;
    Lines Break(float size, float width) const;
    float Height(std::span<const Line> lines) const;
    bool FitsHeight(std::span<const Line> lines, float height) const;
    bool Fits(const Lines& lines, Vec2 room) const;
    /// Also decides whether a label that would rather not wrap has to.
    float ChooseSize(Vec2 room);
    float LargestThatFits(Range sizes, Vec2 room) const;
    /// Returns whether anything was lost.
    bool Cut(Lines& lines, float size, Vec2 room) const;
    void Shorten(Line& line, float size, float width) const;
    void Place(const Lines& lines, Vec2 room);

    const TextLabel& label;

    std::optional<std::string> text;
    std::tuple<Font, bool, bool> face;
    std::tuple<float, float, float, float, float, bool, std::optional<float>, Align, TextLabel::Overflow> style;
    /// Set by the last layout: the label wraps, but this text fitted on one line at a size it allows.
    bool keptToOneLine = false;
    std::vector<Letter> letters;

    std::optional<Vec2> blockRoom;
    TextBlock block;
    /// The width asked for and the answer, unbounded and bounded: a layout group asks both every frame.
    std::optional<std::pair<float, Vec2>> measured[2];
};

}  // namespace vandrel
