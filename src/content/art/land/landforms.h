#pragma once

#include <functional>
#include <span>

#include "engine/render/terrain.h"

// The shapes that land is composed of. Points are world x and z; results are metres, to be added up or blended.
namespace vandrel {

using HeightFunction = std::function<float(Vec2 point)>;

/// A disc on the ground plane.
struct Site {
    Vec2 center;
    float radius = 0;

    bool Contains(Vec2 point) const { return LengthSquared(point - center) < Square(radius); }
};

/// Something that rises from a disc, or with a negative height sinks into it.
struct Mound {
    Vec2 center;
    float radius = 0;
    float height = 0;
};

namespace Landforms {

/// The point, pushed about by up to `amount` metres, so that circles and straight lines drawn with it look natural.
Vec2 Wander(Vec2 point, float wavelength, float amount, int seed);

/// Rolling ground in about -1..1.
float Swell(Vec2 point, float wavelength, int seed);
/// Sharp crests between round hollows, in 0..1.
float Crests(Vec2 point, float wavelength, int seed);
/// Winding dunes with a long windward side and a short lee, in 0..1.
float Dunes(Vec2 point, float wavelength, int seed);
/// Turns a slope into shelves and cliffs, `step` metres apart.
float Terrace(float height, float step);

/// A smooth dome.
float Hill(Vec2 point, const Mound& mound);
/// A flat top over two tiers of cliff and a fan of scree.
float Mesa(Vec2 point, const Mound& mound);
/// A horn with ribs running down from its tip, cut level within `summitRadius`.
float Peak(Vec2 point, const Mound& mound, float summitRadius = 0);

/// A knife edge along a crest line whose points are x, height and z, falling away over `halfWidth` metres.
float Ridge(Vec2 point, std::span<const Vec3> crest, float halfWidth);

float DistanceToPath(Vec2 point, std::span<const Vec2> path);
/// 1 on the site, fading to 0 over `fade` metres around it.
float Influence(Vec2 point, const Site& site, float fade);

/// The same land with each site levelled at the height of its centre, in the order given.
HeightFunction Levelled(HeightFunction land, std::span<const Site> sites, float fade);

/// Samples the land over a rectangle, for a terrain whose corner lies at height 0.
HeightField Sample(const HeightFunction& land, Box2 area, int resolution);

}  // namespace Landforms
}  // namespace vandrel
