/*
 * Colours a point of the ground from its place, height and slope: level ground is mixed first,
 * then gives way to scree and at last to layered rock as the slope steepens.
 */
#include "content/art/land/ground_palette.h"

#include "content/art/land/coast.h"
#include "engine/math/noise.h"

namespace vandrel {
namespace {

constexpr float kStratumHeight = 13;
constexpr float kScreeUpness = 0.14f;

}  // namespace

Color StratumAt(const Strata& strata, float layer) {
    const auto index = static_cast<std::size_t>(std::max(layer, 0.0f));
    // A layer keeps its colour for 0.6 of its height and then blends into the next: 2.8 is halfway
    // from the third colour to the fourth.
    return Lerp(strata[index % strata.size()], strata[(index + 1) % strata.size()], SmoothStep(0.6f, 1, layer - index));
}

Color GroundPalette::At(Vec3 point, Vec3 normal) const {
    const float drift = Noise(XZ(point) / 110.0f, 31);
    const float patch = Noise(XZ(point) / 37.0f, 32);
    Color level = Lerp(ground, lightGround, 0.5f + 0.8f * drift + 0.25f * patch);
    level = Lerp(level, accent, SmoothStep(0.25f, 0.6f, patch - 0.4f * drift));
    level = Lerp(level, highland, SmoothStep(highlandHeights.min, highlandHeights.max, point.y + 12 * patch));
    // Comes after the other level colours, so that the beach covers them all up to 6.5 m and is
    // gone at 10 m.
    level = Lerp(beach, level, SmoothStep(Coast::kBeachHeight + 0.5f, Coast::kBeachHeight + 4, point.y));

    // Snow and turf cling to steeper ground in some places than in others.
    const float upness =
        normal.y + cling * (patch + 0.5f * InverseLerp(highlandHeights.min, 2 * highlandHeights.max, point.y));
    const Color slope = Lerp(scree, level, SmoothStep(cliffUpness, cliffUpness + kScreeUpness, upness));
    const Color rock = StratumAt(cliff, point.y / kStratumHeight + 0.3f * drift);
    return Lerp(rock, slope, SmoothStep(cliffUpness - 0.06f, cliffUpness, upness));
}

}  // namespace vandrel
