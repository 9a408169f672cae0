/*
 * Turns a glyph of the icon font into a Figure whose distance function reads a grid worked out
 * beforehand. Glyph renders the bitmap, DistancesOf measures the signed distance to its outline in
 * pixels, and Grid::Sample blends between cells whenever the figure is asked for a distance.
 * Copies of the Figure share one constant grid, so the costly measuring happens once per call of
 * Glyph.
 */
#include <stdexcept>

#include "content/art/ui/figure.h"
#include "engine/gui/font.h"

namespace vandrel::UiArt {
namespace {

constexpr int kGlyphPixels = 160;
/// Distances are true up to this many pixels from the edge.
constexpr int kReach = 18;

struct Grid {
    // Must stay declared before values, whose length is computed from this member.
    Int2 size;
    std::vector<float> values;

    Grid(Int2 gridSize, float fill) : size(gridSize), values(static_cast<std::size_t>(size.x) * size.y, fill) {}
    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * size.x + x]; }
    float At(int x, int y) const { return values[static_cast<std::size_t>(y) * size.x + x]; }

    /// Beyond the grid, the distance to the grid is added.
    float Sample(Vec2 point) const {
        // Stops short of the last cell so that cell + 1 stays in the grid: with 196 cells the
        // limit is 194.999, which blends 194 and 195.
        const Vec2 inside = glm::clamp(point, Vec2(0), Vec2(size) - 1.001f);
        const Int2 cell(inside);
        const Vec2 t = inside - Vec2(cell);
        const auto row = [&](int y) { return Lerp(At(cell.x, y), At(cell.x + 1, y), t.x); };
        return Lerp(row(cell.y), row(cell.y + 1), t.y) + Distance(point, inside);
    }
};

/// Spreads squared distances along the rows, and swaps the axes: twice over gives the distance in the plane.
Grid SpreadAndTranspose(const Grid& grid) {
    Grid result({grid.size.y, grid.size.x}, 0);
    for (int y = 0; y < grid.size.y; ++y) {
        for (int x = 0; x < grid.size.x; ++x) {
            float nearest = grid.At(x, y);
            // No stored value is negative, so a candidate is at least step squared and the search
            // can end there. From an unknown cell, 324, that is 17 steps at most.
            for (int step = 1; static_cast<float>(step * step) < nearest; ++step) {
                const float beside =
                    std::min(grid.At(std::max(x - step, 0), y), grid.At(std::min(x + step, grid.size.x - 1), y));
                nearest = std::min(nearest, beside + static_cast<float>(step * step));
            }
            result.At(y, x) = nearest;
        }
    }
    return result;
}

Grid DistancesOf(const Bitmap& glyph) {
    constexpr float kUnknown = kReach * kReach;
    const Int2 size = Int2(glyph.width, glyph.height) + 2 * kReach;
    Grid outside(size, kUnknown);
    Grid inside(size, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const float cover = Unpack(glyph.At(x, y)).a;
            // Partial cover places the edge within a pixel: 0.25 gives 0.0625 here and 0 in
            // inside, so +0.25 in the end; 0.75 gives -0.25.
            outside.At(x + kReach, y + kReach) = cover == 0 ? kUnknown : Square(std::max(0.5f - cover, 0.0f));
            inside.At(x + kReach, y + kReach) = cover == 1 ? kUnknown : Square(std::max(cover - 0.5f, 0.0f));
        }
    }
    outside = SpreadAndTranspose(SpreadAndTranspose(outside));
    inside = SpreadAndTranspose(SpreadAndTranspose(inside));
    for (std::size_t i = 0; i < outside.values.size(); ++i) {
        outside.values[i] = std::sqrt(outside.values[i]) - std::sqrt(inside.values[i]);
    }
    return outside;
}

}  // namespace

Figure Glyph(std::string_view name, float size) {
    const std::optional<char32_t> character = IconCharacter(name);
    if (!character) throw std::invalid_argument("The icon font has no glyph named " + std::string(name));
    const Bitmap glyph = RenderGlyph(Font::Icons, *character, kGlyphPixels);
    const float unitsPerPixel = size / static_cast<float>(std::max(glyph.width, glyph.height));
    const Vec2 half = Vec2(glyph.width, glyph.height) * (unitsPerPixel / 2);
    const auto grid = std::make_shared<const Grid>(DistancesOf(glyph));
    // Pixel centres have whole indices, hence the - 1: cells 0 to 195 have their middle at 97.5.
    const Vec2 middle = Vec2(grid->size - 1) / 2.0f;
    return {[=](Vec2 p) { return grid->Sample(p / unitsPerPixel + middle) * unitsPerPixel; }, {-half, half}};
}

}  // namespace vandrel::UiArt
