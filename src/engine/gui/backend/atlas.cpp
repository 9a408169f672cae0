/*
 * Packs sprites and glyphs into shared texture pages and gives large pictures a texture each. Of
 * looks for a kept entry and otherwise makes the picture, which Add places on a shelf of the last
 * page or alone. Drawn stamps the entry and its page with the current frame, and the stamps decide
 * what Tidy and OpenPage may drop. Tidy advances the frame, so it has to run once per frame for
 * anything to count as old. What was dropped is made again when next asked for.
 */
#include "engine/gui/backend/atlas.h"

namespace vandrel {
namespace {

constexpr Int2 kPageSize{2048, 1024};
/// A picture of more pixels, or with a longer side, gets a texture of its own.
constexpr int kLargestShared = 400 * 400;
// Leaves room for the border that Padded adds on both sides: 1022 + 2 is exactly the page's
// height.
constexpr int kLongestShared = kPageSize.y - 2;
constexpr int kShelfStep = 8;
/// A sprite is kept at sizes this many to a halving, so that the one drawn is never much too large.
constexpr float kSizesPerOctave = 3;

/// How much of source pixel `index` lies between two places.
float Coverage(int index, float from, float to) { return std::min(to, index + 1.0f) - std::max<float>(from, index); }

/// Weighs colours by their alpha.
Color32 Average(const Bitmap& source, Vec2 from, Vec2 to) {
    const Int2 first = glm::max(Int2(from), 0);
    const Int2 end = glm::min(Int2(glm::ceil(to)), Int2(source.width, source.height));
    Vec4 sum{};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color32 pixel = source.At(x, y);
            if (pixel.a == 0) continue;
            sum +=
                Vec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * Coverage(x, from.x, to.x) * Coverage(y, from.y, to.y));
        }
    }
    if (sum.a <= 0) return {};
    // The colour is divided by the alpha gathered, but the alpha by the whole box. An opaque red
    // pixel beside a clear one averages to pure red at half alpha, not to dark red.
    const Vec3 color = Vec3(sum) / sum.a;
    return Pack(Color{color.r, color.g, color.b, sum.a / ((to.x - from.x) * (to.y - from.y))} * (1 / 255.0f));
}

/// With a border of one pixel that repeats its edge.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.width - 1), Clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return padded;
}

/// A glyph is cropped to its ink, and needs room to fade out when it is not drawn pixel for pixel.
Bitmap WithMargin(const Bitmap& glyph) {
    // The margin is clear white, not clear black, so that filtering at the rim fades the alpha
    // without darkening the colour.
    Bitmap result(glyph.width + 2, glyph.height + 2, {255, 255, 255, 0});
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) result.At(x + 1, y + 1) = glyph.At(x, y);
    }
    return result;
}

int KeptLength(int length, float scale) {
    // Rounds down to a third of a halving, so up to scale 1 the kept size is never below the drawn
    // one. Length 100 at scale 0.4: 1.32 halvings become 1, and 50 pixels are kept for 40. The
    // lower bound keeps log2 finite at scale zero.
    const float octaves = std::floor(-std::log2(Clamp(scale, 1.0f / length, 1)) * kSizesPerOctave) / kSizesPerOctave;
    return Clamp(CeilToInt(length * std::exp2(-octaves)), 1, length);
}

}  // namespace

Bitmap Resample(const Bitmap& source, Int2 size) {
    const Vec2 step = Vec2(source.width, source.height) / Vec2(size);
    Bitmap shrunk(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            shrunk.At(x, y) = Average(source, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
    }
    // Clear pixels take their neighbours' colour but stay clear, so that filtering pulls no dark
    // fringe over an edge. Average skips clear pixels, so those already filled do not affect the
    // rest.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (shrunk.At(x, y).a != 0) continue;
            shrunk.At(x, y) = Average(shrunk, Vec2(x - 1, y - 1), Vec2(x + 2, y + 2));
            shrunk.At(x, y).a = 0;
        }
    }
    return shrunk;
}

void Atlas::Tidy() {
    ++frame;
    DropIdleLoners();
    while (pages.size() > kMostPages) {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::drawn);
        // The frame has just advanced, so this spares pages drawn in the one that ended.
        if (oldest->drawn >= frame - 1) break;
        DropPage(oldest - pages.begin());
    }
}

const AtlasRegion& Atlas::White() {
    if (!white) white = Add(Bitmap(1, 1, Pack(kWhite)));
    return Drawn(*white);
}

const AtlasRegion& Atlas::Of(const SpritePtr& sprite, Vec2 scale) {
    const Bitmap& bitmap = sprite->bitmap.Get();
    if (bitmap.pixels.empty()) return White();
    const Int2 size{KeptLength(bitmap.width, scale.x), KeptLength(bitmap.height, scale.y)};
    const std::tuple key{sprite.get(), size.x, size.y};
    // The key holds only the sprite's address, which a new sprite may get after the old one is
    // gone; the expired check tells them apart.
    if (const auto found = sprites.find(key); found != sprites.end() && !found->second.sprite.expired()) {
        return Drawn(found->second);
    }
    // Adding may drop a page, and the entries on it.
    Entry added = Add(Resample(bitmap, size));
    SpriteEntry& entry = sprites[key];
    // An entry left by a dead sprite is about to be overwritten, so a texture of its own leaves
    // the area count first.
    Forget(entry);
    entry = {std::move(added), sprite};
    return Drawn(entry);
}

const AtlasRegion& Atlas::Of(Glyph glyph, const GlyphStyle& style) {
    const auto steps = [](float pixels) { return static_cast<std::uint64_t>(pixels / kGlyphStep + 0.5f); };
    // The index takes the bits below 16, the face 16 to 19, italic 20, the shift 24 to 27, the
    // spread 28 to 43 and the size the rest. A value too large for its field would let two glyphs
    // share a key.
    const std::uint64_t key = steps(style.pixelSize) << 44 | steps(style.spread) << 28 | steps(style.shift) << 24 |
                              style.italic << 20 | glyph.face << 16 | glyph.index;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return Drawn(found->second);

    const GlyphPicture picture = Glyphs::Draw(glyph, style);
    const Bitmap bitmap = WithMargin(picture.bitmap);
    Entry entry = Add(bitmap);
    const Vec2 corner = picture.offset - 1;
    entry.region.box = {corner, corner + Vec2(bitmap.width, bitmap.height)};
    return Drawn(glyphs[key] = std::move(entry));
}

const AtlasRegion& Atlas::Drawn(Entry& entry) {
    entry.drawn = frame;
    for (Page& page : pages) {
        if (page.texture == entry.region.texture) page.drawn = frame;
    }
    return entry.region;
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
    const Int2 size{bitmap.width, bitmap.height};
    if (size.x * size.y > kLargestShared || std::max(size.x, size.y) > kLongestShared) {
        lonerArea += size.x * size.y;
        return {{Texture::Create(bitmap), {{0, 0}, {1, 1}}}, frame, true};
    }
    const Int2 corner = Allocate(size + 2);
    // Allocate places pictures on the last page only, so this is the page that corner belongs to.
    const TexturePtr& page = pages.back().texture;
    page->Write(corner, Padded(bitmap));
    return {{page, {Vec2(corner + 1) / Vec2(kPageSize), Vec2(corner + 1 + size) / Vec2(kPageSize)}}, frame};
}

Int2 Atlas::Allocate(Int2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (!pages.empty()) {
        for (Shelf& shelf : pages.back().shelves) {
            // A height of 30 is rounded up to 32 and takes a shelf of 32 to 48, so that low
            // pictures do not use up tall shelves.
            const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
            if (suits && shelf.used + size.x <= kPageSize.x)
                return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
        }
    }
    const auto top = [&] {
        if (pages.empty() || pages.back().shelves.empty()) return 0;
        const Shelf& last = pages.back().shelves.back();
        return last.y + last.height;
    };
    if (pages.empty() || top() + height > kPageSize.y) OpenPage();
    const int y = top();
    pages.back().shelves.push_back({y, height, size.x});
    return {0, y};
}

void Atlas::OpenPage() {
    if (pages.size() >= kMostPages) {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::drawn);
        // A frame that needs every page gets one more, which Tidy drops once it is not needed.
        if (oldest->drawn < frame) DropPage(oldest - pages.begin());
    }
    pages.push_back({Texture::CreateClear(kPageSize), {}, frame});
}

void Atlas::DropPage(std::size_t index) {
    // A copy of the pointer, still valid for comparing after the page is erased. The entries go
    // with their page, so none is left pointing at it.
    const TexturePtr page = pages[index].texture;
    const auto onPage = [&](const auto& entry) { return entry.second.region.texture == page; };
    std::erase_if(sprites, onPage);
    std::erase_if(glyphs, onPage);
    if (white && white->region.texture == page) white.reset();
    pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(index));
}

void Atlas::Forget(const Entry& entry) {
    if (entry.alone)
        lonerArea -= static_cast<std::int64_t>(entry.region.texture->Width()) * entry.region.texture->Height();
}

void Atlas::DropIdleLoners() {
    // Lone textures may add up to one page's area, 2097152 pixels: eight of 500 by 500 fit, a
    // ninth does not. Past that, all idle ones go, not just enough to get below it.
    if (lonerArea <= kPageSize.x * kPageSize.y) return;
    const auto idle = [&](const auto& item) {
        const Entry& entry = item.second;
        if (!entry.alone || entry.drawn >= frame - 1) return false;
        Forget(entry);
        return true;
    };
    std::erase_if(sprites, idle);
    std::erase_if(glyphs, idle);
}

}  // namespace vandrel
