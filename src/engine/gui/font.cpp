/*
 * Turns characters into glyphs, kerning and pictures with FreeType and stb_truetype. Glyphs::Find
 * maps a font and a character to a Glyph, which names a face and an index within it; Kerning and
 * Draw use that to return to the same face. Faces open on first use. They, the stroker and the
 * caches belong to one Library for each thread, so none of them needs a lock, and a glyph may be
 * looked up once on every thread.
 */
#include "engine/gui/font.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <stb/stb_truetype.h>

#include "engine/device/files.h"
#include "engine/gui/backend/glyphs.h"

namespace vandrel {
namespace {

/// In the order of Font, then the fallback.
constexpr std::array kFiles{"Lato-Black.ttf", "Lato-Bold.ttf", "Vollkorn-Black.ttf", "materialdesignicons-webfont.ttf",
                            "DejaVuSans-Bold.ttf"};
// The fallback has to stay last, and a new font goes before it at its place in Font, because a
// Font is cast straight to an index here.
constexpr std::uint8_t kFallback = kFiles.size() - 1;
constexpr float kItalicSlant = 0.2f;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Face {
    // Both readers below point into these bytes without copying them, so they must not change or
    // move while the face is open.
    std::string bytes;
    FT_Face outlines = nullptr;
    /// FreeType reads only the old kerning table, which not every font has.
    stbtt_fontinfo pairs{};
    // In ems, by the pair of glyph indices.
    std::unordered_map<std::uint32_t, float> kerning;
};

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) {
            throw std::runtime_error("FreeType did not start");
        }
    }
    Library(const Library&) = delete;
    // The stroker goes before the library it was made from. FT_Done_FreeType also closes the
    // faces, whose bytes are still there, as members are destroyed after this body.
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    Face& At(std::uint8_t number) {
        Face& face = faces[number];
        if (!face.outlines) Open(face, std::string("fonts/") + kFiles[number]);
        return face;
    }

    FT_Stroker stroker = nullptr;
    std::unordered_map<std::uint32_t, Glyph> glyphs;

private:
    void Open(Face& face, const std::string& path) {
        // A file that cannot be read leaves no bytes. FreeType refuses those, so it ends in the
        // same exception as a damaged font.
        face.bytes = Files::ReadAsset(path).value_or("");
        const auto* data = reinterpret_cast<const FT_Byte*>(face.bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(face.bytes.size()), 0, &face.outlines) ||
            !stbtt_InitFont(&face.pairs, data, 0)) {
            throw std::runtime_error("The font " + path + " is missing or damaged");
        }
    }

    FT_Library library = nullptr;
    std::array<Face, kFiles.size()> faces;
};

/// FreeType's faces serve one thread at a time, so each thread that draws text has its own.
Library& Fonts() {
    thread_local Library library;
    return library;
}

/// Old-style figures make "10" read as "Io": takes the digit of a capital's height where the font has one.
FT_UInt LiningFigure(FT_Face face, FT_UInt digit) {
    std::array<char, 32> name{};
    // A font without glyph names reports an error here and keeps its digit.
    if (FT_Get_Glyph_Name(face, digit, name.data(), name.size())) return digit;
    // For a glyph named "one" this looks for "one.lf"; index 0 means that there is none.
    const FT_UInt lining = FT_Get_Name_Index(face, (std::string(name.data()) + ".lf").c_str());
    return lining != 0 ? lining : digit;
}

Glyph GlyphIn(std::uint8_t number, char32_t character) {
    const FT_Face face = Fonts().At(number).outlines;
    FT_UInt index = FT_Get_Char_Index(face, character);
    if (character >= '0' && character <= '9') index = LiningFigure(face, index);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units. Divided by the units of an em it fits every size:
    // 1200 of 2000 is 0.6 of the font size.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {number, static_cast<std::uint16_t>(index), static_cast<float>(advance) / face->units_per_EM};
}

Glyph Search(Font font, char32_t character) {
    const Glyph own = GlyphIn(static_cast<std::uint8_t>(font), character);
    // Index 0 is a font's sign for a missing character. If the fallback lacks it too, the font's
    // own index 0 is returned, which is how HasGlyph can tell.
    if (own.index != 0) return own;
    const Glyph fallback = GlyphIn(kFallback, character);
    return fallback.index != 0 ? fallback : own;
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // FreeType's first row is the top one, while y counts from the bottom here: in a
            // picture 10 high, y = 0 reads row 9.
            bitmap.At(x, y) = {255, 255, 255, coverage.buffer[(bitmap.height - 1 - y) * coverage.pitch + x]};
        }
    }
    // `top` is the height of the upper edge over the baseline, and the offset wants the lower
    // edge: top 12 and height 15 give -3, three pixels below the baseline.
    const Int2 offset{glyph.left, glyph.top - bitmap.height};
    return {std::move(bitmap), offset};
}

}  // namespace

Glyph Glyphs::Find(Font font, char32_t character) {
    auto& known = Fonts().glyphs;
    // Two bits hold the four fonts; a fifth would share keys with the next character. 'A' (65) in
    // Title (2) gives 65 * 4 + 2 = 262.
    const std::uint32_t key = character << 2 | static_cast<std::uint32_t>(font);
    const auto found = known.find(key);
    return found != known.end() ? found->second : known[key] = Search(font, character);
}

float Glyphs::Kerning(Glyph left, Glyph right) {
    if (left.face != right.face) return 0;
    Face& face = Fonts().At(left.face);
    // The left index fills the upper 16 bits, so a pair and its reverse are separate entries.
    // Pairs without kerning are kept as 0 and not asked for again.
    const auto [entry, isNew] = face.kerning.try_emplace(std::uint32_t{left.index} << 16 | right.index);
    if (isNew) {
        const int units = stbtt_GetGlyphKernAdvance(&face.pairs, left.index, right.index);
        entry->second = static_cast<float>(units) / face.outlines->units_per_EM;
    }
    return entry->second;
}

// Slants and shifts the outline, widens it by `spread`, and only then turns it into pixels. When
// FreeType fails on the way, the picture is empty.
GlyphPicture Glyphs::Draw(Glyph glyph, const GlyphStyle& style) {
    const FT_Face face = Fonts().At(glyph.face).outlines;
    if (FT_Set_Char_Size(face, 0, RoundToInt(style.pixelSize * kSubpixels), 0, 0) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    constexpr FT_Fixed kOne = 0x10000;
    // In 16.16 fixed point. Each point moves right by 0.2 of its height over the baseline: 10
    // pixels up, that is 2 pixels.
    const FT_Matrix slant{kOne, style.italic ? RoundToInt(kItalicSlant * kOne) : 0, 0, kOne};
    FT_Outline_Transform(&face->glyph->outline, &slant);
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(style.shift * kSubpixels), 0);

    FT_Glyph shape = nullptr;
    // Takes a copy out of the face's slot, which the next load overwrites. The copy is ours to
    // free.
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (style.spread > 0) {
        FT_Stroker_Set(Fonts().stroker, RoundToInt(style.spread * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape by its outer border and frees the old one.
        FT_Glyph_StrokeBorder(&shape, Fonts().stroker, false, true);
    }
    GlyphPicture picture;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // `shape` is the bitmap if rendering worked and the outline if not; either way it is freed
    // here.
    FT_Done_Glyph(shape);
    return picture;
}

bool HasGlyph(Font font, char32_t character) { return Glyphs::Find(font, character).index != 0; }

Bitmap RenderGlyph(Font font, char32_t character, int pixelSize) {
    return Glyphs::Draw(Glyphs::Find(font, character), {.pixelSize = static_cast<float>(pixelSize)}).bitmap;
}

std::optional<char32_t> IconCharacter(std::string_view name) {
    const FT_Face face = Fonts().At(static_cast<std::uint8_t>(Font::Icons)).outlines;
    const FT_UInt wanted = FT_Get_Name_Index(face, std::string(name).c_str());
    FT_UInt index = 0;
    // Walks the font's whole character map on each call. An unknown name makes `wanted` 0, which
    // the loop never meets, so the result is empty.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        if (index == wanted) return static_cast<char32_t>(code);
    }
    return std::nullopt;
}

}  // namespace vandrel
