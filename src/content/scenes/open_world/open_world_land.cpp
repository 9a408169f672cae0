/*
 * Turns the one height surface into four regions of land, a beach and the coast around them. Each
 * region becomes a plan, the plan becomes a Land, and both Lands and beach are kept in
 * function-local statics. The preparation steps fill those statics early. The build then reads the
 * same statics, and computes whatever a step has not yet made.
 */
#include "content/scenes/open_world/open_world_land.h"

#include "content/art/land/land.h"
#include "content/art/scenery/plumes.h"
#include "content/scenes/open_world/open_world_ground.h"
#include "content/scenes/open_world/open_world_landmarks.h"
#include "content/scenes/open_world/open_world_places.h"
#include "game/world/open_world_terrain_stitcher.h"

namespace vandrel {
namespace {

struct Region {
    const char* root;
    Box2 area;
    int resolution;
    const Biome& (*biome)();
};

// The areas meet at shared edges and do not overlap: the desert ends at z = 1000, where the meadow
// and the forest begin. A region's index also gives its seed and its cache slot, so reordering the
// rows changes the seeds.
constexpr std::array<Region, 4> kRegions{{{"Desert", {{0, 0}, {1000, 1000}}, 257, Biomes::Desert},
                                          {"Scene_03", {{0, 1000}, {500, 1750}}, 129, Biomes::Meadow},
                                          {"Scene_05", {{500, 1000}, {1000, 1750}}, 129, Biomes::Forest},
                                          {"Snow_Scene", {{1000, 0}, {1300, 300}}, 65, Biomes::Snow}}};

/// The regions are cut from one surface, so the stitcher has only the cracks between their grids to close.
constexpr float kBlendDistance = 8;

/// The desert's corner around the pass lies under snow, where no cactus or palm belongs.
constexpr std::array<Site, 3> kSnowedUnder{{{{975, 30}, 80}, {{975, 140}, 80}, {{975, 260}, 80}}};

LandPlan PlanOf(std::size_t index) {
    using namespace OpenWorldPlaces;
    const Region& region = kRegions[index];
    // The seed is the index plus one, so the desert has 1 and the snow 4. Landmarks, clearings and
    // glades are the same full lists for every region.
    LandPlan plan{.area = region.area,
                  .resolution = region.resolution,
                  .height = OpenWorldGround::Height(),
                  .biome = region.biome(),
                  .paint = OpenWorldGround::Paint,
                  .seed = static_cast<int>(index) + 1,
                  .landmarks = OpenWorldLandmarks::OnLand(),
                  .clearings = OpenSites(),
                  .glades = Glades(),
                  .bareGround = {{kNest, 12},
                                 {kLoneNest, 6},
                                 {kSprings, 26},
                                 {kHideout, 42},
                                 {kForestDen, 11},
                                 {kFrostGuards, 36},
                                 {kScorchMarks[0], 11},
                                 {kScorchMarks[1], 11},
                                 {kScorchMarks[2], 11},
                                 {kChiefLair, 45}}};
    const std::vector<Site> raiderNests = RaiderNests();
    plan.bareGround.insert(plan.bareGround.end(), raiderNests.begin(), raiderNests.end());
    // The pass stands at x = 990, ten metres inside the desert's edge at 1000, so just the
    // desert's plan gets these sites. They go into both lists, to stop scenery and ground growth
    // alike.
    if (plan.area.Contains(kFrostPass)) {
        for (std::vector<Site>* sites : {&plan.clearings, &plan.bareGround})
            sites->insert(sites->end(), kSnowedUnder.begin(), kSnowedUnder.end());
    }
    return plan;
}

// Makes a region's Land on the first request and returns that same one from then on, so the
// references stay valid.
const Land& LandOf(std::size_t index) {
    static std::array<std::optional<Land>, kRegions.size()> lands;
    if (!lands[index]) lands[index].emplace(PlanOf(index));
    return *lands[index];
}

const std::vector<BeachStretch>& Beach() {
    static const std::vector<BeachStretch> stretches = OpenWorldGround::Outline().MakeBeach(OpenWorldGround::Paint);
    return stretches;
}

/// Smoke and steam that show the story's places from afar.
void BuildPlumes() {
    using namespace OpenWorldPlaces;
    Object& plumes = Object::Create("Plumes");
    const auto above = [](Vec2 point, float height) {
        return FromXZ(point, OpenWorldGround::Height()(point) + height);
    };
    for (const Vec2& mark : kScorchMarks) AddPlume(plumes, above(mark, 0), Plumes::kSmoulder);
    // This offset is 25.5 m from the middle, close to the hideout's 26 m ring of braziers. The
    // chief's smoke below is 29.4 m out, by a ring of 30 m.
    AddPlume(plumes, above(kHideout + Vec2(18, 18), 4), Plumes::kSmoke);
    AddPlume(plumes, above(kChiefLair + Vec2(24, -17), 4), Plumes::kSmoke);
    AddPlume(plumes, above(kSprings, 1), Plumes::kSteam);
}

}  // namespace

std::vector<Action> OpenWorldLandPreparations() {
    std::vector<Action> steps{[] { Beach(); }};
    // The index is captured by value because the steps run after this loop has ended. Their
    // results are dropped: calling them fills the cache.
    for (std::size_t index = 0; index < kRegions.size(); ++index) steps.push_back([index] { LandOf(index); });
    return steps;
}

void BuildOpenWorldLand() {
    Object::Create("Terrain Stitcher").Add<OpenWorldTerrainStitcher>().blendDistance = kBlendDistance;
    for (std::size_t index = 0; index < kRegions.size(); ++index)
        LandOf(index).Build(Object::Create(kRegions[index].root));

    Object& coast = Object::Create("Coast");
    BuildBeach(coast, Beach());
    // Offshore rocks stand beyond the regions, so they get height 0 instead of one from a terrain.
    for (const SceneryPlacement& rock : OpenWorldLandmarks::Offshore()) PlaceScenery(coast, rock, 0);
    OpenWorldGround::Outline().BuildWalls(coast);
    BuildSeaAndSky();
    BuildPlumes();
}

}  // namespace vandrel
