#pragma once

#include <array>
#include <vector>

#include "engine/math/shapes.h"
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

/// Whether any of the faces stands between the two points.
inline bool Blocks(const std::vector<Triangle>& triangles, Vec3 from, Vec3 to) {
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        return SegmentCrossesTriangle(from, to, triangle[0], triangle[1], triangle[2]);
    });
}

}  // namespace vandrel
