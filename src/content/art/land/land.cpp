/*
 * Turns a plan into land in two stages. The constructor samples the heights, then sets out scenery
 * and ground cover against them, without making objects; Build then hangs a terrain and the placed
 * scenery under a root. Built terrains share the sampled heights and ground cover through const
 * pointers, so one Land can be built more than once. Scenery is kept in world x and z, ground
 * cover relative to the area's corner, where the terrain object stands. Two free functions add the
 * sun, sea, haze and beaches.
 */
#include "content/art/land/land.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"

namespace vandrel {
namespace {

constexpr float kGroundCoverDistance = 160;
/// Pixels by which the ground may stray from its true shape at High; the lower levels allow more. The ground's facets
/// are broad enough that the engine's finer 5 looks no different, and it drew a ninth more triangles on a flight.
constexpr float kGroundPixelError = 7;

/// Above 0 inside a clump, rising to 1 in its heart.
float Thickness(const Planting& planting, Vec2 point, int seed) {
    constexpr float kEdge = 0.14f;
    // More cover lowers the noise needed for a plant. At a cover of 0.5 the threshold is 0, so
    // thickness climbs from 0 at a noise of -0.07 to 1 at 0.14; at a cover of 0.9 the whole ramp
    // sits 0.5 lower.
    const float threshold = (0.5f - planting.cover) * 1.25f;
    return InverseLerp(threshold - kEdge / 2, threshold + kEdge, Noise(point / planting.clumpSize, seed));
}

// `local` is measured from the area's corner, as the height field expects, not in world
// coordinates.
bool Suits(const Planting& planting, const HeightField& field, Vec2 local) {
    const auto within = [](float value, Range range) { return value >= range.min && value <= range.max; };
    return within(field.HeightAt(local), planting.heights) && within(field.NormalAt(local).y, planting.upness);
}

/// Tries one spot in each cell of a grid.
std::vector<SceneryPlacement> Plant(const Planting& planting, const LandPlan& plan, const HeightField& field,
                                    std::span<const Site> keptClear) {
    // The kind is part of the seed, so different kinds in one plan get their own clumps and spots,
    // and the same plan gives the same planting each time.
    const int seed = plan.seed * 100 + static_cast<int>(planting.kind);
    const Int2 cells = plan.area.Size() / planting.spacing;
    SeededRandom random(seed);
    std::vector<SceneryPlacement> planted;
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        // The jitter stays just short of half a cell, so spots of neighbouring cells cannot
        // coincide.
        const Vec2 local = (Vec2(cell % cells.x, cell / cells.x) + 0.5f + 0.48f * random.InCircle()) * planting.spacing;
        const Vec2 point = plan.area.min + local;
        const float thickness = Thickness(planting, point, seed);
        // A planted cell draws more random numbers below than a rejected one. Anything that
        // changes which cells pass, such as a new clearing, therefore shifts the plants in all the
        // cells after it.
        if (!random.Chance(thickness) || !Suits(planting, field, local)) continue;
        if (std::ranges::any_of(keptClear, [&](const Site& site) { return site.Contains(point); })) continue;
        planted.push_back({.kind = planting.kind,
                           .position = FromXZ(point),
                           .yaw = random.Between(0, 360),
                           .scale = planting.scale.At(random.Value() * Lerp(0.5f, 1, thickness)),
                           .variant = random.Below(VariantCount(planting.kind)),
                           .tint = planting.tint.Shaded(random.Between(0.88f, 1))});
    }
    return planted;
}

// A disc, so the placement's yaw does not matter. Half sizes of 2 and 1 at a scale of 1.5 give a
// radius of 3.
Site FootprintOf(const SceneryPlacement& placement) {
    const Vec3 size = ModelOf(placement.kind, placement.variant).mesh->bounds.HalfSize();
    return {XZ(placement.position), std::max(size.x, size.z) * placement.scale};
}

std::vector<Scatter> ScatterGroundCover(const LandPlan& plan, const HeightField& field) {
    std::vector<Scatter> layers;
    for (const Planting& planting : plan.biome.groundCover) {
        // One layer is added per variant, in order, so `first` plus a placement's variant finds
        // the layer with its mesh.
        const std::size_t first = layers.size();
        for (int variant = 0; variant < VariantCount(planting.kind); ++variant) {
            const SceneryModel& model = ModelOf(planting.kind, variant);
            layers.push_back({.kind = Scatter::Kind::Detail, .mesh = model.mesh, .material = model.material});
        }
        for (const SceneryPlacement& p : Plant(planting, plan, field, plan.bareGround)) {
            layers[first + p.variant].instances.push_back(
                {p.position - FromXZ(plan.area.min), p.yaw, p.scale, Pack(p.tint)});
        }
    }
    return layers;
}

/// Keeps each child of `group` as high above the terrain as it is now.
void FollowHeights(Terrain& terrain, Object& group) {
    // The handler keeps the heights it last saw. It shifts children by the difference instead of
    // setting them on the ground, so one that stood 2 above it still does.
    terrain.heightsChanged.Wire([terrain = Ref(terrain), group = Ref(group), before = terrain.Heights()]() mutable {
        for (Object* object : group->Children()) {
            const Vec2 local = XZ(object->Position() - terrain->Position());
            const float rise = terrain->Heights()->HeightAt(local) - before->HeightAt(local);
            if (rise != 0) object->Move(kUp * rise);
        }
        // Without this the next change would be measured from the old heights and add the same
        // rise twice.
        before = terrain->Heights();
    });
}

}  // namespace

Land::Land(LandPlan plan)
    : area(plan.area),
      paint(plan.paint ? plan.paint : std::bind_front(&GroundPalette::At, plan.biome.palette)),
      heights(std::make_shared<const HeightField>(Landforms::Sample(plan.height, plan.area, plan.resolution))) {
    for (const SceneryPlacement& landmark : plan.landmarks) {
        if (area.Contains(XZ(landmark.position))) scenery.push_back(landmark);
        // Done for landmarks outside the area too, since their footprints may reach across its
        // edge. It must come before the planting below, which reads the clearings.
        plan.clearings.push_back(FootprintOf(landmark));
    }
    for (const Planting& planting : plan.biome.scenery) {
        // Glades are applied after planting, so they leave the random sequence alone and the
        // remaining scenery does not move.
        const auto stays = [&](const SceneryPlacement& placement) {
            const auto holdsIt = [&](const Site& glade) { return glade.Contains(XZ(placement.position)); };
            return ModelOf(placement.kind, placement.variant).solid || std::ranges::none_of(plan.glades, holdsIt);
        };
        std::ranges::copy_if(Plant(planting, plan, *heights, plan.clearings), std::back_inserter(scenery), stays);
    }
    groundCover = std::make_shared<const std::vector<Scatter>>(ScatterGroundCover(plan, *heights));
}

Terrain& Land::Build(Object& root) const {
    Object& ground = root.CreateChild("Terrain");
    ground.SetPosition(FromXZ(area.min));
    auto& terrain = ground.AddWith<Terrain>([&](Terrain& t) {
        t.SetHeights(heights);
        t.paint = paint;
        t.scatter = groundCover;
        t.detail.detailDistance = kGroundCoverDistance;
        t.detail.pixelError = kGroundPixelError;
    });
    ground.Add<TerrainCollider>();

    Object& group = root.CreateChild("Scenery");
    for (const SceneryPlacement& placement : scenery)
        PlaceScenery(group, placement, terrain.HeightAt(placement.position));
    // Wired after the scenery is placed, so the heights it starts from are those the scenery
    // stands on.
    FollowHeights(terrain, group);
    return terrain;
}

void BuildSeaAndSky() {
    Object& sun = Object::Create("Sun");
    sun.SetRotation(Euler(42, 60));
    auto& light = sun.Add<Light>();
    light.color = {1, 0.96f, 0.9f};
    light.intensity = 1.12f;

    // Replaces the sun, sea and fog distances of the current environment and leaves its other
    // settings as they are.
    Environment& environment = Environment::Current();
    environment.sun = light;
    environment.sea = Sea{};
    environment.fogStart = 220;
    environment.fogEnd = 1500;
}

void BuildBeach(Object& parent, std::span<const BeachStretch> stretches) {
    for (const BeachStretch& stretch : stretches) {
        parent.CreateChild("Beach").Add<MeshRenderer>(stretch.sand).castsShadow = false;
        parent.CreateChild("Surf")
            .Add<MeshRenderer>(stretch.surf, Material{.blend = Material::Blend::Alpha})
            .castsShadow = false;
    }
}

}  // namespace vandrel
