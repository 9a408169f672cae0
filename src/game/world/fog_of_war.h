#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace vandrel {

/// Which cells of a grid over the world have been seen. Row 0 lies at the least z, and column 0 at the least x.
class FogOfWar {
public:
    static constexpr int kSize = 64;  ///< Cells along a side.

    FogOfWar() = default;
    explicit FogOfWar(Box2 area) : world(area) {}

    /// False outside the grid.
    bool Explored(Vec3 point) const;
    float ExploredPercent() const;
    /// Both reveal the cells whose centres lie within the shape.
    void Reveal(Vec3 center, float radius);
    void Reveal(Box2 area);

    /// Base64 of one bit for each cell, row by row, least significant bit first.
    std::string Encode() const;
    /// Takes the cells from text that Encode wrote. Anything else, text that is not Base64 or holds another number
    /// of cells, changes nothing and answers false.
    bool Decode(std::string_view text);

    /// Dark where unexplored and clear elsewhere. Always the same texture, repainted here when a cell has changed.
    const TexturePtr& Picture();

private:
    static constexpr int kCellCount = kSize * kSize;

    Int2 CellAt(Vec2 point) const;
    bool IsSet(int cell) const { return bits[cell / 8] >> cell % 8 & 1; }
    template <class Test>
    void RevealWhere(Box2 bounds, Test holds);

    Box2 world;
    std::array<std::uint8_t, kCellCount / 8> bits{};
    TexturePtr picture;
    bool dirty = true;
};

}  // namespace vandrel
