#pragma once

#include "engine/physics/collider.h"
#include "engine/render/terrain.h"

namespace vandrel {

using HeightFunction = std::function<float(Vec2 fromCorner)>;

/// A square of `side` metres, with heights of up to 200 m.
inline std::shared_ptr<const HeightField> MakeHeights(float side, const HeightFunction& height, int resolution = 65) {
    HeightField field{resolution, {side, 200, side}};
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) {
            field.samples.push_back(height(Vec2(column, row) * field.Spacing()) / field.size.y);
        }
    }
    return std::make_shared<const HeightField>(std::move(field));
}

/// Adds a solid terrain to the scene.
inline Terrain& AddGround(Vec3 corner, float side, const HeightFunction& height, int resolution = 65) {
    Object& object = Object::Create("Ground");
    object.SetPosition(corner);
    Terrain& terrain = object.Add<Terrain>();
    terrain.SetHeights(MakeHeights(side, height, resolution));
    object.Add<TerrainCollider>();
    return terrain;
}

}  // namespace vandrel
