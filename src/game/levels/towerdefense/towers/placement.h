#pragma once

#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace vandrel::TowerDefense {

/// A cell, or a footprint in cells.
using IntVector2 = Int2;

enum class TowerFitStatus { Fits, Overlaps, OutOfBounds };
enum class PlacementTileState { Filled, Empty };

/// Shows whether a place is taken.
class PlacementTile : public Component {
public:
    std::optional<Material> emptyMaterial;
    std::optional<Material> filledMaterial;
    Ref<Renderer> tileRenderer;

    void SetState(PlacementTileState state);
};

/// Somewhere to build. A footprint's cell is its corner with the lowest x and y.
class IPlacementArea : public Component {
public:
    /// Optional.
    Ref<PlacementTile> placementTileTemplate;

    /// The result may lie outside the area.
    virtual IntVector2 WorldToGrid(Vec3 position, IntVector2 size) const = 0;
    /// The footprint's centre.
    virtual Vec3 GridToWorld(IntVector2 cell, IntVector2 size) const = 0;
    virtual TowerFitStatus Fits(IntVector2 cell, IntVector2 size) const = 0;

    /// Both throw std::out_of_range for a footprint that is out of bounds.
    void Occupy(IntVector2 cell, IntVector2 size) { Mark(cell, size, PlacementTileState::Filled); }
    void Clear(IntVector2 cell, IntVector2 size) { Mark(cell, size, PlacementTileState::Empty); }
    Vec3 Snap(Vec3 position, IntVector2 size) const { return GridToWorld(WorldToGrid(position, size), size); }

protected:
    struct Place {
        bool taken = false;
        Ref<PlacementTile> tile;

        void Set(PlacementTileState state);
    };

    /// Null without a template.
    PlacementTile* MakeTile(Object& parent, Vec3 position) const;

private:
    virtual void Mark(IntVector2 cell, IntVector2 size, PlacementTileState state) = 0;
};

/// Square cells from its origin along x and z. It fits its object's box collider to them.
class TowerPlacementGrid : public IPlacementArea {
public:
    IntVector2 dimensions{1, 1};
    float gridSize = 1;

    IntVector2 WorldToGrid(Vec3 position, IntVector2 size) const override;
    Vec3 GridToWorld(IntVector2 cell, IntVector2 size) const override;
    TowerFitStatus Fits(IntVector2 cell, IntVector2 size) const override;

private:
    void OnWake() override;
    void Mark(IntVector2 cell, IntVector2 size, PlacementTileState state) override;
    bool Holds(IntVector2 cell, IntVector2 size) const;
    /// Indices into `cells`.
    std::vector<int> Footprint(IntVector2 cell, IntVector2 size) const;

    std::vector<Place> cells;
};

/// Holds one tower of any size.
class SingleTowerPlacementArea : public IPlacementArea {
public:
    IntVector2 WorldToGrid(Vec3, IntVector2) const override { return {}; }
    Vec3 GridToWorld(IntVector2, IntVector2) const override { return Position(); }
    TowerFitStatus Fits(IntVector2, IntVector2) const override {
        return spot.taken ? TowerFitStatus::Overlaps : TowerFitStatus::Fits;
    }

private:
    void OnWake() override;
    void Mark(IntVector2, IntVector2, PlacementTileState state) override { spot.Set(state); }

    Place spot;
};

}  // namespace vandrel::TowerDefense
