/*
 * Holds the seven chapters as one constant table, together with the relief functions that shape
 * their land. Each relief function turns a point and a seed into a ground height by adding a low
 * base, repeating features such as downs, towers or ridges, and one landmark at the origin. They
 * keep no state of their own, so the course builder and the chapter pictures can sample them at
 * any point and in any order. A table entry joins such a function with a biome, monuments, light
 * and drifting motes, and ChapterOf hands the entry out by number.
 */
#include "content/scenes/missions/chapters.h"

#include "engine/math/noise.h"

namespace vandrel {
namespace {

using namespace Landforms;
using enum Scenery;

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }

/// Every route winds round, or past, the island's middle.
float Summit(Vec2 point, float radius, float height, int seed) {
    // The point is displaced before the peak is measured, which gives the mountain an uneven
    // outline where the plain point would give a round one.
    return Peak(Wander(point, 90, 14, seed), {{}, radius, height});
}

// Only the rolling ground goes through Terrace. The summit is added afterwards, so its slopes are
// not stepped.
float Downs(Vec2 point, int seed) {
    return Terrace(58 + 70 * Swell(point, 210, seed), 32) + Summit(point, 200, 170, seed);
}

float Badlands(Vec2 point, int seed) {
    // The share of tableland, from 0 where the swell is below 0.05 to 1 above 0.32. Dunes fade as
    // it grows, so they lie between the tables and not on top. At a swell of 0.185 the share is
    // one half: dunes count for 6.5 in place of 13, and 33 of the 66 goes into Terrace.
    const float tables = SmoothStep(0.05f, 0.32f, Swell(point, 230, seed));
    return 16 + 13 * Dunes(point, 85, seed) * (1 - tables) + Terrace(66 * tables, 33) +
           Mesa(Wander(point, 70, 16, seed), {{}, 150, 60});
}

float Karst(Vec2 point, int seed) {
    // Towers begin where the noise passes 0.02 and stand at their full 70 from 0.5 on. Everywhere
    // else the ground stays low, near 8, for water to lie in. The low swell uses the next seed so
    // that it does not follow the towers' pattern.
    const float towers = SmoothStep(0.02f, 0.5f, Noise(point / 115.0f, seed));
    return 8 + 7 * Swell(point, 130, seed + 1) + 70 * towers + Hill(point, {{}, 130, 70});
}

// Squaring the crests flattens the ground between ridges and keeps the ridge lines high: a crest
// of 1 adds 78, one of 0.5 only 19.5. Alps does the same with 130.
float Fells(Vec2 point, int seed) { return 20 + 78 * Square(Crests(point, 260, seed)) + Summit(point, 170, 110, seed); }

float Moors(Vec2 point, int seed) {
    return Terrace(60 + 80 * Swell(point, 230, seed), 36) + Mesa(Wander(point, 80, 20, seed), {{}, 160, 70});
}

float Alps(Vec2 point, int seed) { return 18 + 130 * Square(Crests(point, 240, seed)) + Summit(point, 200, 170, seed); }

// The crater is a small hill taken away from the cone at the same centre, 36 deep and 44 in radius
// against the cone's 250. It is measured from the plain point, so it stays round while the cone's
// outline wanders.
float Volcano(Vec2 point, int seed) {
    return 20 + 60 * Square(Crests(point, 170, seed)) + Peak(Wander(point, 90, 10, seed), {{}, 250, 230}, 40) -
           Hill(point, {{}, 44, 36});
}

constexpr Color kBasalt{0.4f, 0.33f, 0.42f};

// The position in the table is the chapter's number less one, and the sketches for the chapter
// pictures follow the same order, so a chapter added or moved here must be added or moved there.
// Fields left out keep the defaults of their struct: Blossom Downs has a valley floor from 13 to
// 22 and fog from 200 to 1400. Turquoise Shoals sets its floor from -2.5 to 4.5 about a sea level
// of 2.2, which is what floods parts of its valley.
const Chapter kChapters[]{
    {.name = "Blossom Downs",
     .biome = Biomes::Meadow,
     .relief = Downs,
     .monuments = {{{Crag, {0.7f, 1.3f}}, {Blossom, {2, 2.8f}}}},
     .light = {.sunHeight = 38,
               .sunBearing = 115,
               .sun = {1.14f, 1.08f, 0.98f},
               .ambient = {0.52f, 0.56f, 0.66f},
               .fog = Hex(0xcfe2f2)},
     .motes = {.color = Hex(0xffc4dc), .drift = {2, -1, 1}}},

    {.name = "The Gilded Waste",
     .biome = Biomes::Desert,
     .relief = Badlands,
     .monuments = {{{Hoodoo, {1, 1.7f}}, {Arch, {0.7f, 1}}}},
     .light = {.sunHeight = 52,
               .sunBearing = -145,
               .sun = {1.1f, 1, 0.82f},
               .ambient = {0.66f, 0.58f, 0.66f},
               .fog = Hex(0xf5dcb8),
               .sky = {.atmosphereThickness = 1.12f, .cloudCover = 0.18f}},
     .motes = {.color = Color::Hex(0xffe2a8, 0.6f), .size = {0.1f, 0.2f}, .drift = {7, 0, 2}}},

    {.name = "Turquoise Shoals",
     .biome = Biomes::Tropics,
     .relief = Karst,
     .floor = {-2.5f, 4.5f},
     .monuments = {{{Crag, {0.8f, 1.6f}, {1.15f, 1.12f, 1}}, {Arch, {0.6f, 0.9f}, {1.1f, 1.6f, 2}}}},
     .light = {.sunHeight = 55,
               .sunBearing = 140,
               .sun = {1.1f, 1.08f, 1},
               .ambient = {0.52f, 0.6f, 0.68f},
               .fog = Hex(0xc4ecf5),
               .fogDistances = {280, 1600},
               .sky = {.tint = {0.42f, 0.58f, 0.7f}, .cloudCover = 0.5f},
               .sea = {.level = 2.2f, .shallow = Hex(0x35dcd0), .deep = Hex(0x14a0c4)}},
     .motes = {.material = "Sparkle", .color = kWhite, .rate = 6}},

    {.name = "Mistfang Woods",
     .biome = Biomes::Forest,
     .relief = Fells,
     .monuments = {{{Fang, {0.7f, 1.4f}}, {Pine, {1.7f, 2.2f}}}},
     .light = {.sunHeight = 22,
               .sunBearing = 50,
               .sun = {1.25f, 1.05f, 0.9f},
               .ambient = {0.54f, 0.6f, 0.72f},
               .fog = Hex(0xd8cfdc),
               .fogDistances = {30, 720},
               .sky = {.atmosphereThickness = 1.35f, .morning = true}},
     .motes = {.material = "Glow", .color = Hex(0xe0ff8a), .size = {0.4f, 0.7f}}},

    {.name = "Amber Highlands",
     .biome = Biomes::Autumn,
     .relief = Moors,
     .monuments = {{{Crag, {0.7f, 1.3f}, {1, 0.88f, 0.85f}}, {Oak, {2, 2.7f}, {2.8f, 0.6f, 0.4f}}}},
     .light = {.sunHeight = 20,
               .sunBearing = -40,
               .sun = {1.4f, 1.05f, 0.72f},
               .ambient = {0.62f, 0.54f, 0.66f},
               .fog = Hex(0xf7bf94),
               .fogDistances = {140, 1200},
               .sky = {.atmosphereThickness = 1.55f}},
     .motes = {.color = Hex(0xf0802a), .rate = 30, .size = {0.2f, 0.4f}, .drift = {3, -2, 1}}},

    {.name = "Moonlit Glacier",
     .biome = Biomes::Snow,
     .relief = Alps,
     .monuments = {{{IceShard, {2.4f, 4}}, {SnowPine, {1.6f, 2.2f}}}},
     .light = {.sunHeight = 27,
               .sunBearing = 45,
               .sun = {0.55f, 0.66f, 0.85f},
               .ambient = {0.42f, 0.49f, 0.7f},
               .fog = Hex(0x3d5596),
               .fogDistances = {120, 1100},
               .sky = {.tint = {0.4f, 0.48f, 0.8f}, .exposure = 0.3f, .sunSize = 0.06f, .cloudCover = 0.25f},
               .sea = {.shallow = Hex(0x6fc0e0), .deep = Hex(0x1c3c7a)}},
     .motes = {.color = kWhite, .rate = 90, .drift = {1.5f, -3, 0}}},

    {.name = "The Cinder Crown",
     .biome = Biomes::Ashlands,
     .relief = Volcano,
     .lava = true,
     .monuments = {{{Fang, {0.8f, 1.5f}, kBasalt}, {Ribs, {2, 3}}}},
     .light = {.sunHeight = 24,
               .sunBearing = 60,
               .sun = {1.5f, 0.9f, 0.62f},
               .ambient = {0.7f, 0.52f, 0.62f},
               .fog = Hex(0xa8483c),
               .fogDistances = {90, 1000},
               .sky = {.tint = {0.7f, 0.35f, 0.45f}, .exposure = 0.7f, .atmosphereThickness = 1.6f, .cloudCover = 0.7f},
               .sea = {.shallow = Hex(0x7a4a58), .deep = Hex(0x2c1c38)}},
     .motes = {.material = "Glow", .color = Hex(0xff7a24), .rate = 60, .size = {0.4f, 0.8f}, .drift = {1, 3, 0}}},
};

}  // namespace

// The number must be from 1 to 7: 1 gives Blossom Downs, 7 The Cinder Crown. The reference points
// into the constant table, so callers may keep it.
const Chapter& ChapterOf(int number) { return kChapters[number - 1]; }

}  // namespace vandrel
