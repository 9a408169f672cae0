/*
 * Shapes the sea, cliffs, green and hills from plain functions of position, then dresses them.
 * Inland gives a signed distance to the cliffs' edge; Height turns it into ground and Paint
 * colours that ground by height and by closeness to the road. Plan gathers both with the planting,
 * the landmarks and the places to keep bare, and TheLand builds the result once for the life of
 * the program. Prepare can pay for that ahead of time; Build then puts the land into the scene and
 * adds smoke, navigation, sea and light.
 */
#include "content/scenes/tower_defense/island.h"

#include "content/art/land/land.h"
#include "content/art/scenery/plumes.h"
#include "engine/math/noise.h"
#include "engine/navigation/navigation.h"
#include "engine/render/lighting.h"

namespace vandrel::TowerDefense {

namespace Island {
namespace {

// Shared by Height, Paint and the sea itself in Build, so beach, sand and water move together when
// it changes.
constexpr float kSeaLevel = 6.5f;
constexpr float kRoadHalfWidth = 2.1f;
/// Everything here is this much smaller than life, so that the whole island fits the screen.
constexpr float kMiniature = 0.42f;

// For painting and clearing only. Agents follow the nodes that the scene sets up, which share the
// camp, bend, gate and nest constants with this list; a new corner here does not steer anyone.
constexpr Vec2 kRoad[] = {kCamp, {-26.5f, 3}, kBend, {-18, -1.5f}, {-12, 0}, {12, 0}, kFarGate, {23, 3}, kNest};
constexpr Site kIslets[] = {{{-28, 10}, 10.5f}, {{-22, -3}, 8.5f}, {{28, 8}, 11}, {{21, -3}, 8.5f},
                            {{-3, 10}, 6},      {{7, 11}, 5},      {{-8, -9}, 4}};
/// Wooded hills across the water, and skerries.
constexpr Mound kBackdrop[] = {{{-42, 44}, 20, 7}, {{-14, 42}, 17, 4}, {{12, 47}, 21, 9},    {{43, 42}, 18, 5},
                               {{-52, 6}, 7, 1},   {{-36, -18}, 5, 0}, {{35, -18}, 5.5f, 1}, {{51, 12}, 6, 1}};

/// Metres inside the cliffs' edge; negative out at sea.
float Inland(Vec2 point) {
    // The green is 27 by 15, so its walls are at x 13.5 and z 7.5. On the east wall at (13.5, 0)
    // the larger overshoot is 0 and inland is 2.5; the edge itself, where inland is 0, lies at x =
    // 16.
    const Vec2 beyondGreen = glm::abs(point) - kGreen / 2.0f;
    float inland = 2.5f - std::max(beyondGreen.x, beyondGreen.y);
    // Only islets and hills are measured from the displaced point. The green uses the true one, so
    // its cliffs stay straight beside the fences.
    const Vec2 ragged = Landforms::Wander(point, 7, 1.4f, 3);
    for (const Site& islet : kIslets) inland = std::max(inland, islet.radius - Distance(ragged, islet.center));
    for (const Mound& hill : kBackdrop) inland = std::max(inland, hill.radius - Distance(ragged, hill.center));
    return inland;
}

float Height(Vec2 point) {
    const float inland = Inland(point);
    // A beach that climbs from 0 to 6.9, just above the sea, as inland goes from -9 to -1.5; the
    // noise shifts where it starts and ends.
    const float shore = Lerp(0, kSeaLevel + 0.4f, SmoothStep(-9, -1.5f, inland + 2.5f * Noise(point / 9.0f, 5)));
    // The cliff takes the last 2.2 metres. From inland 0 onwards the ground is exactly kFloor
    // before hills are added, which the grid, the nodes and OnFloor rely on.
    float height = Lerp(shore, kFloor, SmoothStep(-2.2f, 0, inland));
    for (const Mound& hill : kBackdrop) height += Landforms::Hill(point, hill);
    return height;
}

Color Paint(Vec3 point, Vec3 normal) {
    const GroundPalette& palette = Biomes::Meadow().palette;
    // The position is stretched first, so whatever the palette varies over the ground comes out
    // finer, to suit the miniature.
    const Color land = palette.At(point * Vec3(5, 3, 5), normal);
    const float fromRoad = Landforms::DistanceToPath(XZ(point), kRoad) + 0.5f * Noise(XZ(point) / 2.5f, 8);
    // Fully trodden within 1.4 metres of the road's line and not at all beyond 2.6, with noise to
    // fray the border.
    const float trodden = 1 - SmoothStep(kRoadHalfWidth - 0.7f, kRoadHalfWidth + 0.5f, fromRoad);
    // Sand overrides both grass and road up to height 7 and is gone by 7.7. The beach tops out at
    // 6.9, so it is sand throughout.
    return Lerp(palette.beach, Lerp(land, Color::Hex(0xd9b574), trodden),
                SmoothStep(kSeaLevel + 0.5f, kSeaLevel + 1.2f, point.y));
}

// Works on a copy, so the shared meadow keeps its own sizes.
Biome SmallMeadow() {
    Biome biome = Biomes::Meadow();
    for (auto* plantings : {&biome.scenery, &biome.groundCover}) {
        for (Planting& planting : *plantings) {
            planting.spacing *= kMiniature;
            planting.clumpSize *= kMiniature / 2;
            planting.cover += 0.1f;
            // Capped at 1.3 before shrinking, so that nothing from the meadow grows beyond 1.3 *
            // 0.42 = 0.546.
            planting.scale = {planting.scale.min * kMiniature, std::min(planting.scale.max, 1.3f) * kMiniature};
            planting.heights = {kFloor - 0.3f, 100};
        }
    }
    // On the hills only, where they hide nothing.
    biome.scenery.push_back({.kind = Scenery::Pine,
                             .spacing = 4.5f,
                             .clumpSize = 20,
                             .cover = 0.55f,
                             .scale = {0.3f, 0.45f},
                             .upness = {0.75f, 1},
                             .heights = {kFloor + 0.2f, 100}});
    // The pines were added after the loop on purpose: their sizes are final, and their lower limit
    // of 10.2 keeps them off the flat floor at 10. Inside the loop both would be overwritten.
    return biome;
}

std::vector<SceneryPlacement> Landmarks() {
    using enum Scenery;
    std::vector<SceneryPlacement> landmarks{{Nest, FromXZ(kNest), 0, 0.62f},      {Blossom, {33, 0, 12}, 20, 0.62f},
                                            {Blossom, {24, 0, 15}, 140, 0.5f, 1}, {Oak, {35, 0, 4}, 0, 0.42f},
                                            {Birch, {29, 0, 16}, 0, 0.45f},       {Hut, {-33, 0, 12}, 130, 0.45f},
                                            {Hut, {-24, 0, 16}, 200, 0.4f, 1},    {Lookout, {-30, 0, 17}, 170, 0.42f},
                                            {Banner, {-31, 0, 4}, 160, 0.55f},    {Banner, {-21.5f, 0, 7}, 190, 0.55f},
                                            {Skull, {-26, 0, -7}, 130, 0.6f},     {Barrel, {-34, 0, 7}, 0, 0.6f},
                                            {Crate, {-20.5f, 0, 12}, 25, 0.6f},   {Oak, {-4, 0, 12.5f}, 0, 0.42f, 1},
                                            {Birch, {7, 0, 12.5f}, 0, 0.42f},     {Blossom, {1.5f, 0, 11}, 0, 0.34f},
                                            {Bush, {-8, 0, -10.5f}, 0, 0.5f},     {Pine, {-19.5f, 0, 14}, 0, 0.34f},
                                            {Bush, {25, 0, -9}, 0, 0.4f},         {GreyRock, {-21, 0, -8}, 0, 0.4f},
                                            {GreyRock, {14, 1, -15}, 30, 0.9f},   {GreyRock, {-17, 1, 15}, 80, 1.1f, 1},
                                            {GreyRock, {-19, 1, -16}, 0, 0.7f, 2}};
    // One fence for each cell along x: with 9 cells their centres run from -12 to 12, in step with
    // the grid. A brazier at either end closes the row.
    constexpr int kFencesPerWall = kCells.x;
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (kGreen.y / 2 + 0.6f);
        for (int i = 0; i < kFencesPerWall; ++i)
            landmarks.push_back({Fence, {(i + 0.5f) * kCell - kGreen.x / 2, 0, z}, 0, kMiniature, i});
        for (const float end : {-1.0f, 1.0f})
            landmarks.push_back({Brazier, {end * (kGreen.x / 2 + 0.7f), 0, z}, 0, 0.6f});
    }
    return landmarks;
}

LandPlan Plan() {
    LandPlan plan{.area = {{-72, -36}, {72, 76}},
                  .resolution = 257,
                  .height = Height,
                  .biome = SmallMeadow(),
                  .paint = Paint,
                  .seed = 9,
                  .landmarks = Landmarks()};
    plan.bareGround = {{kOutpost, 3}, {kNest, 4}};
    // A circle of 2.4 metres around each cell's centre. Half a cell's diagonal is 2.12, so the
    // circles cover the corners too and no plant stands under a tower.
    for (int x = 0; x < kCells.x; ++x) {
        for (int y = 0; y < kCells.y; ++y)
            plan.bareGround.push_back({(Vec2(x, y) + 0.5f) * kCell - kGreen / 2.0f, kCell * 0.8f});
    }
    // The road has to be added before the clearings are made, since those are derived from
    // everything in bareGround.
    for (const Vec2& place : kRoad) plan.bareGround.push_back({place, 3});
    // Nothing tall may hide the road or the green from a camera in the south.
    for (const Site& site : plan.bareGround)
        plan.clearings.push_back({site.center - Vec2(0, 1.5f), site.radius + 3.5f});
    return plan;
}

// Built on the first call and the same one ever after, so later loads of the scene reuse it.
// Changes to the plan need a restart to show.
const Land& TheLand() {
    static const Land land(Plan());
    return land;
}

void BuildWalkableGround(Object& root) {
    // Replaces the navigation settings as a whole, for everything that reads them.
    NavSettings::Current() = {
        .cellSize = 0.4f, .agentRadius = 0.6f, .agentHeight = 2, .maxClimb = 0.5f, .maxSlope = 30};
    root.CreateChild("Walkable Ground", OnFloor({0, 3})).Add<NavArea>().size = {72, 20, 28};
    // All that lies outside the green's fences is closed, so that a row of towers is a wall.
    constexpr float kDepth = 20;
    // Each verge is centred at z = 17.5 or -17.5 and 20 deep, so it begins at 7.5, right on the
    // green's edge, and reaches past the walkable area, which ends at -11 and 17. Walkers can get
    // from west to east only across the grid.
    for (const float side : {-1.0f, 1.0f}) {
        root.CreateChild("Verge", OnFloor({0, side * (kGreen.y + kDepth) / 2})).Add<NavObstacle>().size = {kGreen.x, 20,
                                                                                                           kDepth};
    }
}

}  // namespace

void Prepare() { TheLand(); }

void Build() {
    Object& root = Object::Create("Island");
    TheLand().Build(root);
    // Smoke for the hut that Landmarks puts at the same x and z.
    AddPlume(root, OnFloor({-33, 12}, 3),
             {.color = Color::Hex(0x59545e, 0.4f), .sourceRadius = 0.4f, .height = 10, .width = 4});
    BuildWalkableGround(root);
    BuildSeaAndSky();
    // Set after BuildSeaAndSky, so that the scene's own level and sun angle are the ones that
    // stay.
    Environment::Current().sea->level = kSeaLevel;
    Environment::Current().sun->Owner().SetRotation(Euler(48, 40));
}

}  // namespace Island

}  // namespace vandrel::TowerDefense
