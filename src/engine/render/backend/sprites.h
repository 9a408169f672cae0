#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

// Pieces of the flat geometry that is made anew for each picture.
namespace vandrel {

/// Adds a rectangle that shows the whole texture; `right` and `up` reach from its centre to its edges.
void AddSprite(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Box2 uv = {{0, 0}, {1, 1}});
/// Joins the vertices from `first` on, which lie in rows of `width`, into a surface.
void JoinGrid(Mesh& mesh, std::size_t first, int width);

/// White, and fading from the middle to the edge.
const TexturePtr& SoftDot();
/// The same look, made fit for flat pieces that fade: blended, and seen from both sides.
Material AsSprite(Material material);

}  // namespace vandrel
