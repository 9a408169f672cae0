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
constexpr int kSmallestIsland = 8;
constexpr int kLargestMergedRegion = 400;
constexpr float kOutlineError = 1.1f;
constexpr float kHeightSampleSpacing = 8;
constexpr float kHeightError = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int RadiusInCells(const NavSettings& settings) { return CeilToInt(settings.agentRadius / settings.cellSize); }
int BorderInCells(const NavSettings& settings) { return RadiusInCells(settings) + 3; }

class TileBaker {
public:
    TileBaker(Int2 tileIndex, const NavSettings& navSettings)
        : tile(tileIndex),
          settings(navSettings),
          reach(TileReach(tile, settings)),
          column{FromXZ(reach.min, -kSearchHeight), FromXZ(reach.max, kSearchHeight)},
          side(kCellsPerTile + 2 * BorderInCells(settings)),
          voxelHeight(settings.cellSize * kVoxelHeight),
          climb(FloorToInt(settings.maxClimb / voxelHeight)),
          headroom(CeilToInt(settings.agentHeight / voxelHeight)),
          flattestUnwalkable(std::cos(Radians(settings.maxSlope))) {}

    std::vector<unsigned char> Bake(const TileRecipe& recipe) {
        return Voxelize() && FindFloors(recipe) && Triangulate() ? Pack() : std::vector<unsigned char>{};
    }

private:
    Vec3 CellCenter(int x, int z, float y) const {
        return FromXZ(reach.min + (Vec2(x, z) + 0.5f) * settings.cellSize, y);
    }
    unsigned char AreaFor(Vec3 normal) const { return normal.y > flattestUnwalkable ? RC_WALKABLE_AREA : RC_NULL_AREA; }

    bool Voxelize() {
        CollisionWorld::Proxies scenery = CollisionWorld::Get().Within(column, {.layers = settings.layers});
        std::erase_if(scenery, [](const ColliderProxy* proxy) { return !IsScenery(*proxy); });
        if (scenery.empty()) return false;
        std::ranges::sort(scenery, {}, &ColliderProxy::serial);

        Bounds all;
        for (const ColliderProxy* proxy : scenery) all.Add(proxy->shape.WorldBounds());
        // On the same rungs in every tile, so that neighbours meet.
        column.min.y = (std::floor(all.min.y / voxelHeight) - 2) * voxelHeight;
        column.max.y = all.max.y + settings.agentHeight;
        if (!rcCreateHeightfield(&context, voxels, side, side, &column.min.x, &column.max.x, settings.cellSize,
                                 voxelHeight)) {
            return false;
        }
        for (const ColliderProxy* proxy : scenery) AddShape(proxy->shape);
        rcFilterLowHangingWalkableObstacles(&context, climb, voxels);
        rcFilterWalkableLowHeightSpans(&context, headroom, voxels);
        return true;
    }

    void AddShape(const Shape& shape) {
        if (!shape.IsConvex() && !shape.IsTerrain()) {
            shape.SearchTriangles(column, [&](const Triangle& t) {
                rcRasterizeTriangle(&context, &t.a.x, &t.b.x, &t.c.x, AreaFor(t.Normal()), voxels, climb);
            });
            return;
        }
        const Bounds bounds = Grown(shape.WorldBounds(), settings.cellSize / 2);
        const auto cellOf = [&](Vec3 point) {
            return Int2(glm::clamp((XZ(point) - reach.min) / settings.cellSize, 0.0f, side - 1.0f));
        };
        const Int2 first = cellOf(bounds.min);
        const Int2 last = cellOf(bounds.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) shape.IsTerrain() ? AddGround(shape, x, z) : AddSolid(shape, x, z);
        }
    }

    void AddGround(const Shape& terrain, int x, int z) {
        if (const auto ground = terrain.GroundAt(CellCenter(x, z, 0))) AddSpan(x, z, column.min.y, *ground);
    }

    /// Filled from underside to top, so that no floor is left inside a boulder.
    void AddSolid(const Shape& solid, int x, int z) {
        // A probe as wide as the cell finds thin walls too.
        const float probe = settings.cellSize / 2;
        const Bounds bounds = Grown(solid.WorldBounds(), settings.cellSize);
        const auto top = solid.Cast({CellCenter(x, z, bounds.max.y), kDown}, probe, bounds.Size().y);
        if (!top) return;
        const auto underside = solid.Cast({CellCenter(x, z, bounds.min.y), kUp}, probe, bounds.Size().y);
        AddSpan(x, z, underside.value_or(*top).point.y, *top);
    }

    void AddSpan(int x, int z, float bottom, const SurfacePoint& top) {
        const auto rung = [&](float y) { return RoundToInt((y - column.min.y) / voxelHeight); };
        const int high = Clamp(rung(top.point.y), 1, RC_SPAN_MAX_HEIGHT);
        rcAddSpan(&context, voxels, x, z, Clamp(rung(bottom), 0, high - 1), high, AreaFor(top.normal), climb);
    }

    bool FindFloors(const TileRecipe& recipe) {
        if (!rcBuildCompactHeightfield(&context, headroom, climb, voxels, floors)) return false;
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                const rcCompactCell& cell = floors.cells[x + z * side];
                for (unsigned i = cell.index; i < cell.index + unsigned{cell.count}; ++i) {
                    const Vec3 place = CellCenter(x, z, column.min.y + floors.spans[i].y * voxelHeight);
                    if (!IsFree(place, recipe)) floors.areas[i] = RC_NULL_AREA;
                }
            }
        }
        return rcErodeWalkableArea(&context, RadiusInCells(settings), floors);
    }

    bool IsFree(Vec3 floor, const TileRecipe& recipe) const {
        const auto holds = [&](const Box2& area) { return area.Contains(XZ(floor)); };
        const auto blocks = [&](const RoundedBox& obstacle) {
            const float height = Clamp(obstacle.center.y, floor.y, floor.y + settings.agentHeight);
            return obstacle.Nearest(WithY(floor, height)).distance <= settings.cellSize / 2;
        };
        return std::ranges::any_of(recipe.open, holds) && std::ranges::none_of(recipe.obstacles, blocks);
    }

    bool Triangulate() {
        rcContourSet outlines;
        return rcBuildDistanceField(&context, floors) &&
               rcBuildRegions(&context, floors, BorderInCells(settings), kSmallestIsland, kLargestMergedRegion) &&
               rcBuildContours(&context, floors, kOutlineError, 0, outlines) && outlines.nconts > 0 &&
               rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
               rcBuildPolyMeshDetail(&context, polygons, floors, kHeightSampleSpacing * settings.cellSize,
                                     kHeightError * settings.cellSize, *heights);
    }

    std::vector<unsigned char> Pack() {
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

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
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

    rcContext context{false};
    rcHeightfield voxels;
    rcCompactHeightfield floors;
    rcPolyMesh polygons;
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

Box2 TileReach(Int2 tile, const NavSettings& settings) {
    const int border = BorderInCells(settings);
    return {Vec2(tile * kCellsPerTile - border) * settings.cellSize,
            Vec2((tile + 1) * kCellsPerTile + border) * settings.cellSize};
}

bool IsScenery(const ColliderProxy& proxy) {
    const Object& owner = proxy.collider->Owner();
    return !proxy.body && !owner.GetAbove<NavObstacle>() && !owner.GetAbove<NavAgent>();
}

std::vector<unsigned char> BakeTile(Int2 tile, const TileRecipe& recipe, const NavSettings& settings) {
    return TileBaker(tile, settings).Bake(recipe);
}

}  // namespace vandrel
