/*
 * Bakes one navigation tile out of the colliders that stand in its column, in four steps that must
 * run in order, since each builds on what the last left in the Baker. Gather sets up the voxel
 * grid and lays down terrain and triangle meshes, and Voxelize adds the convex solids. FindFloors,
 * Divide and Triangulate turn the voxels into floors, regions and polygons, which Pack writes out
 * as Detour tile data. TileBake is a handle that drives the Baker and treats a failed step as the
 * end of the bake, leaving the data empty.
 */
#include "engine/navigation/backend/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/scene/object.h"

namespace vandrel {
namespace {

/// Metres above and below zero in which colliders are looked for.
constexpr float kSearchHeight = 1e4f;
// The rest are in cells.
constexpr float kVoxelHeight = 0.25f;
// This and the next are areas, counted in cells. Recast drops smaller regions, but spares those
// that touch the tile's border, since they may go on in the neighbour.
constexpr int kSmallestIsland = 8;
constexpr int kLargestMergedRegion = 400;
constexpr float kOutlineError = 1.1f;
constexpr float kHeightSampleSpacing = 8;
constexpr float kHeightError = 1;

// For memory that a library allocated and that must go back through the library's own free
// function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds up, so the mesh keeps at least the agent's radius from walls. The border must be wider
// than this, because erosion also eats inwards from the grid's edge: with a radius of 2 m and
// cells of 1 m it takes 2 of the border's 5 cells and leaves the tile itself alone.
int RadiusInCells(const NavSettings& settings) { return CeilToInt(settings.agentRadius / settings.cellSize); }
int BorderInCells(const NavSettings& settings) { return RadiusInCells(settings) + 3; }

}  // namespace

class TileBake::Baker {
public:
    // Members are initialised in the order they are declared, and later ones use earlier ones:
    // reach needs tile and settings, climb needs voxelHeight. The recipe is copied, but the
    // settings are held by reference and must outlive the bake. Climb rounds down and headroom up,
    // both to the stricter side: 1.5 m and 4 m give 6 and 16 voxels of 0.25 m.
    Baker(Int2 tileIndex, const TileRecipe& tileRecipe, const NavSettings& navSettings)
        : recipe(tileRecipe),
          tile(tileIndex),
          settings(navSettings),
          reach(TileReach(tile, settings)),
          column{FromXZ(reach.min, -kSearchHeight), FromXZ(reach.max, kSearchHeight)},
          side(kCellsPerTile + 2 * BorderInCells(settings)),
          voxelHeight(settings.cellSize * kVoxelHeight),
          climb(FloorToInt(settings.maxClimb / voxelHeight)),
          headroom(CeilToInt(settings.agentHeight / voxelHeight)),
          flattestUnwalkable(std::cos(Radians(settings.maxSlope))) {}

    /// The ground, the solids on it, the floors and their outline: each a share of the work.
    bool Step() {
        // Counts the step before it runs, so the fourth brings the count to kSteps whether or not
        // it succeeds.
        switch (stepsTaken++) {
            case 0: return Gather();
            case 1: return Voxelize() && FindFloors();
            case 2: return Divide();
            default: return Triangulate() && Pack();
        }
    }

    const TileRecipe recipe;
    std::vector<unsigned char> data;
    int stepsTaken = 0;

private:
    Vec3 CellCenter(int x, int z, float y) const {
        return FromXZ(reach.min + (Vec2(x, z) + 0.5f) * settings.cellSize, y);
    }
    // A slope of exactly maxSlope is not walkable, for the comparison is strict.
    unsigned char AreaFor(Vec3 normal) const { return normal.y > flattestUnwalkable ? RC_WALKABLE_AREA : RC_NULL_AREA; }

    /// Copies the shapes, for a collider may go before the last of them is laid down.
    bool Gather() {
        // A copy, because the query returns a list that the next query overwrites.
        CollisionWorld::Proxies scenery = CollisionWorld::Get().Within(column, {.layers = settings.layers});
        std::erase_if(scenery, [](const ColliderProxy* proxy) { return !IsScenery(*proxy); });
        if (scenery.empty()) return false;
        // The order in which the trees yield leaves depends on how they were built; serials give
        // the same colliders the same order in each bake.
        std::ranges::sort(scenery, {}, &ColliderProxy::serial);

        // The search column is far too tall for the span heights Recast can store, so it shrinks
        // to fit the scenery. With voxels of 0.25 m and a lowest point at 0.6 m, the bottom is
        // floor(2.4) - 2 = 0 rungs, or y = 0.
        Bounds all;
        for (const ColliderProxy* proxy : scenery) all.Add(proxy->shape.WorldBounds());
        // On the same rungs in every tile, so that neighbours meet.
        column.min.y = (std::floor(all.min.y / voxelHeight) - 2) * voxelHeight;
        column.max.y = all.max.y + settings.agentHeight;
        if (!rcCreateHeightfield(&context, voxels, side, side, &column.min.x, &column.max.x, settings.cellSize,
                                 voxelHeight)) {
            return false;
        }
        for (const ColliderProxy* proxy : scenery) {
            if (proxy->shape.IsConvex()) {
                solids.push_back(proxy->shape);
            } else {
                AddShape(proxy->shape);
            }
        }
        return true;
    }

    bool Voxelize() {
        for (const Shape& solid : solids) AddShape(solid);
        solids.clear();
        // This order matters: the first filter can make a low step walkable again, and the second
        // must then still rule it out if there is no headroom above it.
        rcFilterLowHangingWalkableObstacles(&context, climb, voxels);
        rcFilterWalkableLowHeightSpans(&context, headroom, voxels);
        return true;
    }

    // Triangle meshes are rasterised directly. Terrain and convex shapes are sampled once for each
    // cell that their bounds touch.
    void AddShape(const Shape& shape) {
        if (!shape.IsConvex() && !shape.IsTerrain()) {
            shape.SearchTriangles(column, [&](const Triangle& t) {
                rcRasterizeTriangle(&context, &t.a.x, &t.b.x, &t.c.x, AreaFor(t.Normal()), voxels, climb);
            });
            return;
        }
        const Bounds bounds = Grown(shape.WorldBounds(), settings.cellSize / 2);
        // Clamping before the cast to integers keeps a shape that sticks out of the tile on the
        // grid: with 42 cells to a side, -3.2 becomes 0 and 45 becomes 41.
        const auto cellOf = [&](Vec3 point) {
            return Int2(glm::clamp((XZ(point) - reach.min) / settings.cellSize, 0.0f, side - 1.0f));
        };
        const Int2 first = cellOf(bounds.min);
        const Int2 last = cellOf(bounds.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) shape.IsTerrain() ? AddGround(shape, x, z) : AddSolid(shape, x, z);
        }
    }

    // Fills the cell from the grid's bottom up to the ground, so no floor can appear beneath the
    // terrain. Where the terrain has no ground, the cell gets no span.
    void AddGround(const Shape& terrain, int x, int z) {
        if (const auto ground = terrain.GroundAt(CellCenter(x, z, 0))) AddSpan(x, z, column.min.y, *ground);
    }

    /// Filled from underside to top, so that no floor is left inside a boulder.
    void AddSolid(const Shape& solid, int x, int z) {
        if (AddUnderFlatTop(solid.Hull(), x, z)) return;
        // A probe as wide as the cell finds thin walls too.
        const float probe = settings.cellSize / 2;
        // Grown by a whole cell, so that a probe half a cell in radius starts clear of the solid
        // on either side.
        const Bounds bounds = Grown(solid.WorldBounds(), settings.cellSize);
        const auto top = solid.Cast({CellCenter(x, z, bounds.max.y), kDown}, probe, bounds.Size().y);
        if (!top) return;
        // If only the cast from above hits, the top serves as the underside too, and AddSpan makes
        // that one voxel thick.
        const auto underside = solid.Cast({CellCenter(x, z, bounds.min.y), kUp}, probe, bounds.Size().y);
        AddSpan(x, z, underside.value_or(*top).point.y, *top);
    }

    /// Where an upright box is flat on top, the probes would meet it straight above and below the cell's centre. That
    /// spares the casts over most of a large box.
    bool AddUnderFlatTop(const RoundedBox& box, int x, int z) {
        // Turning about the vertical is allowed; only a tilt sends the box to the casts. The
        // footprint test leaves out the rounded rim, whose top is lower, but the height includes
        // the radius: a centre at 3 m, a half height of 1 m and a radius of 0.2 m fill 1.8 to 4.2
        // m.
        constexpr float kUpright = 1 - 1e-6f;
        if (Dot(box.rotation * kUp, kUp) < kUpright) return false;
        const Vec3 center = CellCenter(x, z, box.center.y);
        const Vec3 local = Inverse(box.rotation) * (center - box.center);
        if (std::abs(local.x) > box.halfSize.x || std::abs(local.z) > box.halfSize.z) return false;
        const float height = box.halfSize.y + box.radius;
        AddSpan(x, z, box.center.y - height, {WithY(center, box.center.y + height), kUp});
        return true;
    }

    // Keeps each span at least one voxel thick: with the grid's bottom at 0 and voxels of 0.25 m,
    // a top and bottom both at 2 m become rungs 8 and 7. Where spans merge and their tops lie
    // within climb of each other, Recast keeps the walkable mark.
    void AddSpan(int x, int z, float bottom, const SurfacePoint& top) {
        const auto rung = [&](float y) { return RoundToInt((y - column.min.y) / voxelHeight); };
        const int high = Clamp(rung(top.point.y), 1, RC_SPAN_MAX_HEIGHT);
        rcAddSpan(&context, voxels, x, z, Clamp(rung(bottom), 0, high - 1), high, AreaFor(top.normal), climb);
    }

    // Closed floors are marked before the erosion, so the agent's radius is also kept from
    // obstacles and from the edges of open areas, not just from walls.
    bool FindFloors() {
        if (!rcBuildCompactHeightfield(&context, headroom, climb, voxels, floors)) return false;
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                const rcCompactCell& cell = floors.cells[x + z * side];
                for (unsigned i = cell.index; i < cell.index + unsigned{cell.count}; ++i) {
                    const Vec3 place = CellCenter(x, z, column.min.y + floors.spans[i].y * voxelHeight);
                    if (!IsFree(place)) floors.areas[i] = RC_NULL_AREA;
                }
            }
        }
        return rcErodeWalkableArea(&context, RadiusInCells(settings), floors);
    }

    // Open areas count at any height. An obstacle is measured from the point of the agent's
    // upright line nearest to its centre's height: over a floor at 0 with an agent of 4 m, a box
    // whose underside is at 5 m is 1 m away and does not block cells of 1 m.
    bool IsFree(Vec3 floor) const {
        const auto holds = [&](const Box2& area) { return area.Contains(XZ(floor)); };
        const auto blocks = [&](const RoundedBox& obstacle) {
            const float height = Clamp(obstacle.center.y, floor.y, floor.y + settings.agentHeight);
            return obstacle.Nearest(WithY(floor, height)).distance <= settings.cellSize / 2;
        };
        return std::ranges::any_of(recipe.open, holds) && std::ranges::none_of(recipe.obstacles, blocks);
    }

    // Regions grow from the distance field, so it comes first. Passing the border keeps polygons
    // out of it.
    bool Divide() {
        return rcBuildDistanceField(&context, floors) &&
               rcBuildRegions(&context, floors, BorderInCells(settings), kSmallestIsland, kLargestMergedRegion);
    }

    // Each call needs the output of the one before, and the chain stops at the first failure or
    // when no outline is left. The zero leaves long edges unsplit. The height sampling takes
    // metres, hence the factor of cellSize.
    bool Triangulate() {
        rcContourSet outlines;
        return rcBuildContours(&context, floors, kOutlineError, 0, outlines) && outlines.nconts > 0 &&
               rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
               rcBuildPolyMeshDetail(&context, polygons, floors, kHeightSampleSpacing * settings.cellSize,
                                     kHeightError * settings.cellSize, *heights);
    }

    bool Pack() {
        // Detour's default filter passes only polygons with at least one flag set, so without this
        // no query would find them.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyFlags = polygons.flags;
        params.polyAreas = polygons.areas;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = heights->meshes;
        params.detailVerts = heights->verts;
        params.detailVertsCount = heights->nverts;
        params.detailTris = heights->tris;
        params.detailTriCount = heights->ntris;
        params.tileX = tile.x;
        params.tileY = tile.y;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.walkableHeight = settings.agentHeight;
        params.walkableRadius = settings.agentRadius;
        params.walkableClimb = settings.maxClimb;
        params.cs = settings.cellSize;
        params.ch = voxelHeight;

        unsigned char* packed = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &packed, &size)) return false;
        // Frees Detour's buffer once its bytes are copied, even if the copy throws.
        const Owned<void> owner(packed, dtFree);
        data.assign(packed, packed + size);
        return true;
    }

    const Int2 tile;
    const NavSettings& settings;
    const Box2 reach;
    Bounds column;
    const int side;
    const float voxelHeight;
    const int climb;
    const int headroom;
    const float flattestUnwalkable;
    /// Convex colliders waiting to be laid down.
    std::vector<Shape> solids;

    // False turns off Recast's logging and timers.
    rcContext context{false};
    rcHeightfield voxels;
    rcCompactHeightfield floors;
    rcPolyMesh polygons;
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

TileBake::TileBake(Int2 tile, const TileRecipe& recipe, const NavSettings& settings)
    : baker(std::make_unique<Baker>(tile, recipe, settings)) {}

// Defined here because the unique_ptr needs the complete Baker to destroy it.
TileBake::~TileBake() = default;
// Leaves the source without a baker, so it must not be stepped or queried afterwards.
TileBake::TileBake(TileBake&&) noexcept = default;

// A failed step jumps the count to the end, so true means finished rather than successful. Further
// calls do nothing.
bool TileBake::Step() {
    if (IsDone()) return true;
    if (!baker->Step()) baker->stepsTaken = kSteps;
    return IsDone();
}

bool TileBake::IsDone() const { return baker->stepsTaken >= kSteps; }
const TileRecipe& TileBake::Recipe() const { return baker->recipe; }
// Moves the data out, so a second call returns an empty vector.
std::vector<unsigned char> TileBake::TakeData() { return std::move(baker->data); }

// Neighbours overlap by two borders. With a border of 5 and cells of 1 m, tile 0 reaches from -5
// to 37 and tile 1 from 27 to 69.
Box2 TileReach(Int2 tile, const NavSettings& settings) {
    const int border = BorderInCells(settings);
    return {Vec2(tile * kCellsPerTile - border) * settings.cellSize,
            Vec2((tile + 1) * kCellsPerTile + border) * settings.cellSize};
}

// Obstacles are carved out through the recipe instead, and an agent baked in would leave a hole
// where it happened to stand.
bool IsScenery(const ColliderProxy& proxy) {
    const Object& owner = proxy.collider->Owner();
    return !proxy.body && !owner.GetAbove<NavObstacle>() && !owner.GetAbove<NavAgent>();
}

}  // namespace vandrel
