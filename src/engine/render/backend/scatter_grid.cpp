#include "engine/render/backend/scatter_grid.h"

#include <map>

#include "engine/math/noise.h"

namespace vandrel {
namespace {

constexpr float kCellSize = 64;
/// The last share of its range, over which a plant shrinks into the ground instead of vanishing at once.
constexpr float kShrinkShare = 0.15f;
/// A plant is drawn no farther than this many times its size, where it is down to a few pixels.
constexpr float kSizesSeen = 110;

}  // namespace

ScatterGrid::ScatterGrid(const Terrain& terrain) : source(terrain.scatter) {
    for (const Scatter& scatter : *source) {
        if (!scatter.mesh) continue;
        std::map<std::pair<int, int>, Cell> grid;
        int serial = 0;
        for (const Scatter::Instance& placed : scatter.instances) {
            const Vec3 position =
                terrain.Position() + placed.position + kUp * terrain.Heights()->HeightAt(XZ(placed.position));
            const Transform transform{position, YawRotation(placed.yaw), Vec3(placed.scale)};
            Cell& cell = grid[{FloorToInt(placed.position.x / kCellSize), FloorToInt(placed.position.z / kCellSize)}];
            cell.scatter = &scatter;
            cell.plants.push_back({{transform, Unpack(placed.tint) * scatter.material.color},
                                   scatter.mesh->bounds.Transformed(transform),
                                   Hash01(serial++, 0)});
            cell.bounds.Add(cell.plants.back().bounds);
        }
        for (auto& [place, cell] : grid) cells.push_back(std::move(cell));
    }
}

void ScatterGrid::Submit(const Terrain& terrain, DrawList& list) const {
    const TerrainDetail& detail = terrain.detail;
    const int layer = terrain.Owner().Layer();
    for (const Cell& cell : cells) {
        const Scatter& scatter = *cell.scatter;
        const bool isTree = scatter.kind == Scatter::Kind::Tree;
        const float range = isTree ? detail.treeDistance : detail.detailDistance;
        if (list.GetView().DistanceTo(cell.bounds) > range || !list.Sight(cell.bounds, layer, isTree)) continue;

        for (const Plant& plant : cell.plants) {
            if (!isTree && plant.rank >= detail.detailDensity) continue;
            const Sighting sighting = list.Sight(plant.bounds, layer, isTree);
            const float reach = std::min(range, kSizesSeen * Length(plant.bounds.Size()));
            if (!sighting || sighting.distance >= reach) continue;

            Instance instance = plant.instance;
            instance.transform.scale *= InverseLerp(reach, reach * (1 - kShrinkShare), sighting.distance);
            // A shadow alone needs no more than the outline.
            const bool isFar = scatter.farMesh && (!sighting.seen || sighting.distance > detail.billboardDistance);
            list.Add(sighting, isFar ? scatter.farMesh : scatter.mesh, scatter.material, instance);
        }
    }
}

}  // namespace vandrel
