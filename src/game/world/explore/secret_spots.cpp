/*
 * Samples the world's surface on a grid and picks the secret spots from the samples. Each spot on
 * the ground is the sample with the best height, rise or depth among those that a rule allows. The
 * rules for the spire and the far mountain top look at spots chosen before them, so the order of
 * the choices matters. The place in the clouds comes from the smallest terrain instead.
 */
#include "game/world/explore/secret_spots.h"

namespace vandrel {
namespace {

/// Less than this stands on bare terrain, in metres.
constexpr float kBareRise = 1;
constexpr float kLeastSpireSeparation = 150;
constexpr float kCloudsAboveGround = 120;

struct Sample {
    /// On the highest solid surface.
    Vec3 point;
    /// The height of the terrain itself.
    float surface = 0;
    const Terrain* terrain = nullptr;

    float Height() const { return point.y; }
    // What stands on the terrain: a rock top at 140 over terrain at 100 rises 40.
    float Rise() const { return point.y - surface; }
    // Negated so that the lowest terrain scores highest: a surface at -30 scores 30, one at 10
    // scores -10.
    float Depth() const { return -surface; }
};
using Samples = std::vector<Sample>;

Samples SampleWorld(const TerrainList& terrains, const SecretSearch& search) {
    const Box2 world = OpenWorldPlacement::WorldArea(terrains);
    Samples samples;
    // The cost grows with the square of a finer step: a square kilometre at 20 metres takes 51 x
    // 51 = 2601 lookups.
    for (float x = world.min.x; x <= world.max.x; x += search.sampleStep) {
        for (float z = world.min.y; z <= world.max.y; z += search.sampleStep) {
            const std::optional<float> ground =
                OpenWorldPlacement::GroundHeight(terrains, {x, 0, z}, search.edgeMargin);
            // Tests the height of the finished spot, hover included: with the default values
            // ground at 385 gives 391 and is dropped, while 384 gives exactly 390 and stays.
            if (!ground || *ground + search.hoverAboveGround > search.maxHeight) continue;
            const Vec3 point{x, *ground, z};
            const Terrain* terrain = OpenWorldPlacement::TerrainAt(terrains, point);
            samples.push_back({point, terrain ? terrain->HeightAt(point) : 0, terrain});
        }
    }
    return samples;
}

/// The first of the allowed samples with the greatest score, or `fallback`.
template <class Allowed>
const Sample& Best(const Samples& samples, float (Sample::*score)() const, Allowed allowed, const Sample& fallback) {
    const Sample* best = nullptr;
    for (const Sample& sample : samples) {
        if (allowed(sample) && (!best || (sample.*score)() > (best->*score)())) best = &sample;
    }
    // The result refers into `samples`, or is the fallback itself, so the vector must stay alive
    // and unchanged while it is used.
    return best ? *best : fallback;
}

Vec3 CloudSpot(const TerrainList& terrains, const SecretSearch& search) {
    const Terrain& smallest =
        **std::ranges::min_element(terrains, {}, [](const Terrain* t) { return OpenWorldPlacement::AreaOf(*t); });
    const Vec3 center = FromXZ(smallest.Area().Center());
    // With the default values, terrain at 100 gives 220, which is raised to 370, and terrain at
    // 300 gives 420, which is lowered to 390.
    return WithY(center, Clamp(smallest.HeightAt(center) + kCloudsAboveGround, search.skyHeight, search.maxHeight));
}

}  // namespace

SecretSpots FindSecretSpots(const TerrainList& terrains, const SecretSearch& search) {
    const Samples samples = SampleWorld(terrains, search);
    if (samples.empty()) return {};
    const Sample& first = samples.front();

    const auto anywhere = [](const Sample&) { return true; };
    const Sample& peak = Best(samples, &Sample::Height, anywhere, first);
    const auto offPeak = [&](const Sample& s) { return s.terrain != peak.terrain && s.Rise() > -kBareRise; };
    const Sample& spire = Best(samples, &Sample::Rise, offPeak, first);
    const auto bare = [](const Sample& s) { return s.Rise() < kBareRise; };
    const Sample& canyon = Best(samples, &Sample::Depth, bare, first);

    const auto farFromPeak = [&](const Sample& s) {
        return FlatDistance(s.point, peak.point) > search.minPeakSeparation;
    };
    const auto onNewTerrain = [&](const Sample& s) {
        return farFromPeak(s) && s.terrain != peak.terrain && s.terrain != spire.terrain && s.terrain != canyon.terrain;
    };
    const auto farFromBoth = [&](const Sample& s) {
        return farFromPeak(s) && FlatDistance(s.point, spire.point) > kLeastSpireSeparation;
    };
    // The inner search is the fallback of the outer one: a terrain that no other spot uses is
    // preferred, then any place far enough from both peak and spire, then the first sample.
    const Sample& farTop =
        Best(samples, &Sample::Height, onNewTerrain, Best(samples, &Sample::Height, farFromBoth, first));

    // Lifts the four ground spots off the surface. The cloud spot gets no lift, as its height is
    // already held within the limits.
    const Vec3 hover = kUp * search.hoverAboveGround;
    return {peak.point + hover, spire.point + hover, canyon.point + hover, farTop.point + hover,
            CloudSpot(terrains, search)};
}

}  // namespace vandrel
