/*
 * Appends flat quads and grids to a mesh that the caller owns, and supplies the soft texture and
 * blended material that suit them. AddSprite lays its corners out as two rows of two for JoinGrid
 * to index.
 */
#include "engine/render/backend/sprites.h"

namespace vandrel {

void AddSprite(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Box2 uv) {
    const std::size_t first = mesh.vertices.size();
    const Color32 packed = Pack(color);
    mesh.vertices.push_back({center - right - up, kUp, packed, uv.min});
    mesh.vertices.push_back({center + right - up, kUp, packed, {uv.max.x, uv.min.y}});
    mesh.vertices.push_back({center - right + up, kUp, packed, {uv.min.x, uv.max.y}});
    mesh.vertices.push_back({center + right + up, kUp, packed, uv.max});
    JoinGrid(mesh, first, 2);
}

void JoinGrid(Mesh& mesh, std::size_t first, int width) {
    const auto step = static_cast<std::uint32_t>(width);
    // Runs to the end of the mesh, so the grid's vertices must be the last ones added. The last
    // row only closes the one before it: four vertices in rows of 2 give 0, 2, 1 and 1, 2, 3.
    for (auto row = static_cast<std::uint32_t>(first); row + step < mesh.vertices.size(); row += step) {
        for (std::uint32_t a = row; a + 1 < row + step; ++a) {
            mesh.indices.insert(mesh.indices.end(), {a, a + step, a + 1, a + 1, a + step, a + step + 1});
        }
    }
}

const TexturePtr& SoftDot() {
    static const TexturePtr dot = [] {
        constexpr int kSize = 32;
        Bitmap bitmap(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Maps pixels 0 to 31 onto -1 to 1, so the border lies at a radius of 1 or more
                // and is fully clear.
                const float radius = Length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
                bitmap.At(x, y) = Pack(kWhite.WithAlpha(SmoothStep(1, 0.15f, radius)));
            }
        }
        return Texture::Create(std::move(bitmap));
    }();
    return dot;
}

Material AsSprite(Material material) {
    if (material.blend == Material::Blend::Opaque) material.blend = Material::Blend::Alpha;
    material.twoSided = true;
    return material;
}

}  // namespace vandrel
