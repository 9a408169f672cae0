#pragma once

#include "content/art/land/biome.h"
#include "content/art/land/coast.h"

namespace vandrel {

/// Everything that decides what one terrain and its scenery look like.
struct LandPlan {
    Box2 area;
    int resolution = 129;
    HeightFunction height;
    Biome biome;
    /// When unset, the biome's palette.
    GroundPaint paint;
    int seed = 0;
    /// Placed by hand. Those outside `area` are left out, so several lands can share one list.
    std::vector<SceneryPlacement> landmarks;
    /// Where nothing but ground cover grows. Each landmark keeps its own footprint clear too.
    std::vector<Site> clearings;
    /// Plants are felled here once all is planted. Unlike a clearing, that leaves everything solid where it was.
    std::vector<Site> glades;
    /// Where not even that does.
    std::vector<Site> bareGround;
};

/// A plan worked out. Making one is slow and makes no objects: do it in a scene's preparations, and keep it.
class Land {
public:
    explicit Land(LandPlan plan);

    /// Hangs a solid terrain, and a group with its scenery, under `root`. The scenery follows when the heights change.
    Terrain& Build(Object& root) const;

private:
    Box2 area;
    GroundPaint paint;
    std::shared_ptr<const HeightField> heights;
    std::vector<SceneryPlacement> scenery;
    std::shared_ptr<const std::vector<Scatter>> groundCover;
};

/// Gives the scene a sea, a sky, haze and a warm afternoon sun.
void BuildSeaAndSky();
void BuildBeach(Object& parent, std::span<const BeachStretch> stretches);

}  // namespace vandrel
