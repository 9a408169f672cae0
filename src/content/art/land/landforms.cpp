/*
 * Composes land from functions of a point that keep no state, so the same arguments give the same
 * height in any order of calls. Callers add or blend the shapes into one height function, may wrap
 * it with Levelled, and hand it to Sample, which turns metres into the shares of a fixed range
 * that a height field stores.
 */
#include "content/art/land/landforms.h"

#include "engine/math/noise.h"

namespace vandrel::Landforms {
namespace {

/// The height that a sample of 1 stands for.
constexpr float kHeightRange = 400;

/// 0 at the mound's rim and beyond, 1 at its centre.
float Inwards(Vec2 point, const Mound& mound) { return Clamp01(1 - Distance(point, mound.center) / mound.radius); }

/// How far along the line from one end to the other the point lies; not clamped.
float ShareAlong(Vec2 point, Vec2 from, Vec2 to) { return Dot(point - from, to - from) / LengthSquared(to - from); }

}  // namespace

// The second seed moves y independently of x; with one seed for both, points would shift along a
// single diagonal.
Vec2 Wander(Vec2 point, float wavelength, float amount, int seed) {
    return point + Vec2(Noise(point / wavelength, seed), Noise(point / wavelength, seed + 1)) * amount;
}

float Swell(Vec2 point, float wavelength, int seed) { return 1.5f * FractalNoise(point / wavelength, 3, seed); }

float Crests(Vec2 point, float wavelength, int seed) {
    // The crest lies where the noise crosses 0: a noise of 0 gives 1, and 0.5 on either side gives
    // 0.25. The two weights below add up to 1, which keeps the sum within 0..1.
    const auto crest = [&](float scale, int layer) { return Square(1 - std::abs(Noise(point / scale, seed + layer))); };
    return 0.7f * crest(wavelength, 0) + 0.3f * crest(wavelength * 0.43f, 1);
}

float Dunes(Vec2 point, float wavelength, int seed) {
    // Of length 1, so that the wavelength stays in metres.
    constexpr Vec2 kWind{0.8f, -0.6f};
    constexpr float kCrest = 0.64f;
    const float phase = Repeat(Dot(point, kWind) / wavelength + 0.9f * Noise(point / (wavelength * 1.7f), seed), 1);
    // Climbs over 0.64 of the wave and drops over the other 0.36: phases 0.32 and 0.82 both give
    // 0.5. The power of 1.5 below hollows the foot and keeps the crest sharp.
    const float rise = phase < kCrest ? phase / kCrest : (1 - phase) / (1 - kCrest);
    return rise * std::sqrt(rise) * Noise01(point / (wavelength * 1.4f), seed + 1);
}

float Terrace(float height, float step) {
    const float shelf = std::floor(height / step);
    const float within = height / step - shelf;
    // A fifth of the slope is kept, so shelves are not dead level. With a step of 10, a height of
    // 23 becomes 20.6 and 27 becomes 29.4.
    return (shelf + Lerp(within, SmoothStep(0.35f, 0.65f, within), 0.8f)) * step;
}

float Hill(Vec2 point, const Mound& mound) { return mound.height * SmoothStep(Inwards(point, mound)); }

float Mesa(Vec2 point, const Mound& mound) {
    // Metres in from the rim, so the cliffs are as steep on a small mesa as on a wide one of the
    // same height. At a height of 100 the scree ends at 24, the ledge from 33 to 41 metres in lies
    // at 62, and the top starts at 48. A radius below 48 never reaches full height.
    const float depth = Inwards(point, mound) * mound.radius;
    const float scree = Square(InverseLerp(0, 26, depth));
    return mound.height * (0.24f * scree + 0.38f * InverseLerp(26, 33, depth) + 0.38f * InverseLerp(41, 48, depth));
}

float Peak(Vec2 point, const Mound& mound, float summitRadius) {
    const Vec2 offset = point - mound.center;
    const float down = InverseLerp(summitRadius, mound.radius, Length(offset));
    if (down >= 1) return 0;
    // Sampled by direction alone, so a gully runs straight from tip to foot; the centre's share
    // gives peaks in different places different ribs.
    const float gully = std::abs(Noise(Normalize(offset) * 1.3f + mound.center * 0.37f, 7));
    const float rise = Clamp01(1 - down * (1 + 0.9f * gully));
    return mound.height * rise * (0.4f + 0.6f * rise);
}

float Ridge(Vec2 point, std::span<const Vec3> crest, float halfWidth) {
    float height = 0;
    for (std::size_t i = 1; i < crest.size(); ++i) {
        const Vec3 nearest = Lerp(crest[i - 1], crest[i], ShareAlong(point, XZ(crest[i - 1]), XZ(crest[i])));
        const float rise = InverseLerp(halfWidth, 0, Distance(point, XZ(nearest)));
        // The highest segment wins, so joints do not pile up. Halfway out, a crest of 100 leaves
        // 32.5. Fewer than two points give 0.
        height = std::max(height, nearest.y * rise * (0.3f + 0.7f * rise));
    }
    return height;
}

float DistanceToPath(Vec2 point, std::span<const Vec2> path) {
    // Stays infinite for a path of fewer than two points. Squares are compared, so one root at the
    // end is enough.
    float nearest = kInfinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        nearest = std::min(nearest,
                           LengthSquared(point - Lerp(path[i - 1], path[i], ShareAlong(point, path[i - 1], path[i]))));
    }
    return std::sqrt(nearest);
}

float Influence(Vec2 point, const Site& site, float fade) {
    if (!Site{site.center, site.radius + fade}.Contains(point)) return 0;
    return 1 - SmoothStep(site.radius, site.radius + fade, Distance(point, site.center));
}

HeightFunction Levelled(HeightFunction land, std::span<const Site> sites, float fade) {
    using Shelves = std::vector<std::pair<Site, float>>;
    // The shelves are a parameter because the loop below calls this while the list is still
    // growing.
    const auto heightAt = [land = std::move(land), fade](Vec2 point, const Shelves& shelves) {
        float height = land(point);
        for (const auto& [site, level] : shelves) height = Lerp(height, level, Influence(point, site, fade));
        return height;
    };
    Shelves shelves;
    // Measured on land already levelled for the earlier sites: a centre that lies within an
    // earlier site takes over that site's level.
    for (const Site& site : sites) shelves.emplace_back(site, heightAt(site.center, shelves));
    return [heightAt, shelves](Vec2 point) { return heightAt(point, shelves); };
}

HeightField Sample(const HeightFunction& land, Box2 area, int resolution) {
    HeightField field{resolution, FromXZ(area.Size(), kHeightRange), std::vector<float>(resolution * resolution)};
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) {
            // A height of 100 is stored as 0.25. Anything below 0 or above 400 is cut off flat.
            field.At(row, column) = Clamp01(land(area.min + Vec2(column, row) * field.Spacing()) / kHeightRange);
        }
    }
    return field;
}

}  // namespace vandrel::Landforms
