#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace vandrel {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// On an opaque material, alpha is how much the light matters: 255 is lit as usual and 0 glows by itself.
    Color32 color{255, 255, 255, 255};
    Vec2 uv;
};

struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    /// They add up to 255.
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

/// Triangles whose front faces the way of Cross(b - a, c - a): clockwise, seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// For a skinned mesh: one for each vertex, and each bone's transform in the mesh's space as it was modelled.
    std::vector<SkinWeights> skin;
    std::vector<Transform> bindPose;
    /// Each triangle takes its normal and colour from its last corner, which ends no other triangle; the other two
    /// lend it their places alone. So a faceted mesh is drawn with its corners shared (see FacetedFormOf).
    bool facetsOnLastCorner = false;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};
/// Meshes never change once shared, so the GPU's copy lives as long as the pointer does.
using MeshPtr = std::shared_ptr<const Mesh>;

/// A cheaper mesh, used from some distance on.
struct MeshLod {
    MeshPtr mesh;
    /// Metres, multiplied by the object's scale and by Quality's `lodBias`.
    float fromDistance = 0;
};

inline float LargestScale(const Transform& transform) {
    const Vec3 scale = glm::abs(transform.scale);
    return std::max({scale.x, scale.y, scale.z});
}

/// Whether it turns a mesh inside out.
inline bool IsMirrored(const Transform& transform) {
    return transform.scale.x * transform.scale.y * transform.scale.z < 0;
}

}  // namespace vandrel
