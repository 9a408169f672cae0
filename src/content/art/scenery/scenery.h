#pragma once

#include <string>
#include <vector>

#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Everything that stands on the land. Each kind comes in a few variants, modelled at life size with its foot at y = 0.
enum class Scenery {
    // Plants.
    Pine,
    SnowPine,
    Birch,
    Oak,
    Blossom,
    Palm,
    Cactus,
    DeadTree,
    Bush,
    // Stone.
    RedRock,
    GreyRock,
    SnowRock,
    Butte,
    Hoodoo,
    Arch,
    Fang,
    RedFang,
    GreatFang,
    Crag,
    IceShard,
    SnowPeak,
    // What dragons build and leave behind.
    Nest,
    Hut,
    Lookout,
    Fence,
    Barrel,
    Crate,
    Bench,
    Banner,
    Brazier,
    Skull,
    Ribs,
    Spring,
    ScorchMark,
    // Ground cover.
    Grass,
    DryGrass,
    Flowers,
    Fern,
    Mushrooms,
    Pebbles,
    Agave,
    Frost,
};

struct SceneryModel {
    /// Fire finds what burns by words in this name, such as "pine", "hut" and "fence".
    std::string name;
    MeshPtr mesh;
    /// Plainer forms by rising distance; none when the model is cheap enough as it is.
    std::vector<MeshLod> lods;
    float drawDistance = 0;
    /// Plants are not: a dragon's wings brush through them.
    bool solid = false;
    Material material;
};

int VariantCount(Scenery kind);
/// Made on first use and kept. The variant wraps round.
const SceneryModel& ModelOf(Scenery kind, int variant);

struct SceneryPlacement {
    Scenery kind{};
    /// x and z in the world; y above the ground there.
    Vec3 position;
    float yaw = 0;
    float scale = 1;
    int variant = 0;
    Color tint = kWhite;
    /// In place of the model's own.
    const char* name = nullptr;
    /// Off leaves even a solid kind without a collider, and so the ground as it is.
    bool solid = true;
};

/// Makes one named object with its renderer, and a collider if the kind is solid.
Object& PlaceScenery(Object& parent, const SceneryPlacement& placement, float groundHeight);

}  // namespace vandrel
