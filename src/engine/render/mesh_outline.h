#pragma once

#include "engine/render/mesh.h"

namespace vandrel {

/// The places of a mesh's corners. A faceted mesh repeats a corner for each face that meets there, with the face's
/// own normal and colour; what needs the shape alone, as the shadow map does, draws each place once.
struct Outline {
    /// The place of each vertex.
    std::vector<std::uint32_t> placeOf;
    /// The first vertex at each place.
    std::vector<std::uint32_t> firstAt;
    /// The triangles, over places.
    std::vector<std::uint32_t> indices;
};

/// Vertices of a skin share a place only where they also hang from the same bones alike, and so move together.
Outline OutlineOf(const Mesh& mesh);
/// Worked out the first time and kept while the mesh lives.
const Outline& KeptOutlineOf(const MeshPtr& mesh);

/// The shape alone, with a vertex for each place; the mesh itself where that would save little. It is worked out the
/// first time and kept while the mesh lives.
const MeshPtr& ShapeOf(const MeshPtr& mesh);

/// How a faceted mesh is drawn without a texture: a vertex for each place, and another wherever a triangle has no
/// corner of its own left to end on, with each triangle's last corner carrying its face's normal and colour. Texels are
/// not kept. The mesh itself where it is not faceted (corners of a face that differ in normal or colour, as where a
/// colour fades across it, or a skin) or where that would save little. It is worked out the first time and kept while
/// the mesh lives.
const MeshPtr& FacetedFormOf(const MeshPtr& mesh);

}  // namespace vandrel
