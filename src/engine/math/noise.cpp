/*
 * Builds noise from a hash of grid cells, with no state, so the same point and seed give the same
 * value. Noise blends the slopes of the four corners around a point, and FractalNoise sums it at
 * doubling frequencies. Hash01 uses the hash directly.
 */
#include "engine/math/noise.h"

#include <array>
#include <cstdint>

namespace vandrel {
namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Negative cells wrap to unsigned, and so do the products, which is well defined.
    std::uint32_t h = x * 0x8da6b343u + y * 0xd8163841u + seed * 0xcb1ab31fu;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return h ^ (h >> 16);
}

float Slope(int x, int y, int seed, Vec2 offset) {
    static constexpr std::array<Vec2, 8> kGradients{{{1.31f, 0.54f},
                                                     {0.54f, 1.31f},
                                                     {-0.54f, 1.31f},
                                                     {-1.31f, 0.54f},
                                                     {-1.31f, -0.54f},
                                                     {-0.54f, -1.31f},
                                                     {0.54f, -1.31f},
                                                     {1.31f, -0.54f}}};
    return Dot(kGradients[Hash(x, y, seed) % kGradients.size()], offset);
}

// Flat at 0 and 1 in both its first and second derivative, so no creases show where cells meet.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Noise(Vec2 point, int seed) {
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    const Vec2 f = point - Vec2(x, y);
    const float across = Fade(f.x);
    const float low = Lerp(Slope(x, y, seed, f), Slope(x + 1, y, seed, f - Vec2(1, 0)), across);
    const float high = Lerp(Slope(x, y + 1, seed, f - Vec2(0, 1)), Slope(x + 1, y + 1, seed, f - Vec2(1, 1)), across);
    return Lerp(low, high, Fade(f.y));
}

float FractalNoise(Vec2 point, int octaves, int seed) {
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Noise(point, seed + octave);
        total += strength;
        strength *= 0.5f;
        point *= 2.0f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the range of a single
    // layer.
    return total > 0 ? sum / total : 0;
}

// A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to it.
float Hash01(int x, int y, int seed) { return (Hash(x, y, seed) >> 8) / 16777216.0f; }

}  // namespace vandrel
