/*
 * Paints the cloud and ripple textures pixel by pixel on the CPU. For clouds, HeapPuffs scatters
 * circles and CloudAt lays them over one another at each pixel; the ripples mix two layers of
 * TilingNoise. The cloud shapes draw in turn from one seeded sequence, so an added or dropped
 * random call changes every shape after it.
 */
#include "engine/render/backend/sky_pictures.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace vandrel {
namespace {

constexpr int kCloudHeight = 128;
constexpr int kCloudWidth = kCloudHeight * kCloudAspect;
constexpr float kCloudBase = 0.13f;
constexpr Color kCloudShade = Color::Hex(0xb4c3e6);

/// In units of the picture's height.
struct Puff {
    Vec2 center;
    float radius;
};

/// From back to front: a tall heap, and lower rows of smaller puffs before it.
std::vector<Puff> HeapPuffs(SeededRandom& random) {
    const float peak = random.Between(0.35f, 0.65f);
    const float tallness = random.Between(0.65f, 1);
    std::vector<Puff> puffs;
    for (const auto& [count, level] : {std::pair(9, 1.0f), std::pair(11, 0.55f), std::pair(13, 0.15f)}) {
        for (int i = 0; i < count; ++i) {
            // The random part stays inside the puff's own slot, so puffs run from left to right
            // and along never reaches 0 or 1.
            const float along = (i + random.Between(0.15f, 0.85f)) / count;
            // Climbs from 0 at either end to 1 at the peak: with a peak of 0.5, an along of 0.25
            // gives 0.5.
            const float heap = SmoothStep(along < peak ? along / peak : (1 - along) / (1 - peak));
            const float radius = Lerp(0.12f, Lerp(0.21f, 0.3f, level), heap) * random.Between(0.7f, 1.05f);
            const float rise = heap * level * tallness * random.Between(0.25f, 0.48f);
            // A low puff hangs below the base by up to three quarters of its radius. CloudAt fades
            // that part out, which makes the underside flat.
            puffs.push_back({{Lerp(0.16f, kCloudAspect - 0.16f, along), kCloudBase + 0.25f * radius + rise}, radius});
        }
    }
    return puffs;
}

Color CloudAt(Vec2 point, const std::vector<Puff>& puffs) {
    constexpr float kEdge = 0.014f;
    constexpr float kInnerEdge = 0.06f;
    float cover = 0;
    float light = 1;
    for (const Puff& puff : puffs) {
        const Vec2 offset = point - puff.center;
        if (std::abs(offset.x) > puff.radius) continue;
        const float inside = puff.radius - Length(offset);
        if (inside <= 0) continue;
        const float own = SmoothStep(-0.75f, 0.65f, Dot(offset, Vec2(-0.35f, 0.94f)) / puff.radius);
        // Where nothing lies behind, the puff's own light counts fully. Over earlier puffs it
        // eases in from the rim to at most 0.75, so that they blend softly: at full cover and 0.03
        // inside, the weight is 0.375. This needs the cover from before this puff, so it precedes
        // the update.
        light = Lerp(light, own, Lerp(1, 0.75f * SmoothStep(inside / kInnerEdge), cover));
        cover = std::max(cover, SmoothStep(inside / kEdge));
    }
    light = Lerp(0.25f, 1, light) * Lerp(0.2f, 1, SmoothStep(kCloudBase - 0.05f, 0.42f, point.y));
    return Lerp(kCloudShade, kWhite, 1.15f * light)
        .WithAlpha(cover * SmoothStep(kCloudBase - 0.07f, kCloudBase + 0.04f, point.y));
}

/// Noise that repeats over the unit square.
float TilingNoise(Vec2 uv, Vec2 frequency, int seed) {
    const auto at = [&](float x, float y) { return Noise((uv - Vec2(x, y)) * frequency, seed); };
    // At 0 only the unshifted copy counts and at 1 only the copy shifted by one, which there
    // samples the same point of the noise, so opposite edges meet.
    const Vec2 blend{SmoothStep(uv.x), SmoothStep(uv.y)};
    return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

}  // namespace

TexturePtr PaintClouds() {
    Bitmap bitmap(kCloudWidth, kCloudHeight * kCloudShapes);
    SeededRandom random(5);
    for (int shape = 0; shape < kCloudShapes; ++shape) {
        const std::vector<Puff> puffs = HeapPuffs(random);
        for (int y = 0; y < kCloudHeight; ++y) {
            for (int x = 0; x < kCloudWidth; ++x) {
                // Both axes are divided by the height, which keeps the puffs round.
                bitmap.At(x, shape * kCloudHeight + y) = Pack(CloudAt(Vec2(x, y) / (kCloudHeight * 1.0f), puffs));
            }
        }
    }
    return Texture::Create(std::move(bitmap));
}

TexturePtr PaintRipples() {
    constexpr int kSize = 256;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 uv = Vec2(x, y) / (kSize * 1.0f);
            const float swell = TilingNoise(uv, {6, 11}, 1);
            const float chop = TilingNoise(uv, {19, 43}, 2);
            bitmap.At(x, y) =
                Pack({0.5f + 0.4f * swell + 0.3f * chop, SmoothStep(0.35f, 0.7f, chop + 0.4f * swell), 0});
        }
    }
    return Texture::Create(std::move(bitmap), {.repeat = true, .mipmaps = true});
}

}  // namespace vandrel
