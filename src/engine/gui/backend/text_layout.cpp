/*
 * Breaks a label's text into lines, picks the font size, cuts what does not fit and places the
 * glyphs. Set and Measure both begin with Refresh, which drops cached results when the label has
 * changed. Set then runs ChooseSize, Break, Cut (unless the label may spill) and Place in that
 * order, as each works on what the one before decided.
 */
#include "engine/gui/backend/text_layout.h"

#include <utility>

#include "engine/math/strings.h"

namespace vandrel {
namespace {

/// Canvas units that rounding may add: text must fit the very room that it asked for.
constexpr float kTolerance = 0.01f;
/// The blank share of the font size above and below a block, which may stick out of the rectangle.
constexpr float kLeading = 0.2f;
constexpr float kAutoSizeStep = 0.5f;
constexpr char32_t kEllipsis = U'…';

bool MayBreakAfter(char32_t code) { return code == ' ' || code == '-' || code == U'—'; }

}  // namespace

void TextLayout::Refresh() {
    const Range sizes = label.autoSize.value_or(Range{});
    const auto newFace = std::tuple(label.font, label.bold, label.italic);
    const auto newStyle = std::tuple(label.fontSize, sizes.min, sizes.max, label.lineSpacing, label.letterSpacing,
                                     label.wrap, label.wrapBelow, label.align, label.overflow);
    // A new style, such as another size or alignment, costs only a new layout; glyphs and kerning
    // are looked up again only for new text or another face.
    const bool sameLetters = text == label.text && face == newFace;
    if (sameLetters && style == newStyle) return;
    style = newStyle;
    blockRoom.reset();
    measured[0] = measured[1] = std::nullopt;
    if (sameLetters) return;

    text = label.text;
    face = newFace;
    letters.clear();
    for (const auto& [code, look] : ParseMarkup(label.text, dynamic_cast<const RichLabel*>(&label) != nullptr)) {
        const bool heavier = label.font == Font::Light && (label.bold || look.bold);
        const Glyph glyph = Glyphs::Find(heavier ? Font::Text : label.font, code == '\n' ? U' ' : code);
        letters.push_back({code, look, glyph, letters.empty() ? 0 : Glyphs::Kerning(letters.back().glyph, glyph)});
    }
}

float TextLayout::Advance(int index, int lineBegin, float size) const {
    const Letter& letter = letters[index];
    const float gap = index == lineBegin ? 0 : letter.kerning + label.letterSpacing;
    return (gap + letter.glyph.advance) * letter.style.Size(size);
}

// Blanks at the end add neither width nor height. A line left without letters takes the plain
// size, so that an empty line still has its height.
TextLayout::Line TextLayout::MakeLine(int begin, int end, float size) const {
    while (end > begin && letters[end - 1].code == ' ') --end;
    Line line{.begin = begin, .end = end, .size = begin == end ? size : 0};
    for (int i = begin; i < end; ++i) {
        line.width += Advance(i, begin, size);
        line.size = std::max(line.size, letters[i].style.Size(size));
    }
    return line;
}

TextLayout::Line TextLayout::NextLine(int& begin, float size, float width) const {
    const int count = static_cast<int>(letters.size());
    int end = begin;
    int lastBreak = begin;
    for (float used = 0; end < count && letters[end].code != '\n'; ++end) {
        used += Advance(end, begin, size);
        // A blank may overrun, since MakeLine drops it. `end > begin` puts at least one letter on
        // a line, so that Break moves on even in a room narrower than a letter.
        if (used > width + kTolerance && end > begin && letters[end].code != ' ') {
            const int next = lastBreak > begin ? lastBreak : end;
            Line line = MakeLine(begin, next, size);
            line.wrapped = true;
            line.splitsWord = lastBreak == begin;
            begin = next;
            return line;
        }
        // A dash that follows a blank is a sign, and stays with its number.
        const bool isSign = letters[end].code != ' ' && (end == begin || letters[end - 1].code == ' ');
        if (MayBreakAfter(letters[end].code) && !isSign) lastBreak = end + 1;
    }
    // Steps over the line break, or past the end of the text, which stops Break. A text that ends
    // in a line break therefore gets an empty last line.
    return MakeLine(std::exchange(begin, end + 1), end, size);
}

TextLayout::Lines TextLayout::Break(float size, float width) const {
    Lines lines;
    for (int begin = 0; !letters.empty() && begin <= static_cast<int>(letters.size());) {
        lines.push_back(NextLine(begin, size, label.wrap && !keptToOneLine ? width : kInfinity));
    }
    return lines;
}

// Spacing counts between lines, not below the last: two equal lines at a spacing of 1.5 come to
// 2.5 line heights.
float TextLayout::Height(std::span<const Line> lines) const {
    float height = 0;
    for (const Line& line : lines) height += line.size * kLineHeight * (&line == &lines.back() ? 1 : label.lineSpacing);
    return height;
}

bool TextLayout::FitsHeight(std::span<const Line> lines, float height) const {
    return lines.empty() || Height(lines) - kLeading * lines.back().size <= height + kTolerance;
}

// A split word counts as too wide, so that automatic sizing goes on shrinking until the words are
// whole.
bool TextLayout::Fits(const Lines& lines, Vec2 room) const {
    const auto tooWide = [&](const Line& line) { return line.splitsWord || line.width > room.x + kTolerance; };
    return FitsHeight(lines, room.y) && std::ranges::none_of(lines, tooWide);
}

float TextLayout::ChooseSize(Vec2 room) {
    keptToOneLine = false;
    if (!label.autoSize) return label.fontSize;
    if (label.wrap && label.wrapBelow) {
        // Set before the search, because Break reads it. The size found is tested once more below,
        // since LargestThatFits returns its smallest size even when that does not fit.
        keptToOneLine = true;
        const Range oneLine{std::max(label.autoSize->min, *label.wrapBelow), label.autoSize->max};
        const float size = LargestThatFits(oneLine, room);
        if (Fits(Break(size, room.x), room)) return size;
        keptToOneLine = false;
    }
    return LargestThatFits(*label.autoSize, room);
}

// Searches by halves over steps down from the largest size, which relies on a text that fits also
// fitting at smaller sizes. From 11.2 down to 10 the steps are 11.2, 10.7, 10.2 and 10, the last
// held at the minimum. The minimum comes back untested when nothing larger fits.
float TextLayout::LargestThatFits(Range sizes, Vec2 room) const {
    const auto sizeAt = [sizes](int steps) {
        return std::max(std::min(sizes.min, sizes.max), sizes.max - steps * kAutoSizeStep);
    };
    int fewest = 0;
    int most = CeilToInt((sizes.max - sizes.min) / kAutoSizeStep);
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        if (Fits(Break(sizeAt(middle), room.x), room)) {
            most = middle;
        } else {
            fewest = middle + 1;
        }
    }
    return sizeAt(fewest);
}

void TextLayout::Shorten(Line& line, float size, float width) const {
    const bool ellipsis = label.overflow == TextLabel::Overflow::Ellipsis;
    const float mark = ellipsis ? Glyphs::Find(label.font, kEllipsis).advance * size : 0;
    while (line.end > line.begin && line.width + mark > width + kTolerance) {
        // Making the line anew also drops a blank before the ellipsis. It loses `splitsWord` too,
        // which is why Set reads that flag before it calls Cut.
        line = MakeLine(line.begin, line.end - 1, size);
    }
    line.width += mark;
    line.ellipsis = ellipsis;
}

bool TextLayout::Cut(Lines& lines, float size, Vec2 room) const {
    bool dropped = false;
    while (lines.size() > 1 && !FitsHeight(lines, room.y)) {
        dropped |= lines.back().end > lines.back().begin;
        lines.pop_back();
    }
    bool lost = dropped;
    for (Line& line : lines) {
        // When lines with letters were dropped, the last one left goes to Shorten even if it fits,
        // so that an ellipsis can show that the text went on.
        if (line.width <= room.x + kTolerance && !(dropped && &line == &lines.back())) continue;
        Shorten(line, size, room.x);
        lost = true;
    }
    return lost;
}

void TextLayout::Place(const Lines& lines, Vec2 room) {
    const Vec2 share = ShareOf(label.align);
    const float height = Height(lines);
    // In a room 100 high, a text 40 high with a share of 0.5 has its top at 70 and its bottom at
    // 30.
    float top = (room.y - height) * share.y + height;
    block.bounds = {{room.x * share.x, top - height}, {room.x * share.x, top}};
    block.glyphs.clear();
    for (const Line& line : lines) {
        Vec2 pen{(room.x - line.width) * share.x, top - kAscent * line.size};
        block.bounds.min.x = std::min(block.bounds.min.x, pen.x);
        block.bounds.max.x = std::max(block.bounds.max.x, pen.x + line.width);
        for (int i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters[i];
            const float size = letter.style.Size(block.fontSize);
            pen.x += Advance(i, line.begin, block.fontSize);
            if (letter.code == ' ') continue;
            const Vec2 start{pen.x - letter.glyph.advance * size, pen.y};
            block.glyphs.push_back(
                {letter.glyph, start, size, label.italic || letter.style.italic, letter.style.color, i});
        }
        if (line.ellipsis) {
            block.glyphs.push_back(
                {Glyphs::Find(label.font, kEllipsis), pen, block.fontSize, label.italic, {}, line.end});
        }
        top -= line.size * kLineHeight * label.lineSpacing;
    }
}

const TextBlock& TextLayout::Set(Vec2 room) {
    Refresh();
    // The same rectangle, worked out along another path, may differ in its last digits.
    if (blockRoom && Distance(*blockRoom, room) < kTolerance / 2) return block;
    blockRoom = room;
    block.fontSize = ChooseSize(room);
    Lines lines = Break(block.fontSize, room.x);
    block.clipped = std::ranges::any_of(lines, &Line::splitsWord);
    if (label.overflow != TextLabel::Overflow::Spill) {
        block.clipped |= Cut(lines, block.fontSize, room);
    } else if (label.autoSize || std::ranges::any_of(lines, &Line::wrapped)) {
        // Text that neither wraps nor shrinks is meant to spill.
        block.clipped |= !Fits(lines, {room.x, lines.size() > 1 ? room.y : kInfinity});
    }
    Place(lines, room);
    return block;
}

Vec2 TextLayout::Measure(float width) {
    Refresh();
    // One slot is for the unbounded width and one for the last bounded width, so asking for the
    // two in turn throws neither away.
    auto& known = measured[width != kInfinity];
    if (!known || known->first != width) {
        // Measured as the label says, whatever the last layout chose.
        const bool kept = std::exchange(keptToOneLine, false);
        const Lines lines = Break(label.autoSize ? label.autoSize->max : label.fontSize, width);
        keptToOneLine = kept;
        known = {width, {lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width, Height(lines)}};
    }
    return known->second;
}

// Letters that Cut left out of the block are still included, and so are line breaks.
std::string TextLayout::ShownText() {
    Refresh();
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return EncodeUtf8(codes);
}

}  // namespace vandrel
