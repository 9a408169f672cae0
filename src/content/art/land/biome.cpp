/*
 * Describes the look and the growth of each kind of land as a table, with one function per land. A
 * table is a local static, so it is made on the first call, exactly once even if threads race to
 * it, and later calls return the same object, whose reference stays good until the program ends.
 * Fields that a table leaves out keep the defaults of Planting and GroundPalette, so a change to
 * those defaults reaches several lands at once. Height and upness limits of plantings are plain
 * numbers that nothing ties to the palette's highlandHeights and cliffUpness, so whoever moves one
 * should look at the other.
 */
#include "content/art/land/biome.h"

namespace vandrel::Biomes {
namespace {

using enum Scenery;

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }
// The default heights begin at 10, so what grows by the beach, which lies at 6, needs a range of
// its own.
constexpr Range kShore{0, 8};

}  // namespace

// With cliffUpness at 0.68, GroundPalette::At paints bare rock where the normal's y, after cling,
// is at most 0.62, pure scree at 0.68 and full ground from 0.82, which is a slope of about 35
// degrees.
const Biome& Desert() {
    // A spacing of 16 gives about 10000 / 256 = 39 cacti per hectare inside a clump, and a cover
    // of 0.2 brings that down to about 8 over the whole land. Dead trees, 70 apart in clumps of
    // the default 100, come out in ones and twos.
    static const Biome biome{
        .palette = {.ground = Hex(0xe6ac5a),
                    .lightGround = Hex(0xf5cf80),
                    .accent = Hex(0xdd9850),
                    .highland = Hex(0xd9894e),
                    .highlandHeights = {52, 70},
                    .scree = Hex(0xd5854a),
                    .cliff = kRedStrata,
                    .cliffUpness = 0.68f,
                    .beach = Hex(0xfbd994)},
        .scenery = {{.kind = Cactus, .spacing = 16, .clumpSize = 70, .cover = 0.2f, .scale = {0.8f, 1.6f}},
                    {.kind = RedRock,
                     .spacing = 22,
                     .clumpSize = 60,
                     .cover = 0.17f,
                     .scale = {0.7f, 3.2f},
                     .upness = {0.75f, 1}},
                    {.kind = DeadTree, .spacing = 70, .cover = 0.2f},
                    {.kind = Palm, .spacing = 12, .clumpSize = 50, .cover = 0.34f, .heights = kShore}},
        .groundCover = {{.kind = DryGrass, .spacing = 6.5f, .clumpSize = 26, .cover = 0.36f, .scale = {0.7f, 1.4f}},
                        {.kind = Agave, .spacing = 10, .clumpSize = 30, .cover = 0.2f, .scale = {0.7f, 1.7f}},
                        {.kind = Pebbles, .spacing = 9, .clumpSize = 24, .cover = 0.36f, .scale = {0.6f, 1.6f}}}};
    return biome;
}

// Oaks and blossoms end at 90, just where the highland colour begins to blend in. Birches go on to
// 115, where it has reached about 0.23 of its strength, so the woods thin out before the ground
// has changed.
const Biome& Meadow() {
    // Grass accepts an upness down to 0.78, below the default 0.85. Leaving cling aside, the
    // ground there is still about 0.94 its own colour and 0.06 scree, so tufts don't stand on bare
    // slopes.
    static const Biome biome{
        .palette = {.ground = Hex(0x58ab42),
                    .lightGround = Hex(0x92cc4e),
                    .accent = Hex(0xb9d456),
                    .highland = Hex(0x86b872),
                    .highlandHeights = {90, 170},
                    .scree = Hex(0x5f9648),
                    .cliff = {Hex(0xaaa598), Hex(0xbdb6a4), Hex(0x98968f), Hex(0xb3ad9d), Hex(0xa19e95)},
                    .cliffUpness = 0.66f,
                    .cling = 0.06f,
                    .beach = Hex(0xf1dfae)},
        .scenery =
            {{.kind = Birch, .spacing = 13, .clumpSize = 85, .cover = 0.27f, .heights = {10, 115}},
             {.kind = Oak, .spacing = 24, .clumpSize = 70, .cover = 0.24f, .scale = {0.9f, 1.6f}, .heights = {10, 90}},
             {.kind = Blossom, .spacing = 17, .clumpSize = 60, .cover = 0.07f, .heights = {10, 90}},
             {.kind = Bush, .spacing = 16, .clumpSize = 45, .cover = 0.16f},
             {.kind = GreyRock,
              .spacing = 26,
              .clumpSize = 50,
              .cover = 0.14f,
              .scale = {0.7f, 2.2f},
              .upness = {0.75f, 1}}},
        .groundCover = {
            {.kind = Grass, .spacing = 4, .clumpSize = 22, .cover = 0.6f, .scale = {0.7f, 1.3f}, .upness = {0.78f, 1}},
            {.kind = Flowers, .spacing = 4.5f, .clumpSize = 30, .cover = 0.3f, .scale = {0.9f, 1.5f}}}};
    return biome;
}

// The pines' cover of 0.68 makes woodland the rule and clearings the exception. They set no
// heights, so the default 10 to 1000 applies and there is no tree line as in Snow.
const Biome& Forest() {
    // The palette leaves out highlandHeights, cliffUpness and cling, so the shape of its cliffs
    // follows the defaults of GroundPalette.
    static const Biome biome{
        .palette = {.ground = Hex(0x3a7c4a),
                    .lightGround = Hex(0x68a24c),
                    .accent = Hex(0x7d7c44),
                    .highland = Hex(0x4f8a5c),
                    .scree = Hex(0x55704f),
                    .cliff = {Hex(0x767e88), Hex(0x8a9097), Hex(0x69727e), Hex(0x828990), Hex(0x717984)},
                    .beach = Hex(0xcfc7a8)},
        .scenery = {{.kind = Pine,
                     .spacing = 12.5f,
                     .clumpSize = 90,
                     .cover = 0.68f,
                     .scale = {0.7f, 1.3f},
                     .upness = {0.78f, 1}},
                    {.kind = DeadTree, .spacing = 70, .cover = 0.25f},
                    {.kind = Bush, .spacing = 20, .clumpSize = 45, .cover = 0.14f},
                    {.kind = GreyRock,
                     .spacing = 24,
                     .clumpSize = 50,
                     .cover = 0.17f,
                     .scale = {0.8f, 2.6f},
                     .upness = {0.75f, 1}}},
        .groundCover = {{.kind = Fern, .spacing = 6, .clumpSize = 26, .cover = 0.5f, .scale = {0.8f, 1.6f}},
                        {.kind = Grass, .spacing = 5.5f, .clumpSize = 20, .cover = 0.4f},
                        {.kind = Mushrooms, .spacing = 9, .clumpSize = 26, .cover = 0.14f}}};
    return biome;
}

// A low cliffUpness and a strong cling keep snow on steep faces. At twice the highland's upper
// height, with patch at 0, cling adds 0.26 * 0.5 = 0.13, so even a normal with a y of 0.37, a
// slope of about 68 degrees, counts as 0.5 and shows no bare rock.
const Biome& Snow() {
    // Pines and ice start at 5, under the beach's 6, so they reach the very edge of the terrain,
    // while the rocks keep to the default 10 and up. The pines' upness of 0.55 follows the low
    // cliff line.
    static const Biome biome{
        .palette = {.ground = Hex(0xd2e8ff),
                    .lightGround = Hex(0xeef7ff),
                    .accent = Hex(0xa6dcfa),
                    .highland = Hex(0xf7faff),
                    .scree = Hex(0xcfdff5),
                    .cliff = {Hex(0x66749a), Hex(0x7585ab), Hex(0x6a7fb0), Hex(0x5d6a90), Hex(0x7f93b8)},
                    .cliffUpness = 0.5f,
                    .cling = 0.26f,
                    .beach = Hex(0xdcecf8)},
        .scenery = {{.kind = SnowPine,
                     .spacing = 11,
                     .clumpSize = 55,
                     .cover = 0.5f,
                     .upness = {0.55f, 1},
                     .heights = {5, 105}},
                    {.kind = IceShard,
                     .spacing = 19,
                     .clumpSize = 45,
                     .cover = 0.26f,
                     .scale = {0.5f, 1.3f},
                     .upness = {0.7f, 1},
                     .heights = {5, 110}},
                    {.kind = SnowRock,
                     .spacing = 22,
                     .clumpSize = 45,
                     .cover = 0.22f,
                     .scale = {0.8f, 2.2f},
                     .upness = {0.75f, 1}}},
        .groundCover = {{.kind = Frost, .spacing = 6, .clumpSize = 20, .cover = 0.26f, .scale = {0.6f, 1.6f}}}};
    return biome;
}

// As in Snow, a low cliffUpness and a high cling carry the ground's colour far up the slopes, here
// as turf.
const Biome& Tropics() {
    // Palms and agaves start at 3 and so grow down to the beach, the agaves in a fringe that ends
    // at 12. The other plantings begin at the default 10. The blossoms' tint takes more from green
    // than from blue and lifts red, which makes them pinker.
    static const Biome biome{
        .palette = {.ground = Hex(0x2fb35a),
                    .lightGround = Hex(0x7fd648),
                    .accent = Hex(0x1f9a62),
                    .highland = Hex(0x3dbb55),
                    .scree = Hex(0x3f9a58),
                    .cliff = {Hex(0xd9cfb4), Hex(0xc2b9a2), Hex(0xe6dcc0), Hex(0xb3ad9a), Hex(0xcfc4a8)},
                    .cliffUpness = 0.45f,
                    .cling = 0.24f,
                    .beach = Hex(0xfff0c4)},
        .scenery =
            {{.kind = Palm,
              .spacing = 14,
              .clumpSize = 60,
              .cover = 0.46f,
              .scale = {1, 1.8f},
              .upness = {0.7f, 1},
              .heights = {3, 120}},
             {.kind = Blossom, .spacing = 24, .clumpSize = 50, .cover = 0.12f, .tint = {1.1f, 0.55f, 0.7f}},
             {.kind = Bush, .spacing = 17, .clumpSize = 45, .cover = 0.3f, .scale = {1, 2}, .upness = {0.65f, 1}}},
        .groundCover = {{.kind = Fern, .spacing = 7, .clumpSize = 26, .cover = 0.5f, .scale = {1, 2}},
                        {.kind = Agave, .spacing = 11, .clumpSize = 26, .cover = 0.25f, .heights = {3, 12}}}};
    return biome;
}

// Most of the season is in the tints, which turn models shared with other lands to russet and
// gold.
const Biome& Autumn() {
    // The oaks' red factor is far above 1 because a factor can only strengthen what a model
    // already has: a green of {0.2, 0.4, 0.1} comes out as {0.54, 0.36, 0.045}.
    static const Biome biome{
        .palette = {.ground = Hex(0xb8963c),
                    .lightGround = Hex(0xd9bc55),
                    .accent = Hex(0xbf6a34),
                    .highland = Hex(0x9c6a7e),
                    .scree = Hex(0x8f6a44),
                    .cliff = {Hex(0x8a7672), Hex(0x9e8a80), Hex(0x776669), Hex(0x94807a), Hex(0x826f70)},
                    .cliffUpness = 0.66f,
                    .beach = Hex(0xe6cfa0)},
        .scenery = {{.kind = Blossom,
                     .spacing = 16,
                     .clumpSize = 70,
                     .cover = 0.3f,
                     .scale = {1, 1.7f},
                     .tint = {0.92f, 0.36f, 0.16f}},
                    {.kind = Oak,
                     .spacing = 19,
                     .clumpSize = 70,
                     .cover = 0.32f,
                     .scale = {0.9f, 1.5f},
                     .tint = {2.7f, 0.9f, 0.45f}},
                    {.kind = Birch, .spacing = 17, .clumpSize = 60, .cover = 0.2f, .tint = {1.5f, 1, 0.55f}},
                    {.kind = GreyRock, .spacing = 28, .clumpSize = 50, .cover = 0.14f, .scale = {0.8f, 2.4f}}},
        .groundCover = {{.kind = DryGrass, .spacing = 5.5f, .clumpSize = 22, .cover = 0.5f},
                        {.kind = Mushrooms, .spacing = 9, .clumpSize = 26, .cover = 0.2f}}};
    return biome;
}

// Borrows its models from Desert, Forest and Snow and makes them its own by tint alone.
const Biome& Ashlands() {
    // One soot tint for the trees, the rocks and the pebbles keeps them alike; change it here for
    // all three.
    constexpr Color kSoot{0.42f, 0.36f, 0.4f};
    // The shards' tint swaps the balance of an icy colour: {0.3, 0.8, 1} becomes {0.78, 0.48,
    // 0.16}, a glowing orange.
    static const Biome biome{
        .palette = {.ground = Hex(0x4a4050),
                    .lightGround = Hex(0x6b5c66),
                    .accent = Hex(0x7d3f38),
                    .highland = Hex(0x3d3340),
                    .scree = Hex(0x5a3a3c),
                    .cliff = {Hex(0x352c3a), Hex(0x4d3540), Hex(0x2c2532), Hex(0x6b3634), Hex(0x3f3240)},
                    .beach = Hex(0x463e4a)},
        .scenery =
            {{.kind = DeadTree, .spacing = 22, .clumpSize = 70, .cover = 0.3f, .scale = {0.9f, 1.8f}, .tint = kSoot},
             {.kind = IceShard,
              .spacing = 24,
              .clumpSize = 45,
              .cover = 0.22f,
              .scale = {0.5f, 1.4f},
              .upness = {0.7f, 1},
              .tint = {2.6f, 0.6f, 0.16f}},
             {.kind = RedRock,
              .spacing = 22,
              .clumpSize = 50,
              .cover = 0.22f,
              .scale = {0.8f, 3},
              .upness = {0.75f, 1},
              .tint = kSoot}},
        .groundCover = {
            {.kind = Pebbles, .spacing = 7, .clumpSize = 24, .cover = 0.4f, .scale = {0.8f, 2}, .tint = kSoot}}};
    return biome;
}

}  // namespace vandrel::Biomes
