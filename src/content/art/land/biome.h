#pragma once

#include <vector>

#include "content/art/land/ground_palette.h"
#include "content/art/scenery/scenery.h"

namespace vandrel {

/// Where and how thickly one kind of scenery grows.
struct Planting {
    Scenery kind{};
    /// Metres between neighbours in the heart of a clump.
    float spacing = 20;
    /// Metres across a typical clump.
    float clumpSize = 100;
    /// Roughly the share of the land that the clumps cover, 0..1.
    float cover = 0.3f;
    Range scale{0.8f, 1.25f};
    /// The normal's y of the ground it stands on.
    Range upness{0.85f, 1};
    Range heights{10, 1000};
    /// On the model's own colours; may exceed 1.
    Color tint = kWhite;
};

/// One kind of land: its colours and what grows on it. Copy one and change it to make another.
struct Biome {
    GroundPalette palette;
    /// Objects of their own, which can burn or be landed on.
    std::vector<Planting> scenery;
    /// Drawn with the terrain, close to the camera only.
    std::vector<Planting> groundCover;
};

namespace Biomes {

const Biome& Desert();
const Biome& Meadow();
const Biome& Forest();
const Biome& Snow();
const Biome& Tropics();
const Biome& Autumn();
const Biome& Ashlands();

}  // namespace Biomes
}  // namespace vandrel
