/*
 * Converts between world positions and building places, and records which places are taken, for a
 * grid or a single spot. A position becomes a cell in WorldToGrid, Fits judges it, and Occupy and
 * Clear then reach Mark, which updates the record and its tile together. Tiles only display the
 * record, so an area works without a template.
 */
#include "game/levels/towerdefense/towers/placement.h"

#include "engine/physics/collider.h"

namespace vandrel::TowerDefense {
namespace {

/// Metres above the ground.
constexpr float kGridTileLift = 0.01f;
constexpr float kSpotTileLift = 0.05f;

}  // namespace

void PlacementTile::SetState(PlacementTileState state) {
    const auto& material = state == PlacementTileState::Empty ? emptyMaterial : filledMaterial;
    // With the material for this state unset, the tile keeps its present look.
    if (tileRenderer && material) tileRenderer->material = *material;
}

void IPlacementArea::Place::Set(PlacementTileState state) {
    taken = state == PlacementTileState::Filled;
    if (tile) tile->SetState(state);
}

PlacementTile* IPlacementArea::MakeTile(Object& parent, Vec3 position) const {
    if (!placementTileTemplate) return nullptr;
    return placementTileTemplate->Owner().Clone(position, parent.Rotation(), &parent).Get<PlacementTile>();
}

void TowerPlacementGrid::OnWake() {
    auto& box = Owner().GetOrAdd<BoxCollider>();
    box.size = FromXZ(Vec2(dimensions) * gridSize);
    // The grid starts at its origin and is not centred on it, so the box is shifted by half: 4 by
    // 3 cells of 2 metres give a box of 8 by 6 centred on 4 and 3.
    box.center = box.size / 2.0f;

    // Comes before the template check, as Fits and Mark need the cells even without tiles. From
    // here on dimensions must stay as they are, because Footprint computes indices from them.
    cells.assign(dimensions.x * dimensions.y, {});
    if (!placementTileTemplate) return;
    Object& container = Owner().CreateChild("Container");
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Cells are stored row by row along x: in a grid 4 wide, index 6 is cell (2, 1), and
        // Footprint turns it back with 1 * 4 + 2.
        const IntVector2 cell{index % dimensions.x, index / dimensions.x};
        cells[index].tile = MakeTile(container, GridToWorld(cell, {1, 1}) + kUp * kGridTileLift);
        cells[index].Set(PlacementTileState::Empty);
    }
}

IntVector2 TowerPlacementGrid::WorldToGrid(Vec3 position, IntVector2 size) const {
    // Subtracting half the footprint centres it on the position. With cells of 1 metre and a size
    // of 2, a local x of 3.2 gives 2.2 and so cell 2, whose footprint GridToWorld centres on 3.
    const Vec2 corner = XZ(Owner().World().ApplyInverse(position)) / gridSize - Vec2(size) / 2.0f;
    return {RoundToInt(corner.x), RoundToInt(corner.y)};
}

Vec3 TowerPlacementGrid::GridToWorld(IntVector2 cell, IntVector2 size) const {
    return Owner().World().Apply(FromXZ((Vec2(cell) + Vec2(size) / 2.0f) * gridSize));
}

TowerFitStatus TowerPlacementGrid::Fits(IntVector2 cell, IntVector2 size) const {
    // Bounds come first, since Footprint does not check them and would yield indices outside the
    // cells.
    if (!Holds(cell, size)) return TowerFitStatus::OutOfBounds;
    const bool overlaps = std::ranges::any_of(Footprint(cell, size), [this](int index) { return cells[index].taken; });
    return overlaps ? TowerFitStatus::Overlaps : TowerFitStatus::Fits;
}

void TowerPlacementGrid::Mark(IntVector2 cell, IntVector2 size, PlacementTileState state) {
    // Tells a footprint too big for any cell from one merely misplaced. Both checks precede the
    // first change, so a throw leaves the grid untouched.
    if (!Holds({}, size)) throw std::out_of_range("Given dimensions do not fit in our grid");
    if (!Holds(cell, size)) throw std::out_of_range("Given footprint is out of range of our grid");
    for (const int index : Footprint(cell, size)) cells[index].Set(state);
}

bool TowerPlacementGrid::Holds(IntVector2 cell, IntVector2 size) const {
    // In a grid 5 wide, a footprint 2 wide may start at 3 at most.
    return cell.x >= 0 && cell.y >= 0 && cell.x <= dimensions.x - size.x && cell.y <= dimensions.y - size.y;
}

std::vector<int> TowerPlacementGrid::Footprint(IntVector2 cell, IntVector2 size) const {
    std::vector<int> indices;
    for (int y = cell.y; y < cell.y + size.y; ++y) {
        for (int x = cell.x; x < cell.x + size.x; ++x) indices.push_back(y * dimensions.x + x);
    }
    return indices;
}

void SingleTowerPlacementArea::OnWake() { spot.tile = MakeTile(Owner(), Owner().World().Apply(kUp * kSpotTileLift)); }

}  // namespace vandrel::TowerDefense
