#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace vandrel {

class DrawList;
class LookList;
class ScatterGrid;
class TerrainChunks;

/// A square grid of heights stretched over a rectangle. Rows run along z and columns along x.
/// Each cell is two triangles that meet on the diagonal from (column + 1, row) to (column, row + 1).
struct HeightField {
    int resolution = 0;  ///< Samples along a side: a power of two, plus one.
    Vec3 size{};         ///< Metres.
    /// Fractions 0..1 of `size.y`.
    std::vector<float> samples;

    float& At(int row, int column) { return samples[static_cast<std::size_t>(row) * resolution + column]; }
    float At(int row, int column) const { return samples[static_cast<std::size_t>(row) * resolution + column]; }
    Vec2 Spacing() const { return XZ(size) / static_cast<float>(resolution - 1); }
    /// The surface in metres, at a point measured from the field's corner and clamped into it.
    float HeightAt(Vec2 point) const;
    Vec3 NormalAt(Vec2 point) const;
};

/// Many copies of one mesh that need no objects of their own and have no colliders.
struct Scatter {
    enum class Kind { Tree, Detail };
    struct Instance {
        /// x and z from the terrain's corner; y above the surface there, whatever the heights become.
        Vec3 position;
        float yaw = 0;
        float scale = 1;
        Color32 tint{255, 255, 255, 255};
    };

    Kind kind = Kind::Tree;
    MeshPtr mesh;
    /// For a tree beyond the terrain's `billboardDistance`.
    MeshPtr farMesh;
    Material material;
    std::vector<Instance> instances;
};

/// How much of a terrain is drawn; distances in metres.
struct TerrainDetail {
    float pixelError = 5;
    float baseMapDistance = 1000;  ///< Beyond it the ground loses its fine variation in colour.
    float detailDistance = 120;
    float detailDensity = 1;  ///< Share of the details that are drawn.
    float treeDistance = 1200;
    float billboardDistance = 180;
};

/// Faceted ground, drawn in chunks that coarsen with distance. Its object's position is its lowest corner; it is never
/// turned or scaled. A TerrainCollider beside it makes it solid.
class Terrain : public Component {
public:
    /// The ground's colour at a point of the world with that normal. Hollows are darkened on top of it.
    /// It is asked as chunks come into view, and again only after the heights change.
    std::function<Color(Vec3 point, Vec3 normal)> paint;
    std::shared_ptr<const std::vector<Scatter>> scatter;
    TerrainDetail detail;

    /// Shared and never changed: to edit, copy the field and set the copy.
    const std::shared_ptr<const HeightField>& Heights() const { return heights; }
    void SetHeights(std::shared_ptr<const HeightField> field) {
        heights = std::move(field);
        heightsChanged.Emit();
    }
    Signal<> heightsChanged;

    Vec3 Size() const { return heights->size; }
    /// The rectangle it covers, in x and z.
    Box2 Area() const { return {XZ(Position()), XZ(Position() + Size())}; }
    bool Covers(Vec3 point) const { return Area().Contains(XZ(point)); }
    /// The world height of the surface under a point of the world.
    float HeightAt(Vec3 point) const { return Position().y + heights->HeightAt(XZ(point - Position())); }
    Vec3 NormalAt(Vec3 point) const { return heights->NormalAt(XZ(point - Position())); }

    /// Adds the ground and its scatter to a camera's picture.
    void Submit(DrawList& list);
    /// Adds every look that Submit may draw it with.
    void AddLooks(LookList& looks) const;

private:
    std::shared_ptr<const HeightField> heights;
    // Made when first drawn, and again when what they were made from changes.
    Transient<std::shared_ptr<TerrainChunks>> chunks;
    Transient<std::shared_ptr<ScatterGrid>> scatterGrid;
};

}  // namespace vandrel
