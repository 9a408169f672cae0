#pragma once

#include <array>
#include <vector>

#include "engine/render/renderers.h"

namespace vandrel {

using Triangle = std::array<Vec3, 3>;

/// The faces of a skin as its bones hold it now, in the world.
inline std::vector<Triangle> PosedTriangles(const SkinnedMeshRenderer& skin) {
    skin.WorldBounds();  // which sets the bones that wait for the eye
    const Mesh& mesh = *skin.mesh;
    std::vector<Vec3> places;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 posed{};
        for (int k = 0; k < 4; ++k) {
            const int bone = mesh.skin[i].bones[k];
            posed += skin.bones[bone]->World().Apply(mesh.bindPose[bone].ApplyInverse(mesh.vertices[i].position)) *
                     (mesh.skin[i].weights[k] / 255.0f);
        }
        places.push_back(posed);
    }
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles.push_back({places[mesh.indices[i]], places[mesh.indices[i + 1]], places[mesh.indices[i + 2]]});
    }
    return triangles;
}

/// Whether the segment passes through the triangle, from either side.
inline bool Crosses(const Triangle& triangle, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const Vec3 edge1 = triangle[1] - triangle[0];
    const Vec3 edge2 = triangle[2] - triangle[0];
    const Vec3 p = Cross(span, edge2);
    const float determinant = Dot(edge1, p);
    if (std::abs(determinant) < 1e-9f) return false;
    const Vec3 offset = from - triangle[0];
    const float u = Dot(offset, p) / determinant;
    const Vec3 q = Cross(offset, edge1);
    const float v = Dot(span, q) / determinant;
    const float along = Dot(edge2, q) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 1;
}

/// Whether any of the faces stands between the two points.
inline bool Blocks(const std::vector<Triangle>& triangles, Vec3 from, Vec3 to) {
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) { return Crosses(triangle, from, to); });
}

}  // namespace vandrel
