/*
 * Reads heights and normals off the faceted surface, and hands the ground and its scatter to the
 * draw list. Submit builds the chunks and the scatter grid when they are first needed, and again
 * once they no longer match the terrain.
 */
#include "engine/render/terrain.h"

#include "engine/render/backend/scatter_grid.h"
#include "engine/render/backend/terrain_chunks.h"

namespace vandrel {
namespace {

/// The plane of the triangle under a point: its height there, and its rise per cell along x and z.
struct Facet {
    // A fraction of size.y, like the samples; the callers scale it to metres.
    float height;
    Vec2 rise;
};

Facet FacetAt(const HeightField& field, Vec2 point) {
    const float last = static_cast<float>(field.resolution - 1);
    const Vec2 grid = glm::clamp(point / field.Spacing(), 0.0f, last);
    // Stops one short of the last sample, so that a point on the far edge falls in the last cell
    // with `within` at 1.
    const int column = Clamp(TruncateToInt(grid.x), 0, field.resolution - 2);
    const int row = Clamp(TruncateToInt(grid.y), 0, field.resolution - 2);
    const Vec2 within = grid - Vec2(column, row);

    const float east = field.At(row, column + 1);
    const float north = field.At(row + 1, column);
    if (within.x + within.y <= 1) {
        const float corner = field.At(row, column);
        const Vec2 rise{east - corner, north - corner};
        return {corner + Dot(rise, within), rise};
    }
    const float corner = field.At(row + 1, column + 1);
    // Measured back from the far corner. With north 0.4, east 0.2 and corner 0.6, the rise is
    // (0.2, 0.4), and at (0.75, 0.75) the height is 0.6 - 0.15 = 0.45.
    const Vec2 rise{corner - north, corner - east};
    return {corner + Dot(rise, within - 1.0f), rise};
}

}  // namespace

float HeightField::HeightAt(Vec2 point) const { return FacetAt(*this, point).height * size.y; }

Vec3 HeightField::NormalAt(Vec2 point) const {
    return Normalize(FromXZ(-FacetAt(*this, point).rise * size.y / Spacing(), 1));
}

void Terrain::Submit(DrawList& list) {
    if (!heights) return;
    if (!*chunks || !(*chunks)->Matches(*this)) {
        *chunks = std::make_shared<TerrainChunks>(*this);
        // Scatter stands on the surface, so new ground needs a new grid.
        scatterGrid->reset();
    }
    (*chunks)->Submit(*this, list);

    if (!scatter) return;
    if (!*scatterGrid || !(*scatterGrid)->Matches(*this)) *scatterGrid = std::make_shared<ScatterGrid>(*this);
    (*scatterGrid)->Submit(*this, list);
}

void Terrain::AddLooks(LookList& looks) const {
    TerrainChunks::AddLooks(looks);
    if (!scatter) return;
    for (const Scatter& kind : *scatter) {
        looks.Add(kind.material, kind.mesh);
        looks.Add(kind.material, kind.farMesh);
    }
}

}  // namespace vandrel
