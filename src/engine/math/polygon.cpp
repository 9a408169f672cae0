/*
 * Cuts off one corner at a time whose triangle turns the outline's way and holds no other
 * remaining corner, until fewer than three are left.
 */
#include "engine/math/polygon.h"

#include <numeric>

namespace vandrel {
namespace {

using Face = std::array<std::uint32_t, 3>;

// Twice the signed area of the triangle, positive when it runs counter-clockwise with y up.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

std::vector<Face> Triangulate(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    const auto inward = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The sign of the area makes the test work for outlines of either direction. Points on an
        // edge count as inside.
        return Turn(outline[a], outline[b], outline[c]) * Sign(area) >= 0;
    };
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](Face f) {
        return inward(f[0], f[1], f[2]) && std::ranges::none_of(left, [&](std::uint32_t p) {
                   return std::ranges::count(f, p) == 0 && inward(f[0], f[1], p) && inward(f[1], f[2], p) &&
                          inward(f[2], f[0], p);
               });
    };
    std::vector<Face> faces;
    while (left.size() >= 3) {
        // If no corner passes, the last one is cut anyway, so every round removes a corner and the
        // loop ends.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(cornerAt(tip))) ++tip;
        faces.push_back(cornerAt(tip));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return faces;
}

}  // namespace vandrel
