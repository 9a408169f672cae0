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
    /// Call before each frame. Once it holds much more than a frame needs it starts afresh, which bounds its memory.
    void Tidy();

    const AtlasRegion& White();
    /// `scale` is screen pixels for each of the sprite's.
    const AtlasRegion& Of(const SpritePtr& sprite, Vec2 scale);
    /// The style's lengths count in steps of `kGlyphStep`.
    const AtlasRegion& Of(Glyph glyph, const GlyphStyle& style);

    static constexpr float kGlyphStep = 0.25f;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct SpriteEntry {
        /// Tells a sprite from an earlier one at the same address.
        std::weak_ptr<const Sprite> sprite;
        AtlasRegion region;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    Int2 Allocate(Int2 size);

    TexturePtr page;
    std::vector<Shelf> shelves;
    std::optional<AtlasRegion> white;
    std::map<std::tuple<const Sprite*, int, int>, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs;
    /// Pixels: handed out so far, and by the first frame after starting afresh.
    int area = 0;
    std::optional<int> neededArea = 0;
};

}  // namespace vandrel
