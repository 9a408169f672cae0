/*
 * Turns limbs, horns, fans and sheets into one skinned triangle mesh. Horn makes sections for
 * Limb, Limb makes rings for Shell, and Fan makes a grid for Sheet; Shell and Sheet both end in
 * Skin, which cuts the grid into four-cornered faces, and Face appends these to `mesh`. The detail
 * level thins out sides and path points on the way. `paired` is read as each face is made, so
 * SetPaired affects only what is built after it.
 */
#include "content/art/dragon/sculptor.h"

#include <numeric>
#include <utility>

#include "engine/math/noise.h"

namespace vandrel {
namespace {

/// How far a vertex's normal leans from the smooth surface's to its own face's.
constexpr float kFaceting = 0.55f;
/// How much faces differ in brightness, which reads as scales.
constexpr float kMottle = 0.07f;
constexpr float kLeastArea = 1e-6f;

int Count(const auto& list) { return static_cast<int>(list.size()); }

// Crosses the direction between the knots on either side with the one between the rows before and
// after. Columns wrap round in a closed skin; at an open edge, and at the first and last row, the
// knot itself stands in for the missing neighbour.
Vec3 SmoothNormal(const KnotGrid& grid, int row, int column, bool closed) {
    const int columns = Count(grid[row]);
    const auto at = [&](int r, int c) {
        return grid[Clamp(r, 0, Count(grid) - 1)][closed ? (c + columns) % columns : Clamp(c, 0, columns - 1)].position;
    };
    return Normalize(Cross(Normalize(at(row, column + 1) - at(row, column - 1)),
                           Normalize(at(row + 1, column) - at(row - 1, column))));
}

// Which way the normals point depends on the order of rows and knots. Summing how far each normal
// points away from the opposite knot lets the bulk of the shape decide, not one bent spot.
bool IsInsideOut(const KnotGrid& rings) {
    float outwardness = 0;
    for (int row = 0; row < Count(rings); ++row) {
        const KnotRow& ring = rings[row];
        for (int column = 0; column < Count(ring); ++column) {
            const Vec3 opposite = ring[(column + Count(ring) / 2) % Count(ring)].position;
            outwardness += Dot(SmoothNormal(rings, row, column, true), ring[column].position - opposite);
        }
    }
    return outwardness < 0;
}

}  // namespace

Binding Lerp(const Binding& a, const Binding& b, float t) {
    Binding mixed;
    for (int bone = 0; bone < Count(a.shares); ++bone) mixed.shares[bone] = Lerp(a.shares[bone], b.shares[bone], t);
    return mixed;
}

SkinWeights Binding::Weights(bool mirrored) const {
    SkinWeights skin;
    auto left = shares;
    std::array<float, 4> strongest{};
    for (int i = 0; i < Count(strongest); ++i) {
        const int bone = static_cast<int>(std::ranges::max_element(left) - left.begin());
        skin.bones[i] = static_cast<std::uint8_t>(mirrored ? Bone::Mirror(bone) : bone);
        // Clearing the share lets the next pass find the next strongest bone. With fewer than four
        // in use, the remaining slots get weight 0.
        strongest[i] = std::exchange(left[bone], 0.0f);
    }
    const float total = std::accumulate(strongest.begin(), strongest.end(), 0.0f);
    // The strongest bone gets what the other three leave, so rounding them down loses nothing: of
    // two even shares the second gets 127, which is taken off the first.
    for (int i = 1; i < Count(strongest); ++i) {
        skin.weights[i] = static_cast<std::uint8_t>(255 * strongest[i] / total);
        skin.weights[0] -= skin.weights[i];
    }
    return skin;
}

Knot Lerp(const Knot& a, const Knot& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.binding, b.binding, t), Lerp(a.color, b.color, t)};
}

KnotRow RingAround(const Section& section, Vec3 tangent, Vec3 across, int count) {
    const Vec3 side = Normalize(ProjectOnPlane(across, tangent));
    const Vec3 top = Cross(tangent, side);
    KnotRow ring;
    for (int i = 0; i < count; ++i) {
        const float angle = kTau * i / count;
        const Vec3 offset = side * (std::sin(angle) * section.radius.x) + top * (std::cos(angle) * section.radius.y);
        ring.push_back({section.center + offset, section.binding, section.color});
    }
    return ring;
}

Vec3 TangentAt(const std::vector<Section>& sections, int index) {
    const Vec3 here = sections[index].center;
    return Normalize(Normalize(sections[std::min(index + 1, Count(sections) - 1)].center - here) +
                     Normalize(here - sections[std::max(index - 1, 0)].center));
}

void Sculptor::Shell(const KnotGrid& rings, const Paint& paint, int rowsPerFace) {
    Skin(rings, true, IsInsideOut(rings), paint, rowsPerFace);
}

void Sculptor::Sheet(const KnotGrid& grid) {
    Skin(grid, false, false, {});
    Skin(grid, false, true, {});
}

void Sculptor::Limb(const std::vector<Section>& sections, int sides, Vec3 across) {
    KnotGrid rings;
    for (int i = 0; i < Count(sections); ++i) {
        const Vec3 tangent = TangentAt(sections, i);
        // Carrying the projected `across` on from section to section turns the rings gradually
        // with the bend, so that the skin between them does not twist.
        across = Normalize(ProjectOnPlane(across, tangent));
        // Eight sides become 6 and then 4; four become 3 at both farther levels, since a tube
        // needs at least three.
        const int count = std::max(3, Pick(sides, sides - sides / 4, sides / 2));
        rings.push_back(RingAround(sections[i], tangent, across, count));
    }
    Shell(rings);
}

void Sculptor::Horn(const Section& root, const std::vector<Vec3>& path, Color tipColor, int sides, Vec3 across) {
    std::vector<Section> sections{root};
    for (int i = 1; i <= Count(path); ++i) {
        // Counting back from the tip keeps the last point while the far level drops every other
        // one: of four points, the second and fourth stay.
        if (!Shows(Detail::Middle) && (Count(path) - i) % 2 != 0) continue;
        const float along = static_cast<float>(i) / Count(path);
        sections.push_back({path[i - 1], root.radius * (1 - along * std::sqrt(along)), root.binding,
                            Lerp(root.color, tipColor, 1.6f * along)});
    }
    Limb(sections, sides, across);
}

void Sculptor::Fan(const Knot& root, const KnotRow& tips, float notch) {
    KnotRow edge;
    for (const Knot& tip : tips) {
        if (!edge.empty() && notch > 0) edge.push_back(Lerp(Lerp(edge.back(), tip, 0.5f), root, notch));
        edge.push_back(tip);
    }
    // Repeating the root gives both rows the same length. One triangle of each face then has no
    // area, and Face leaves it out.
    Sheet({KnotRow(edge.size(), root), edge});
}

void Sculptor::Skin(const KnotGrid& grid, bool closed, bool flipped, const Paint& paint, int rowsPerFace) {
    const int columns = Count(grid.front());
    for (int row = 0; row + 1 < Count(grid); ++row) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            // With three fine rows to a face, row 2 asks the paint for rows 6 and 8.
            const int fineRow = row * rowsPerFace;
            const std::array painted{paint ? paint(fineRow, column) : kWhite,
                                     paint ? paint(fineRow + rowsPerFace - 1, column) : kWhite};
            const auto corner = [&](int ring, int around) {
                const Knot& knot = grid[ring][around % columns];
                const Vec3 normal = SmoothNormal(grid, ring, around % columns, closed) * (flipped ? -1.0f : 1.0f);
                return Corner{&knot, normal, paint ? painted[ring - row] : knot.color};
            };
            std::array corners{corner(row, column), corner(row, column + 1), corner(row + 1, column + 1),
                               corner(row + 1, column)};
            // Swapping two opposite corners reverses the winding, to match the negated normals.
            if (flipped) std::swap(corners[1], corners[3]);
            Face(corners, false);
            if (paired) Face(corners, true);
        }
    }
}

void Sculptor::Face(std::array<Corner, 4> corners, bool mirrored) {
    const auto at = [&](int i) { return corners[i].knot->position; };
    // The diagonals still give a direction when one edge of the face has shrunk to a point.
    const Vec3 facing = Normalize(Cross(Normalize(at(2) - at(0)), Normalize(at(3) - at(1))));
    const Vec3 cell = (at(0) + at(2)) * 50.0f;
    const float brightness = 1 + kMottle * (Hash01(RoundToInt(cell.y), RoundToInt(cell.z)) - 0.5f);

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Corner& corner : corners) {
        const Vec3 position = corner.knot->position;
        const Vec3 normal = Normalize(Lerp(corner.normal, facing, kFaceting));
        const Color color = corner.color.Shaded(brightness);
        mesh.vertices.push_back(
            {mirrored ? Mirror(position) : position, mirrored ? Mirror(normal) : normal, Pack(color)});
        mesh.skin.push_back(corner.knot->binding.Weights(mirrored));
        mesh.bounds.Add(mesh.vertices.back().position);
    }
    // The triangles are 0, 1, 2 and 0, 2, 3. Mirroring reverses their winding, so the mirrored
    // copy swaps the last two indices.
    for (const std::uint32_t i : {1u, 2u}) {
        if (Length(Cross(at(i) - at(0), at(i + 1) - at(0))) < kLeastArea) continue;
        mesh.indices.insert(mesh.indices.end(), {first, first + i + mirrored, first + i + !mirrored});
    }
}

}  // namespace vandrel
