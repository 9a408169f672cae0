#pragma once

#include "engine/math/vector.h"

namespace vandrel {

/// Smooth gradient noise in about -1..1, with features one unit apart.
float Noise(Vec2 point, int seed = 0);
/// The same, moved into 0..1.
inline float Noise01(Vec2 point, int seed = 0) { return Clamp01(0.5f + 0.5f * Noise(point, seed)); }
/// Layers of noise, each twice as fine and half as strong as the last; in about -1..1.
float FractalNoise(Vec2 point, int octaves, int seed = 0);
/// A fixed value in [0, 1) for each cell of a grid.
float Hash01(int x, int y, int seed = 0);

}  // namespace vandrel
