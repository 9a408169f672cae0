/*
 * Computes the height and colour of the open world at a point of the map. Desert, Valley, Forest
 * and Frost each give a full height for their region, and ByRegion blends them across the borders.
 * Wilderness adds the coastal bluffs and cuts the gullies, then Height levels the chosen sites and
 * hems the result to the coast. Paint uses the same borders for the biomes' palettes and lays the
 * stains of particular places on top.
 */
#include "content/scenes/open_world/open_world_ground.h"

#include "content/art/land/biome.h"
#include "content/scenes/open_world/open_world_places.h"
#include "engine/math/noise.h"

namespace vandrel::OpenWorldGround {
namespace {

using namespace Landforms;
using namespace OpenWorldPlaces;

constexpr float kPlainHeight = 32;
constexpr float kBasinHeight = 52;
constexpr float kLevellingFade = 24;

constexpr Mound kMesas[] = {{{335, 195}, 112, 74}, {{548, 150}, 100, 58}, {{890, 560}, 104, 88}, {{165, 490}, 92, 64},
                            {{740, 75}, 74, 48},   {{765, 305}, 66, 56},  {{70, 765}, 70, 46},   {{935, 440}, 64, 52}};
// The line runs on to -10, past the shore at 0, so that the cut opens fully to the sea.
constexpr Vec2 kCanyon[] = {{452, 350}, {432, 295}, {452, 240}, {436, 180}, {468, 115}, {462, 50}, {490, -10}};
/// The lowest ground of the world, below even the beach.
constexpr Site kCanyonPit{{440, 200}, 10};
constexpr float kCanyonPitHeight = 3;

constexpr Mound kForestHills[] = {
    {{640, 1590}, 150, 52}, {{880, 1600}, 130, 66}, {{930, 1350}, 100, 26}, {{760, 1090}, 110, 16}};
constexpr Mound kFrostSummit{{1140, 244}, 68, 112};
/// The crests that wall Frostpeak in, and the two that leave the pass between them.
constexpr Vec3 kFrostWall[] = {{1058, 46, 250}, {1085, 92, 258},  {1140, 92, 252}, {1195, 62, 264}, {1250, 104, 250},
                               {1258, 58, 198}, {1254, 122, 140}, {1256, 66, 96},  {1240, 92, 50}};
constexpr Vec3 kFrostSouthWall[] = {{1088, 34, 34}, {1116, 72, 40}, {1146, 30, 32}};
constexpr Vec3 kNorthOfPass[] = {{946, 34, 200}, {962, 76, 186}, {985, 44, 196}};
constexpr Vec3 kSouthOfPass[] = {{940, 48, 44}, {960, 98, 72}, {985, 46, 66}};

/// Picks between the regions' own values, blending over `width` metres around their borders.
template <class Value>
Value ByRegion(Vec2 point, float width, auto desert, auto valley, auto forest, auto frost) {
    const auto blend = [](float share, auto from, auto to) -> Value {
        // The regions come in as functions, so away from a border just one of them is worked out.
        // That matters, as each is a costly stack of noise.
        return share <= 0 ? from() : share >= 1 ? to() : Lerp(from(), to(), share);
    };
    const auto past = [&](float border, float value) {
        return SmoothStep(border - width / 2, border + width / 2, value);
    };
    // The border at y = 1000 parts desert and frost from valley and forest. With a width of 100,
    // the point (300, 980) is 0.3 of the way across, which SmoothStep turns into 0.216: its height
    // is 78.4% desert and 21.6% valley.
    const float snowy = past(918, point.x) * (1 - past(320, point.y));
    return blend(
        past(1000, point.y), [&] { return blend(snowy, desert, frost); },
        [&] { return blend(past(500, point.x), valley, forest); });
}

float CutCanyon(Vec2 point, float height) {
    const float fromMiddle = DistanceToPath(point, kCanyon);
    // The wall rises in two steps with a ledge from 22 to 27 m off the middle. With a floor of 3
    // and ground at 32, that ledge stands near 19.
    const float wall = 0.55f * InverseLerp(15, 22, fromMiddle) + 0.45f * InverseLerp(27, 35, fromMiddle);
    const float ramp = SmoothStep(260, 355, point.y);
    const float floor = Lerp(Coast::kBeachHeight + 1, kCanyonPitHeight, Influence(point, kCanyonPit, 50));
    // Taking the larger of the two lets the ramp lift the floor back to ground level at the
    // canyon's inland end, whatever the walls do there.
    return Lerp(floor, height, std::max(wall, ramp));
}

float Desert(Vec2 point) {
    // Zero near the start and one farther out, which keeps the home ground almost flat and lets
    // the dunes grow with distance.
    const float wild = SmoothStep(kHomeRadius - 20, kHomeRadius + 70, Distance(point, kStart));
    const float duneHeight = Lerp(15, 23, Influence(point, {{270, 720}, 130}, 150));
    const float sand = Lerp(3.4f, duneHeight, wild) * Dunes(point, 84, 1) + wild * 6 * Noise(point / 260.0f, 3);
    const Vec2 ragged = Wander(Wander(point, 70, 17, 4), 21, 5, 6);
    float rock = 0;
    // The highest mesa wins, so mesas that overlap merge instead of piling up.
    for (const Mound& mesa : kMesas) rock = std::max(rock, Mesa(ragged, mesa));
    // Dunes shrink as the rock rises: at 10 m of rock they keep 57.5% of their height, and at 20 m
    // 15%.
    const float height = kPlainHeight + rock + sand * Lerp(1, 0.15f, rock / 20);
    return CutCanyon(Lerp(point, ragged, 0.5f), height);
}

/// A slalom runs over the summit from north to south, so that way it is a ridge that a dragon can climb. Its east and
/// west faces are cliffs.
float KaelsPeak(Vec2 point) {
    constexpr float kHeight = 140;
    constexpr float kSummitRadius = 10;
    const Vec2 offset = point - kKaelPeak;
    // The ridge line bends westward on both sides of the summit: 100 m to the north or south it
    // lies 16 m west of it.
    const float offRidge = std::abs(offset.x + 0.16f * std::abs(offset.y));
    const float flank = SmoothStep(10, 40, offRidge);
    // Stretching x on the flanks makes the ground there count as farther from the summit, so it
    // drops more steeply than along the ridge.
    const float distance = Length(Vec2(offset.x * Lerp(1, 1.75f, flank), offset.y));
    const float rise = InverseLerp(235, kSummitRadius, distance);
    const float ribs = flank * rise * 44 * (Crests(point, 52, 11) - 0.72f);
    // The slope is gentle at the foot and steep near the top: halfway in, a rise of 0.5 gives
    // about 38 of the 140 m. Ribs fade out on the ridge and at the foot. The last term tilts the
    // summit by half a metre, so its middle stays the highest point.
    return kHeight * rise * (0.3f + 0.7f * rise * std::sqrt(rise)) + ribs - 0.05f * std::min(distance, kSummitRadius);
}

/// Eases the ridge into a slope that can be fought on.
float CutLairShelf(Vec2 point, float height) {
    constexpr float kShelfHeight = 131;
    constexpr float kFall = 0.46f;
    // It ends short below the summit, and runs out long down the ridge.
    const float fade = Lerp(12, 40, InverseLerp(-20, 20, point.y - kPeakLair.y));
    // The shelf falls 0.46 m for each metre north of the lair, so 10 m on it lies at 126.4.
    return Lerp(height, kShelfHeight - kFall * (point.y - kPeakLair.y), Influence(point, {kPeakLair, 27}, fade));
}

float Valley(Vec2 point) {
    const Vec2 ragged = Wander(point, 80, 26, 12);
    const float westWall = SmoothStep(125, 45, ragged.x) * SmoothStep(1120, 1220, point.y);
    const float northWall = SmoothStep(1610, 1700, ragged.y);
    // The larger wall counts, so the corner where they meet is no higher than either. Terrace
    // breaks the 66 m into steps of 22.
    const float cliffs = Terrace(66 * std::max(westWall, northWall), 22);
    // A mound with a deeper, narrower dent in it makes a bowl with a rim. Their centres differ, so
    // the rim is uneven.
    const float hollow = Hill(point, {kValleyHollow + Vec2(14, -10), 74, 22}) + Hill(point, {kValleyHollow, 42, -36});
    const float shoulder = Hill(point, {{188, 1312}, 56, 30});
    // The shelf is cut last, over the finished sum, so that no swell or rib roughens it.
    return CutLairShelf(point,
                        kPlainHeight + 7 * Swell(point, 150, 14) + cliffs + KaelsPeak(point) + shoulder + hollow);
}

float Forest(Vec2 point) {
    const Vec2 ragged = Wander(point, 70, 20, 21);
    float hills = 0;
    // Unlike the mesas, these hills add up, and they are terraced together so that the steps run
    // on where hills overlap.
    for (const Mound& hill : kForestHills) hills += Hill(ragged, hill);
    return kPlainHeight + 5 + 10 * Swell(point, 170, 23) + Terrace(hills, 17);
}

float Frost(Vec2 point) {
    const Vec2 ragged = Wander(point, 38, 7, 25);
    const float ridges = std::max({Ridge(ragged, kFrostWall, 62), Ridge(ragged, kFrostSouthWall, 50),
                                   Ridge(ragged, kNorthOfPass, 50), Ridge(ragged, kSouthOfPass, 54)});
    // The crests notch the ridges but leave the summit alone. At a Crests value of 0.5 a ridge
    // keeps 91% of its height.
    const float rock = std::max(ridges * Lerp(0.74f, 1.08f, Crests(point, 46, 26)), Peak(point, kFrostSummit, 7));
    return kBasinHeight + 4 * Swell(point, 60, 27) + rock;
}

/// Two gullies run from the pass down to the sea, along the line where the desert's grid meets Frostpeak's. The grids
/// differ, and would gape on rough ground.
float CutGullies(Vec2 point, float height) {
    constexpr Box2 kSeam{{1000, 0}, {1000, 300}};
    constexpr float kRampLength = 115;
    const float fromSea = std::min(point.y - kSeam.min.y, kSeam.max.y - point.y);
    // The floor climbs from the beach at either end of the seam and reaches the basin's height 115
    // m inland. At y = 150 the nearer end is 150 m off, so the floor is at 52 there.
    const float floor = Lerp(Coast::kBeachHeight, kBasinHeight, SmoothStep(fromSea / kRampLength));
    // Within 4 m of the seam the ground is the bare floor, so both grids sample the same smooth
    // surface.
    return Lerp(floor, height, SmoothStep(4, 34, DistanceToPath(point, std::array{kSeam.min, kSeam.max})));
}

float Wilderness(Vec2 p) {
    const auto of = [p](float (*region)(Vec2)) { return [=] { return region(p); }; };
    // Gullies are cut after the bluffs, since they have to pass through them to reach the sea.
    return CutGullies(p, Outline().Bluffs(p, ByRegion<float>(p, 100, of(Desert), of(Valley), of(Forest), of(Frost))));
}

/// Soot along the raiders' trail, the crust around the springs, the frozen lake, and earth that feet have worn bare.
Color Stain(Vec2 ragged, Color color) {
    constexpr Color kSoot = Color::Hex(0x3f2c2a);
    constexpr Color kSinter = Color::Hex(0xdcb877);
    constexpr Color kIce = Color::Hex(0x7fc8f2);
    constexpr Color kEarth = Color::Hex(0x96744a);
    // Marks that overlap darken each other: two at full strength give 1 - 0.55 * 0.55, about 70%
    // soot. Later stains in this function cover earlier ones.
    for (const Vec2& mark : kScorchMarks) color = Lerp(color, kSoot, 0.45f * Influence(ragged, {mark, 3}, 16));
    color = Lerp(color, kSoot, 0.5f * Influence(ragged, {kChiefLair, 22}, 40));
    color = Lerp(color, kIce, 0.85f * Influence(Wander(ragged, 30, 12, 35), {kFrostGuards + Vec2(8, 4), 28}, 7));
    color = Lerp(color, kSinter, Influence(ragged, {kSprings, 17}, 14));
    color = Lerp(color, kEarth, Influence(ragged, {kHideout, 28}, 20));
    return Lerp(color, kEarth, Influence(ragged, {kForestDen, 8}, 12));
}

}  // namespace

const Coast& Outline() {
    // An L on the map: 1000 by 1750, with a block of 300 by 300 for Frostpeak on its east side.
    static const Coast coast({{0, 0}, {1300, 0}, {1300, 300}, {1000, 300}, {1000, 1750}, {0, 1750}});
    return coast;
}

const HeightFunction& Height() {
    static const HeightFunction height = [land = Levelled(Wilderness, LevelSites(), kLevellingFade)](Vec2 point) {
        // The hem comes after the levelling, so the coast has the last word even where a levelled
        // site comes close to it.
        return Outline().Hem(point, land(point));
    };
    return height;
}

Color Paint(Vec3 point, Vec3 normal) {
    const auto of = [&](const Biome& biome) { return [&] { return biome.palette.At(point, normal); }; };
    const Vec2 ragged = Wander(XZ(point), 46, 24, 33);
    // Colours change over 26 m where heights take 100, and the wandering point makes the border
    // ragged. The palettes still get the true point and normal.
    const Color color = ByRegion<Color>(ragged, 26, of(Biomes::Desert()), of(Biomes::Meadow()), of(Biomes::Forest()),
                                        of(Biomes::Snow()));
    // Stains follow just a fifth of that wandering, which keeps them on the places they belong to.
    return Stain(Lerp(XZ(point), ragged, 0.2f), color);
}

}  // namespace vandrel::OpenWorldGround
