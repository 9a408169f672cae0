/*
 * Lays out the scenery of raider camps and the two wyrm lairs around an object that already has
 * its place. Each Dress function collects pieces on the flat map in a SceneryLayout, tints some
 * kinds, and passes the layout to Build, which drops each piece to the ground. Plumes of smoke or
 * mist are added last.
 */
#include "content/scenes/open_world/open_world_dens.h"

#include "content/art/scenery/plumes.h"
#include "content/art/scenery/scenery_layout.h"
#include "content/scenes/open_world/open_world_places.h"
#include "engine/navigation/navigation.h"
#include "game/core/open_world_placement.h"

namespace vandrel {
namespace {

using enum Scenery;

constexpr Color kCharred{0.3f, 0.25f, 0.25f};
constexpr Color kRime{0.8f, 0.92f, 1.2f};
constexpr Plume kCampSmoke{.color = Color::Hex(0x59545e, 0.5f), .height = 60, .width = 14, .puffs = 14};
constexpr Plume kColdMist{.color = Color::Hex(0xd8f0ff, 0.3f), .sourceRadius = 22, .height = 12, .width = 16};

Vec3 GroundAt(Vec2 point) {
    const Terrain* terrain = OpenWorldPlacement::TerrainAt(OpenWorldPlacement::GetTerrains(), FromXZ(point));
    // Height falls back to 0 where no terrain lies under the point.
    return FromXZ(point, terrain ? terrain->HeightAt(FromXZ(point)) : 0);
}

void Build(Object& root, SceneryLayout& layout) {
    for (SceneryPlacement& placement : layout.placements) {
        placement.solid = false;
        // Each piece asks for the height at its own spot, not at the centre, so that a wide camp
        // on a slope neither floats nor sinks.
        Object& piece = PlaceScenery(root, placement, GroundAt(XZ(placement.position)).y);
        // Raiders keep out of the huts all the same.
        if (placement.kind == Hut) piece.AddWith<NavObstacle>([](NavObstacle& walls) { walls.size = Vec3(8); });
    }
}

// Reaches only pieces that are already in the layout, so call it after they are put and before
// Build.
void Tint(SceneryLayout& layout, Scenery kind, Color tint) {
    for (SceneryPlacement& placement : layout.placements) {
        if (placement.kind == kind) placement.tint = tint;
    }
}

}  // namespace

/// The raiders patrol a square with its corners on the diagonals. The huts stand outside its sides.
void DressCamp(Object& camp, int tier) {
    const Vec2 center = XZ(camp.Position());
    const Vec2 hearth = center + Vec2(-12, 6);
    SceneryLayout layout;
    layout.Put(Nest, center, 0.75f);
    layout.Put(ScorchMark, hearth, 0.6f);
    layout.Put(Brazier, hearth, 1.4f);
    layout.PutArc(Bench, {hearth, 5}, {200, 340}, 2);
    layout.PutArc(Banner, {center, 12}, {40, 200}, tier + 1, 1.1f);
    layout.PutBones(center + Vec2(10, -13), 0.5f, 70);
    // A camp has one side more than its tier: tier 0 has a single hut at bearing 0, and tier 3
    // closes the square with 0, 90, 180 and 270. A tier of 4 would set a fifth side at 360, on top
    // of the first.
    for (int side = 0; side <= tier; ++side) {
        const float bearing = 90.0f * side;
        layout.PutArc(Hut, {center, 30}, bearing, 1, {0.95f, 1.2f});
        layout.PutArc(Barrel, {center, 28}, {bearing + 15, bearing + 19}, 2, {0.9f, 1.2f});
        layout.PutArc(Crate, {center, 29}, {bearing - 20, bearing - 15}, 2, {0.9f, 1.4f});
        // The fence spans 52 of a side's 90 degrees, which leaves 38 open at each corner between
        // neighbouring sides.
        layout.PutArc(Fence, {center, 38}, {bearing - 26, bearing + 26}, 5, 1.2f);
    }
    // Lookouts begin at tier 2 with one, and tier 3 has two. Their arc starts and ends on
    // diagonals, in line with the gaps between the fences.
    if (tier > 1) layout.PutArc(Lookout, {center, 37}, {45, 225}, tier - 1);
    Build(camp, layout);
    AddPlume(camp, GroundAt(hearth) + kUp * 3.0f, kCampSmoke);
}

void DressElderLair(Object& lair) {
    const Vec2 center = XZ(lair.Position());
    SceneryLayout layout;
    layout.Put(ScorchMark, center, 1.6f);
    layout.PutArc(ScorchMark, {center, 22}, {20, 308}, 5, {0.7f, 1.1f});
    // The fangs leave 110 degrees open around bearing 180, and the dead trees below leave 60. The
    // two braziers at 155 and 205 flank that opening.
    layout.PutArc(RedFang, {center, 42}, {-125, 125}, 9, {0.6f, 1.05f});
    layout.PutArc(DeadTree, {center, 34}, {-150, 150}, 6, {1, 1.6f});
    layout.PutArc(Brazier, {center, 30}, {155, 205}, 2, 1.8f);
    layout.Put(Nest, center + OpenWorldPlaces::kElderNestOffset, 1.2f);
    layout.PutBones(center + Vec2(-27, -4), 1.3f, 165);
    layout.PutBones(center + Vec2(27, 6), 1, 200);
    layout.PutArc(Skull, {center, 20}, {60, 300}, 4, {0.8f, 1.3f});
    Tint(layout, DeadTree, kCharred);
    Tint(layout, RedFang, {1.25f, 1.2f, 1.1f});
    Build(lair, layout);
    for (const Vec2& ember : {Vec2(-17, 14), Vec2(19, -11)})
        AddPlume(lair, GroundAt(center + ember), Plumes::kSmoulder);
}

/// Open to the pass in the west and the basin in the east.
void DressFrostLair(Object& lair) {
    const Vec2 center = XZ(lair.Position());
    SceneryLayout layout;
    // These two arcs of tall shards leave 80 degrees free on either side, from 50 to 130 and from
    // 230 to 310. The shards of the nearer ring are small enough not to close the eastern gap.
    layout.PutArc(IceShard, {center, 34}, {-50, 50}, 5, {1.3f, 2.4f});
    layout.PutArc(IceShard, {center, 34}, {130, 230}, 5, {1.3f, 2.4f});
    layout.PutArc(IceShard, {center, 27}, {-60, 240}, 6, {0.4f, 0.8f});
    layout.PutBones(center + Vec2(4, 20), 1.2f, 260);
    layout.PutArc(Skull, {center, 19}, {110, 240}, 3, {0.9f, 1.4f});
    Tint(layout, Ribs, kRime);
    Tint(layout, Skull, kRime);
    Build(lair, layout);
    AddPlume(lair, lair.Position(), kColdMist);
}

}  // namespace vandrel
