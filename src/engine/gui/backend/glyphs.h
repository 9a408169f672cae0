#pragma once

#include <cstdint>

#include "engine/gui/font.h"

// The fonts as text layout and drawing see them. Lengths are shares of the font size unless they say otherwise.
namespace vandrel {

/// Every font is set on the same lines, which put capitals in the middle.
inline constexpr float kAscent = 0.96f;
inline constexpr float kLineHeight = 1.2f;

struct Glyph {
    std::uint8_t face = 0;
    std::uint16_t index = 0;
    float advance = 0;
};

struct GlyphStyle {
    float pixelSize = 0;
    /// Pixels by which the shape grows on every side, for an outline.
    float spread = 0;
    /// Pixels, 0..1, by which it is moved right.
    float shift = 0;
    bool italic = false;
};

struct GlyphPicture {
    Bitmap bitmap;
    /// Pixels from the pen to the bitmap's bottom left.
    Int2 offset{};
};

namespace Glyphs {

/// The font's box for a character that no font has.
Glyph Find(Font font, char32_t character);
float Kerning(Glyph left, Glyph right);
GlyphPicture Draw(Glyph glyph, const GlyphStyle& style);

}  // namespace Glyphs
}  // namespace vandrel
