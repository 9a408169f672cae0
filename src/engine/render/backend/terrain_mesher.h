#pragma once

#include "engine/render/lighting.h"
#include "engine/render/terrain.h"

namespace vandrel {

/// A square part of a height field.
struct TerrainPatch {
    Int2 corner{};  ///< Column and row.
    int cells = 0;  ///< Along a side.
    int step = 1;   ///< Samples to a cell.
    /// Metres that its edges hang down, to hide the cracks against a neighbour of another step.
    float skirt = 0;
};

/// Painted facets, in world space.
MeshPtr MeshGround(const Terrain& terrain, const TerrainPatch& patch);
/// The pale water and surf that lie on the sea where the patch is just below it. They are gone at `seaFloor`'s depth.
MeshPtr MeshShallows(const Terrain& terrain, const TerrainPatch& patch, const Sea& sea, float seaFloor);

}  // namespace vandrel
