#pragma once

#include <map>
#include <unordered_map>

#include "engine/gui/backend/glyphs.h"
#include "engine/gui/image.h"

namespace vandrel {

/// A picture's place in a texture.
struct AtlasRegion {
    TexturePtr texture;
    Box2 uv;
    /// For a glyph, its pixels measured from the pen.
    Box2 box;
};

/// Shrinks by averaging. Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe.
Bitmap Resample(const Bitmap& source, Int2 size);

/// Keeps sprites and glyphs together on shared pages, each at about the size at which it is drawn: that stays sharp
/// without mipmaps, whose levels would bleed into each other.
class Atlas {
public:
    /// Call before each frame. Past `kMostPages` pages, a new page takes the place of the one drawn least lately, so
    /// that only what lay there is made again and memory stays bounded.
    void Tidy();

    const AtlasRegion& White();
    /// `scale` is screen pixels for each of the sprite's.
    const AtlasRegion& Of(const SpritePtr& sprite, Vec2 scale);
    /// The style's lengths count in steps of `kGlyphStep`.
    const AtlasRegion& Of(Glyph glyph, const GlyphStyle& style);

    static constexpr float kGlyphStep = 0.25f;
    static constexpr std::size_t kMostPages = 2;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct Page {
        TexturePtr texture;
        /// Only the page being filled has shelves; what the others have left is lost.
        std::vector<Shelf> shelves;
        std::int64_t drawn = 0;
    };
    struct Entry {
        AtlasRegion region;
        std::int64_t drawn = 0;
        /// On a texture of its own.
        bool alone = false;
    };
    struct SpriteEntry : Entry {
        /// Tells a sprite from an earlier one at the same address.
        std::weak_ptr<const Sprite> sprite;
    };

    /// Notes that the region is drawn in this frame.
    const AtlasRegion& Drawn(Entry& entry);
    Entry Add(const Bitmap& bitmap);
    Int2 Allocate(Int2 size);
    void OpenPage();
    void DropPage(std::size_t index);
    /// Takes a picture with a texture of its own off the count.
    void Forget(const Entry& entry);
    /// Forgets pictures with a texture of their own that were not drawn in the last frame, once they hold a page.
    void DropIdleLoners();

    /// The last is being filled.
    std::vector<Page> pages;
    std::optional<Entry> white;
    std::map<std::tuple<const Sprite*, int, int>, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, Entry> glyphs;
    std::int64_t frame = 0;
    /// Pixels of the pictures with a texture of their own.
    std::int64_t lonerArea = 0;
};

}  // namespace vandrel
