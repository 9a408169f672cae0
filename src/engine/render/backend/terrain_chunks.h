#pragma once

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/terrain_mesher.h"

namespace vandrel {

/// A terrain's ground as a quadtree. Every chunk has the same number of cells, so one far chunk stands for many near
/// ones. Meshes are made when first needed and dropped when long unused.
class TerrainChunks {
public:
    explicit TerrainChunks(const Terrain& terrain);

    /// Whether it was made from the terrain as it is now.
    bool Matches(const Terrain& terrain) const;
    void Submit(const Terrain& terrain, DrawList& list);
    static void AddLooks(LookList& looks);

private:
    static inline const Material kGroundLook{};
    /// Of the water over ground that dips under the sea.
    static inline const Material kShallowsLook{.blend = Material::Blend::Alpha};

    struct Chunk {
        TerrainPatch patch;
        Bounds bounds;
        /// Metres by which it strays from the true ground: on the whole, and at worst.
        float error = 0;
        float worstError = 0;
        std::vector<Chunk> children;

        std::optional<GroundMesh> ground;
        MeshPtr shallows;
        int lastUse = 0;
        /// The last picture that drew it.
        int shownIn = -1;
    };

    Chunk Measure(TerrainPatch patch, float parentError) const;
    bool IsTooCoarse(const Chunk& chunk, float distance, const TerrainDetail& detail, const View& view) const;
    /// Picks the chunks that this picture draws.
    void Gather(Chunk& chunk, const Terrain& terrain, const DrawList& list);
    void Draw(Chunk& chunk, const Sighting& sighting, DrawList& list);
    /// The edges where the picture shows a neighbour of another step, or where the terrain ends: where a crack can
    /// open.
    EdgeMask UnevenEdges(const Chunk& chunk) const;
    /// Whether the picture shows it, or a finer chunk of it on that edge.
    bool IsShownAlong(const Chunk& chunk, PatchEdge edge) const;
    /// The chunk of that corner and step, if the terrain has one there, and whether a coarser one around it is shown.
    const Chunk* Find(Int2 corner, int step, bool* coarserShown = nullptr) const;
    /// Makes what this picture allows of the meshes that the children in sight lack, and tells whether they have all.
    bool PrepareChildren(Chunk& chunk, const Terrain& terrain, const DrawList& list);
    void MeshChunk(Chunk& chunk, const Terrain& terrain);
    /// Whether the eye has come from one of the last frame's pictures, rather than cut to another place.
    bool CarriesOn(Vec3 eye);
    void DropUnused(Chunk& chunk) const;

    std::shared_ptr<const HeightField> heights;
    Vec3 origin;
    std::optional<Sea> sea;
    Chunk root;
    std::vector<std::pair<Chunk*, Sighting>> shown;
    int pictures = 0;
    /// Of this frame's pictures, whose budget they share.
    int meshesLeft = 0;
    bool cut = false;
    std::int64_t eyesFrame = -1;
    std::vector<Vec3> eyes;
    std::vector<Vec3> lastEyes;
};

}  // namespace vandrel
