/*
 * Lists the hand-placed scenery as data: kind, position, size, turn, and sometimes a tint or a
 * name. Each function below adds one place's pieces to a shared layout, mostly as arcs around a
 * centre from the fixed places or as tables of x, z and size. Two lists come out, one for the land
 * plans and one for the rocks out at sea. Many radii are tied to the level and cleared sites
 * around the same centres, so change them together.
 */
#include "content/scenes/open_world/open_world_landmarks.h"

#include "content/art/scenery/scenery_layout.h"
#include "content/scenes/open_world/open_world_places.h"

namespace vandrel::OpenWorldLandmarks {
namespace {

using enum Scenery;
using Layout = SceneryLayout;
using namespace OpenWorldPlaces;

constexpr Color kCharred{0.26f, 0.22f, 0.22f};
/// A green plant that fire has passed dries to olive and brown: charred like wood, it is a black post.
constexpr Color kScorched{1.5f, 0.95f, 0.6f};
/// The cactus with three arms, which shows one from every side.
constexpr int kArmsEveryWay = 2;

/// The ring from 14 to 28 m stays free for the decorations that the player buys.
void Home(Layout& layout) {
    layout.Put(Nest, kNest, 1.55f);
    // The arcs start at 31 m with the bushes, which leaves three metres between them and the free
    // ring. Moving one inwards takes room from the player's decorations.
    layout.PutArc(Palm, {kNest, 33}, {70, 150}, 4, {0.9f, 1.3f});
    layout.PutArc(Palm, {kNest, 39}, {85, 165}, 3, {1, 1.4f});
    layout.PutArc(Bush, {kNest, 31}, {60, 170}, 5, {0.6f, 1});
    layout.PutAll(Cactus, {{462, 545, 1.1f},
                           {455, 552, 0.8f},
                           {528, 588, 1.2f},
                           {536, 594, 0.8f},
                           {420, 470, 1.2f},
                           {413, 461, 0.9f},
                           {585, 560, 1},
                           {500, 405, 1.1f},
                           {508, 398, 0.8f},
                           {478, 612, 1.2f},
                           {590, 400, 1}});
}

void RaidersTrail(Layout& layout) {
    // The marks lie on one diagonal, each step going as far west as north: 90 m, then 80 m. A
    // single turn of -45 therefore serves all three.
    for (const Vec2& mark : kScorchMarks) {
        layout.Put(ScorchMark, mark, 1, -45);
        layout.Put(DeadTree, mark + Vec2(12, 7), 0.9f).tint = kCharred;
        layout.Put(DeadTree, mark + Vec2(-9, -12), 0.6f).tint = kCharred;
        // The reference points into the layout's own list. Finish with it before the next Put,
        // which may grow the list and move its elements.
        SceneryPlacement& cactus = layout.Put(Cactus, mark + Vec2(-13, 9), 0.7f);
        cactus.tint = kScorched;
        cactus.variant = kArmsEveryWay;
    }
    layout.PutBones(kDesertCamp + Vec2(-34, -22), 1.3f, 140);
    layout.PutArc(Banner, {kDesertCamp, 27}, {-40, 80}, 3);
    layout.PutArc(Crate, {kDesertCamp, 26}, {10, 15}, 2, {0.9f, 1.3f});
    layout.Put(Nest, kLoneNest, 0.7f).tint = {0.72f, 0.7f, 0.72f};
    // The name makes this tree a source for one of the nest's decorations, like the pieces in
    // Props, so it has to stay as it is.
    layout.Put(DeadTree, kLoneNest + Vec2(11, 7), 1.5f).name = "Prop_DTree_01";
}

void ChiefsLair(Layout& layout) {
    // The fangs stand at 50 m, just inside the level ground, which reaches 28 * 1.8 = 50.4 m.
    // Their arc leaves the 100 degrees from 270 to 370 open, and the first pair of banners, at 295
    // and 345, stands in that opening.
    layout.PutArc(RedFang, {kChiefLair, 50}, {10, 270}, 11, {0.9f, 1.45f});
    // The arc stops at 335, 45 degrees before it would meet its start at 380, so the ring closes
    // without doubling a brazier.
    layout.PutArc(Brazier, {kChiefLair, 30}, {20, 335}, 8, 1.3f);
    layout.PutArc(Banner, {kChiefLair, 40}, {295, 345}, 2, 1.5f);
    layout.PutArc(Banner, {kChiefLair, 36}, {112, 168}, 2, 1.5f);
    layout.Put(Skull, kChiefLair + Vec2(25, -29), 4.6f, -62);
    layout.PutArc(ScorchMark, {kChiefLair, 16}, {20, 260}, 3, {0.8f, 1.3f});
    layout.PutArc(Crate, {kChiefLair, 35}, {70, 82}, 3, {0.9f, 1.5f});
    layout.PutArc(Barrel, {kChiefLair, 35}, {205, 214}, 3, 1.2f);
    layout.PutBones(kChiefLair + Vec2(-62, 40), 1.2f, 20);
}

void DesertRocks(Layout& layout) {
    layout.PutAll(Butte, {{610, 800, 1},
                          {312, 535, 0.8f},
                          {700, 440, 0.9f},
                          {225, 345, 1},
                          {860, 770, 0.8f},
                          {205, 615, 0.75f},
                          {470, 735, 0.7f},
                          {90, 930, 0.9f},
                          {60, 270, 1},
                          {930, 690, 1.1f},
                          {640, 100, 0.9f},
                          {215, 70, 0.8f}});
    // Hoodoos gather near the buttes: the first three stand about 40 m from the butte at (610,
    // 800).
    layout.PutAll(Hoodoo, {{585, 770, 1.1f},
                           {640, 775, 0.8f},
                           {652, 790, 1.2f},
                           {300, 490, 1},
                           {318, 480, 0.7f},
                           {690, 480, 1},
                           {702, 492, 0.7f},
                           {560, 320, 1.2f},
                           {545, 305, 0.8f},
                           {572, 300, 1},
                           {380, 370, 1},
                           {365, 360, 1.3f},
                           {340, 860, 1.1f},
                           {355, 872, 0.8f},
                           {330, 880, 1.3f},
                           {790, 660, 1},
                           {180, 270, 1.2f},
                           {168, 285, 0.9f}});
    layout.Put(Arch, {505, 705}, 1, 10);
    // The one placement that sets its own y; the others keep what Put gives them.
    layout.Put(Arch, {446, 262}, 1.05f, -15).position.y = 16;
    layout.Put(Arch, {250, 545}, 0.9f, 60);
    layout.Put(Arch, {790, 880}, 0.8f, -30);
    layout.PutBones({590, 660}, 1.8f, 70);
    layout.PutBones({375, 425}, 1.2f, 200);
    layout.PutBones({140, 300}, 2.2f, 310);
    layout.PutBones({760, 745}, 1.4f, 120);
    layout.PutBones({445, 236}, 1.1f, 190);
}

void Valley(Layout& layout) {
    // Here x and y are the offset from the springs' middle and z is the size. The farthest pool is
    // 19 m out, within the 26 m that are kept bare.
    const Vec3 pools[] = {{-13, 7, 1.25f}, {9, -14, 1}, {-12, -15, 0.75f}, {11, 12, 0.7f}};
    for (const Vec3& pool : pools) layout.Put(Spring, kSprings + Vec2(pool), pool.z);
    // Angles may run past 360: 200 to 370 is one unbroken arc of 170 degrees.
    layout.PutArc(Blossom, {kSprings, 33}, {200, 370}, 5, {0.9f, 1.3f});
    layout.PutArc(GreyRock, {kSprings, 29}, {220, 350}, 4, {0.8f, 1.5f});
    // The hollow is level to 9 * 1.5 = 13.5 m, so the rocks at 15 m stand just outside it. They
    // leave 130 degrees open.
    layout.PutArc(GreyRock, {kValleyHollow, 15}, {170, 400}, 6, {1.2f, 2.2f});
    layout.PutAll(Crag, {{415, 1560, 1.1f},
                         {437, 1580, 0.8f},
                         {130, 1400, 1},
                         {146, 1420, 0.6f},
                         {55, 1100, 1},
                         {330, 1060, 0.8f},
                         {312, 1048, 0.5f},
                         {140, 1560, 0.9f},
                         {190, 1215, 0.9f},
                         {285, 1220, 1.1f},
                         {213, 1244, 1.1f},
                         {212, 1200, 0.8f},
                         {274, 1162, 0.7f}});
}

void Hideout(Layout& layout) {
    layout.PutArc(Hut, {kHideout, 36}, {-100, 170}, 8, {1, 1.3f});
    // Renames the last hut of the arc, so these two lines must directly follow it. The arc gave it
    // a size from 1 to 1.3, which is set back to 1 for the decoration made from it.
    layout.placements.back().name = "Prop_Shack_03";
    layout.placements.back().scale = 1;
    // Two equal arcs of 138 degrees leave two gaps in the fence. One runs from 20 to 55 and holds
    // the banners at 28 and 47; the other runs from 193 to 242 and holds the lookouts at 202 and
    // 233. Moving an arc's end means moving what stands in the gap.
    layout.PutArc(Fence, {kHideout, 48}, {-118, 20}, 14, 1.25f);
    layout.PutArc(Fence, {kHideout, 48}, {55, 193}, 14, 1.25f);
    layout.PutArc(Lookout, {kHideout, 47}, {202, 233}, 2);
    layout.PutArc(Banner, {kHideout, 49}, {28, 47}, 2, 1.2f);
    layout.PutArc(Brazier, {kHideout, 26}, {-45, 225}, 4);
    layout.PutArc(Barrel, {kHideout, 31}, {-82, 150}, 7, {0.9f, 1.2f});
    layout.PutArc(Crate, {kHideout, 35}, {-80, 152}, 4, {0.9f, 1.3f});
    layout.PutArc(Bench, {kHideout, 27}, {-25, 115}, 3);
    // The fangs stand outside the den's clearing, which is 13.5 + 8 = 21.5 m wide from its middle.
    // The braziers at 13 m are on its level ground.
    layout.PutArc(Fang, {kForestDen, 23}, {-10, 130}, 4, {0.36f, 0.5f});
    layout.PutArc(Brazier, {kForestDen, 13}, {180, 260}, 2);
}

/// The nest's decorations are copies of these, found by name.
void Props(Layout& layout) {
    // Each name is a key that the decorations are looked up by, so changing one leaves its
    // decoration without a source. Two more such names are set in RaidersTrail and Hideout.
    layout.Put(GreyRock, kHideout + Vec2(-52, -38)).name = "Prop_Rock_05";
    layout.Put(Barrel, kHideout + Vec2(-27, -14)).name = "Prop_Barrel";
    layout.Put(Bench, kHideout + Vec2(-8, -28), 1, 15).name = "Prop_Bench 1";
    layout.Put(Banner, kHideout + Vec2(-19, -31), 1, 215).name = "Prop_Cloth_01";
    layout.Put(Skull, kForestDen + Vec2(-14, 8)).name = "Prop_Skull";
    layout.Put(Cactus, kLoneNest + Vec2(-14, -9)).name = "Prop_Cactus_C_01";
    layout.Put(Birch, kSprings + Vec2(-6, -34)).name = "Prop_Birch_01_b";
}

void ForestRocks(Layout& layout) {
    layout.Put(GreatFang, {800, 1140}, 1, 315);
    layout.PutAll(Fang, {{762, 1108, 0.8f},
                         {845, 1075, 0.6f},
                         {830, 1480, 0.9f},
                         {848, 1495, 0.55f},
                         {868, 1310, 1.1f},
                         {850, 1335, 0.7f},
                         {560, 1530, 1.2f},
                         {582, 1545, 0.8f},
                         {770, 1540, 1.3f},
                         {795, 1555, 0.9f},
                         {750, 1562, 0.7f},
                         {890, 1610, 1.2f},
                         {865, 1630, 0.8f},
                         {650, 1640, 1.1f},
                         {930, 1070, 1},
                         {915, 1520, 0.8f},
                         {720, 1680, 1}});
}

void Frostpeak(Layout& layout) {
    // Mirrors the gate about the pass's z of 130: the braziers stand at 116 and 144, which leaves
    // 28 m between them. Shards at x = 1006 are on the snow's side of the border at 1000, banners
    // at 986 and braziers at 994 on the desert's.
    for (float side : {-1.0f, 1.0f}) {
        layout.Put(IceShard, kFrostPass + Vec2(16, 24 * side), 1.7f);
        layout.Put(Banner, kFrostPass + Vec2(-4, 17 * side), 1.3f, 270);
        layout.Put(Brazier, kFrostPass + Vec2(4, 14 * side), 1.2f);
    }
    // At 15 m the shards stand just outside the egg's level ground of 13.5 m.
    layout.PutArc(IceShard, {kFrostEgg, 15}, {-50, 130}, 5, {0.6f, 1.1f});
    layout.PutArc(Banner, {kFrostGuards, 30}, {230, 310}, 2, 1.2f);
}

}  // namespace

std::vector<SceneryPlacement> OnLand() {
    Layout layout;
    // The braced list needs one common type, so a new place must also be a function that takes a
    // Layout& and returns nothing.
    for (auto place : {Props, Home, RaidersTrail, ChiefsLair, DesertRocks, Valley, Hideout, ForestRocks, Frostpeak})
        place(layout);
    return layout.placements;
}

std::vector<SceneryPlacement> Offshore() {
    Layout layout;
    // Every position here lies outside the four region areas, and has to, because these rocks are
    // set at height 0. The kinds continue the land they face: peaks by the snow, buttes by the
    // desert, crags by the meadow and fangs by the forest.
    layout.PutAll(SnowPeak, {{1360, 210, 1.05f},
                             {1350, 70, 0.8f},
                             {1215, 352, 0.9f},
                             {1335, 335, 0.7f},
                             {1195, -50, 0.75f},
                             {1450, 130, 0.6f},
                             {1075, -42, 0.55f},
                             {1300, -40, 0.5f}});
    layout.PutAll(Butte, {{-70, 420, 1.1f},
                          {-120, 480, 0.6f},
                          {300, -80, 1.2f},
                          {690, -70, 0.8f},
                          {1085, 640, 1.1f},
                          {1130, 720, 0.6f},
                          {-50, -40, 0.9f}});
    layout.PutAll(Crag, {{-60, 1240, 1.7f},
                         {-105, 1290, 1},
                         {-50, 1620, 1.9f},
                         {170, 1810, 1.8f},
                         {225, 1850, 1.1f},
                         {420, 1805, 1.4f}});
    layout.PutAll(Fang, {{1060, 1230, 1.4f},
                         {1095, 1270, 0.8f},
                         {1055, 1560, 1.2f},
                         {1040, 1790, 1.6f},
                         {760, 1815, 1.3f},
                         {800, 1845, 0.8f}});
    return layout.placements;
}

}  // namespace vandrel::OpenWorldLandmarks
