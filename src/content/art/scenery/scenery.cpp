/*
 * Turns a scenery kind and a placement into an object in the scene. A table row gives the kind its
 * shape function, variant count, body and distances. From that row the near mesh and any plainer
 * forms are drawn once per variant and kept in a map, so later placements of the same variant
 * share them. Placing creates a child object, poses it and hands the kept meshes and material to
 * its components.
 */
#include "content/art/scenery/scenery.h"

#include <map>

#include "content/art/effects/fire_effects.h"
#include "content/art/scenery/scenery_shapes.h"
#include "engine/physics/collider.h"

namespace vandrel {
namespace {

// Solid is the one body that can get a collider, and Swaying the one whose material sways. Decal
// switches to an unlit, alpha-blended material. Soft has none of these.
enum class Body { Soft, Swaying, Solid, Decal };

struct Recipe {
    const char* name;
    // Called once for the near form and once more for each entry in lodDistances, so it must cope
    // with levels from 0 up to that list's size.
    void (*shape)(Sketch&);
    // At least 1, since ModelOf takes a remainder by it. A Pick list in the shape may be shorter
    // than this, as it wraps round.
    int variants;
    Body body;
    float drawDistance;
    /// From where each plainer form stands in, by rising distance; empty for a kind that has none.
    std::vector<float> lodDistances = {};
};

Recipe RecipeOf(Scenery kind) {
    using namespace SceneryShapes;
    using enum Body;
    // There is no default, so a compiler can warn about a kind without a row. Pebbles breaks out
    // to the return below, which also answers for a value outside the enum.
    switch (kind) {
        case Scenery::Pine: return {"Pine", Pine, 3, Swaying, 1400, {190}};
        case Scenery::SnowPine: return {"Snowy Pine", SnowPine, 2, Swaying, 700, {150}};
        case Scenery::Birch: return {"Birch", Birch, 3, Swaying, 1100, {210}};
        case Scenery::Oak: return {"Oak", Oak, 2, Swaying, 1100, {210}};
        case Scenery::Blossom: return {"Blossom Tree", Blossom, 2, Swaying, 1100, {210}};
        case Scenery::Palm: return {"Palm", Palm, 2, Swaying, 600, {140}};
        case Scenery::Cactus: return {"Cactus Tree", Cactus, 3, Soft, 700, {130}};
        case Scenery::DeadTree: return {"Dead Tree", DeadTree, 2, Soft, 420, {110}};
        case Scenery::Bush: return {"Bush", Bush, 2, Swaying, 380};
        case Scenery::RedRock: return {"Rock", RedRock, 3, Solid, 700, {70}};
        case Scenery::GreyRock: return {"Rock", GreyRock, 3, Solid, 600, {70}};
        case Scenery::SnowRock: return {"Rock", SnowRock, 2, Solid, 600, {70}};
        case Scenery::Butte: return {"Butte", Butte, 3, Solid, kInfinity, {900}};
        case Scenery::Hoodoo: return {"Hoodoo", Hoodoo, 3, Solid, 1400, {420}};
        case Scenery::Arch: return {"Arch", Arch, 2, Solid, kInfinity};
        case Scenery::Fang: return {"Stone Fang", Fang, 3, Solid, kInfinity, {600, 1250}};
        case Scenery::RedFang: return {"Red Fang", RedFang, 2, Solid, 1100, {300, 900}};
        case Scenery::GreatFang: return {"Great Fang", GreatFang, 1, Solid, kInfinity};
        case Scenery::Crag: return {"Crag", Crag, 3, Solid, kInfinity, {600}};
        case Scenery::IceShard: return {"Ice Shard", IceShard, 2, Solid, 800};
        case Scenery::SnowPeak: return {"Snow Peak", SnowPeak, 3, Solid, kInfinity};
        case Scenery::Nest: return {"Nest", Nest, 1, Soft, 900, {170}};
        case Scenery::Hut: return {"Hut", Hut, 2, Solid, 800, {200}};
        case Scenery::Lookout: return {"Lookout Tower", Lookout, 1, Soft, 800, {220}};
        case Scenery::Fence: return {"Fence", Fence, 2, Soft, 520, {110}};
        case Scenery::Barrel: return {"Barrel", Barrel, 1, Soft, 200};
        case Scenery::Crate: return {"Crate", Crate, 1, Soft, 200};
        case Scenery::Bench: return {"Bench", Bench, 1, Soft, 200};
        case Scenery::Banner: return {"Banner", Banner, 1, Swaying, 420};
        case Scenery::Brazier: return {"Brazier", Brazier, 1, Soft, 320};
        case Scenery::Skull: return {"Skull", Skull, 1, Soft, 420, {130}};
        case Scenery::Ribs: return {"Ribs", Ribs, 1, Soft, 620, {200}};
        case Scenery::Spring: return {"Spring", Spring, 2, Soft, 800};
        case Scenery::ScorchMark: return {"Scorch Mark", ScorchMark, 2, Decal, 300};
        case Scenery::Grass: return {"Grass", Grass, 1, Swaying, 100};
        case Scenery::DryGrass: return {"Dry Grass", DryGrass, 1, Swaying, 100};
        case Scenery::Flowers: return {"Flowers", Flowers, 3, Swaying, 100};
        case Scenery::Fern: return {"Fern", Fern, 1, Swaying, 100};
        case Scenery::Mushrooms: return {"Mushrooms", Mushrooms, 1, Soft, 100};
        case Scenery::Agave: return {"Agave", Agave, 1, Soft, 100};
        case Scenery::Frost: return {"Frost", Frost, 1, Soft, 100};
        case Scenery::Pebbles: break;
    }
    return {"Pebbles", Pebbles, 1, Soft, 100};
}

Material MaterialOf(Body body) {
    constexpr float kSway = 0.012f;
    // The early return leaves a decal's sway at the material's own default.
    if (body == Body::Decal) return {.blend = Material::Blend::Alpha, .lit = false};
    return {.sway = body == Body::Swaying ? kSway : 0};
}

// Draws the near form as level 0 and one plainer form for each distance in the recipe.
SceneryModel MakeModel(const Recipe& recipe, int variant) {
    const auto draw = [&](int level) {
        // Each level starts from a new sketch seeded by the variant alone, so a model comes out
        // the same on every run and its levels begin from the same random sequence.
        Sketch sketch(variant, level);
        recipe.shape(sketch);
        return sketch.Build();
    };
    std::vector<MeshLod> lods;
    // The level is worked out before the push, so the first distance gets level 1. Fang, with 600
    // and 1250, gets level 1 from 600 and level 2 from 1250.
    for (const float distance : recipe.lodDistances)
        lods.push_back({draw(static_cast<int>(lods.size()) + 1), distance});
    return {.name = recipe.name,
            .mesh = draw(0),
            .lods = std::move(lods),
            .drawDistance = recipe.drawDistance,
            .solid = recipe.body == Body::Solid,
            .material = MaterialOf(recipe.body)};
}

}  // namespace

int VariantCount(Scenery kind) { return RecipeOf(kind).variants; }

// The reference stays good while other models are added, because a std::map does not move its
// entries.
const SceneryModel& ModelOf(Scenery kind, int variant) {
    static std::map<std::pair<Scenery, int>, SceneryModel> models;
    // Wrapping comes before the lookup, so that equal variants share one entry. SceneryLayout
    // passes a running count: the fourth pine asks for variant 3 of 3 and gets variant 0.
    variant %= VariantCount(kind);
    SceneryModel& model = models[{kind, variant}];
    // The lookup above inserts an empty model when there was none, and a missing mesh marks it as
    // still to be made.
    if (!model.mesh) model = MakeModel(RecipeOf(kind), variant);
    return model;
}

// The caller supplies the ground height; nothing here looks it up.
Object& PlaceScenery(Object& parent, const SceneryPlacement& placement, float groundHeight) {
    const SceneryModel& model = ModelOf(placement.kind, placement.variant);
    Object& object = parent.CreateChild(placement.name ? placement.name : model.name);
    // The placement's y counts from the ground, so 2 over ground at 30 puts the foot at 32.
    object.SetPose(placement.position + kUp * groundHeight, YawRotation(placement.yaw));
    object.SetLocalScale(placement.scale);

    auto& renderer = object.Add<MeshRenderer>(model.mesh, model.material);
    renderer.drawDistance = model.drawDistance;
    renderer.lods = model.lods;
    // White means no tint was asked for, and the renderer then keeps its own default.
    if (placement.tint != kWhite) renderer.tint = placement.tint;
    // Both must agree: the kind has to be solid and the placement must not have turned it off. The
    // collider takes the near mesh, whichever form is being drawn. Whatever ends up without a
    // collider is flagged on the renderer instead, and that includes a solid kind placed with
    // solid off.
    if (model.solid && placement.solid)
        object.AddWith<MeshCollider>([&](MeshCollider& collider) { collider.mesh = model.mesh; });
    else
        renderer.leftOutInTheWay = true;
    if (placement.kind == Scenery::Brazier) AddBrazierFire(object);
    return object;
}

}  // namespace vandrel
