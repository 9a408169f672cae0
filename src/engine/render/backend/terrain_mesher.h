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

/// The sides of a patch: those where the column is least and most, then the row.
enum class PatchEdge { West, East, South, North };
constexpr int kPatchEdges = 4;
using EdgeMask = unsigned;
constexpr EdgeMask MaskOf(PatchEdge edge) { return 1u << static_cast<unsigned>(edge); }

/// Painted facets, in world space, and the skirts that can hang from each edge.
struct GroundMesh {
    /// The facets, then the skirts on `edges`.
    MeshPtr mesh;
    EdgeMask edges = 0;
    /// The last mesh with other skirts, for a neighbour that keeps changing its step.
    MeshPtr before;
    EdgeMask edgesBefore = 0;
    int steadyPictures = 0;
    /// Until then the mesh is the facets alone, owned by nothing else.
    bool drawn = false;
    std::uint32_t facetVertices = 0;
    std::size_t facetIndices = 0;
    /// The facets' vertices that run along each edge, in pairs, and the metres that a skirt hangs from them.
    std::array<std::vector<std::pair<std::uint32_t, std::uint32_t>>, kPatchEdges> sides;
    float skirt = 0;
};
/// With no skirts yet.
GroundMesh MeshGround(const Terrain& terrain, const TerrainPatch& patch);
/// Gives the mesh skirts on these edges only. Where two patches of one step meet, their edges are the same vertices
/// and need none.
void HangSkirts(GroundMesh& ground, EdgeMask edges);
/// The pale water and surf that lie on the sea where the patch is just below it. They are gone at `seaFloor`'s depth.
MeshPtr MeshShallows(const Terrain& terrain, const TerrainPatch& patch, const Sea& sea, float seaFloor);

}  // namespace vandrel
