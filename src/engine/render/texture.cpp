/*
 * Holds pictures in memory and notes which blocks of them the GPU has yet to receive. Write copies
 * a clipped block and records it through AddChange, which merges blocks where that costs little;
 * Edit gives up the record and marks the whole picture. A target has a size but no pixels, so
 * Write leaves it alone and EncodePng returns nothing for it.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

namespace vandrel {

std::string EncodePng(const Bitmap& bitmap) {
    std::string bytes;
    if (bitmap.pixels.empty()) return bytes;
    std::vector<Color32> topFirst;
    topFirst.reserve(bitmap.pixels.size());
    // Walks back from the end a row at a time, as a PNG starts with its top row and a Bitmap with
    // its bottom one.
    for (auto row = bitmap.pixels.end(); row != bitmap.pixels.begin(); row -= bitmap.width) {
        topFirst.insert(topFirst.end(), row - bitmap.width, row);
    }
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, bitmap.width, bitmap.height, sizeof(Color32), topFirst.data(), 0);
    return bytes;
}

TexturePtr Texture::Create(Bitmap bitmap, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    texture->settings = settings;
    return texture;
}

TexturePtr Texture::CreateClear(Int2 size, TextureSettings settings) {
    TexturePtr texture = Create(Bitmap(size.x, size.y), settings);
    texture->clearBesideChanges = true;
    return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap.width = std::max(width, 1);
    texture->bitmap.height = std::max(height, 1);
    texture->isTarget = true;
    return texture;
}

Bitmap& Texture::Edit() {
    clearBesideChanges = false;
    // The caller may write anywhere through the reference, so one block larger than any picture
    // replaces those recorded.
    changes = {{{}, Int2(std::numeric_limits<int>::max())}};
    return bitmap;
}

void Texture::Write(Int2 corner, const Bitmap& block) {
    const Int2 from = glm::max(corner, 0);
    const Int2 to = glm::min(corner + Int2(block.width, block.height), Int2(Width(), Height()));
    if (isTarget || from.x >= to.x || from.y >= to.y) return;
    for (int y = from.y; y < to.y; ++y) {
        // With the corner at x = -2, the picture's column 0 takes the block's column 2.
        for (int x = from.x; x < to.x; ++x) bitmap.At(x, y) = block.At(x - corner.x, y - corner.y);
    }
    AddChange({from, to});
}

void Texture::AddChange(Change change) {
    // Past this many, the blocks become one: each costs a call to the driver.
    constexpr std::size_t kMostChanges = 16;
    const auto area = [](const Change& block) {
        const Int2 size = block.to - block.from;
        return static_cast<std::int64_t>(size.x) * size.y;
    };
    const auto joined = [](const Change& a, const Change& b) {
        return Change{glm::min(a.from, b.from), glm::max(a.to, b.to)};
    };
    // Glyphs laid side by side on a shelf join into one block, which sends next to nothing more.
    for (Change& kept : changes) {
        // Joins when the common box is at most a quarter larger than both areas together. Two 10
        // by 10 blocks side by side make 200 against 200 and join; with a gap of 10 between them
        // it is 300, and they stay apart.
        if (4 * area(joined(kept, change)) <= 5 * (area(kept) + area(change))) {
            kept = joined(kept, change);
            return;
        }
    }
    if (changes.size() < kMostChanges) return changes.push_back(change);
    for (const Change& kept : changes) change = joined(kept, change);
    changes = {change};
}

}  // namespace vandrel
