/*
 * Remembers explored land as one bit for each cell of a 64 by 64 grid. Both Reveal methods go
 * through RevealWhere, which only ever sets bits, while Decode replaces them all. Either way
 * `dirty` is raised, and Picture repaints its texture when next asked.
 */
#include "game/world/fog_of_war.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/math/strings.h"

namespace vandrel {
namespace {

constexpr Color32 kUnexplored{10, 12, 22, 190};
constexpr Color32 kExplored{10, 12, 22, 0};

}  // namespace

// Not clamped: a point outside the world gives a cell below 0 or above 63, which callers must deal
// with.
Int2 FogOfWar::CellAt(Vec2 point) const {
    const Vec2 cell = (point - world.min) / world.Size() * static_cast<float>(kSize);
    return {FloorToInt(cell.x), FloorToInt(cell.y)};
}

bool FogOfWar::Explored(Vec3 point) const {
    if (!world.Contains(XZ(point))) return false;
    const Int2 cell = CellAt(XZ(point));
    // A point on the far edge comes out as cell 64, which would read the next row or run past the
    // array.
    return cell.x < kSize && cell.y < kSize && IsSet(cell.y * kSize + cell.x);
}

float FogOfWar::ExploredPercent() const {
    int explored = 0;
    for (const std::uint8_t byte : bits) explored += std::popcount(byte);
    return explored * 100.0f / kCellCount;
}

template <class Test>
void FogOfWar::RevealWhere(Box2 bounds, Test holds) {
    // For a shape wholly outside the world, first ends up beyond last and the loops do not run.
    const Int2 first = glm::max(CellAt(bounds.min), 0);
    const Int2 last = glm::min(CellAt(bounds.max), kSize - 1);
    const Vec2 cellSize = world.Size() / static_cast<float>(kSize);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const int cell = row * kSize + column;
            if (IsSet(cell) || !holds(world.min + (Vec2(column, row) + 0.5f) * cellSize)) continue;
            // Cell 10 is bit 2 of byte 1.
            bits[cell / 8] |= 1 << cell % 8;
            dirty = true;
        }
    }
}

void FogOfWar::Reveal(Vec3 center, float radius) {
    RevealWhere({XZ(center) - radius, XZ(center) + radius},
                [&](Vec2 point) { return LengthSquared(point - XZ(center)) <= Square(radius); });
}

void FogOfWar::Reveal(Box2 area) {
    RevealWhere(area, [&](Vec2 point) { return area.Contains(point); });
}

std::string FogOfWar::Encode() const { return EncodeBase64(bits); }

bool FogOfWar::Decode(std::string_view text) {
    const auto bytes = DecodeBase64(text);
    if (!bytes || bytes->size() != bits.size()) return false;
    std::ranges::copy(*bytes, bits.begin());
    dirty = true;
    return true;
}

const TexturePtr& FogOfWar::Picture() {
    if (!picture) picture = Texture::Create(Bitmap(kSize, kSize));
    // The flag starts out true, so a new texture is painted at once.
    if (std::exchange(dirty, false)) {
        std::vector<Color32>& pixels = picture->Edit().pixels;
        for (int cell = 0; cell < kCellCount; ++cell) pixels[cell] = IsSet(cell) ? kExplored : kUnexplored;
    }
    return picture;
}

}  // namespace vandrel
