#pragma once

#include <array>

#include "game/core/open_world_placement.h"

namespace vandrel {

/// All in metres.
struct SecretSearch {
    float sampleStep = 20;
    float edgeMargin = 60;
    /// No spot lies higher.
    float maxHeight = 390;
    /// Between the highest peak and the far mountain top.
    float minPeakSeparation = 300;
    /// The least height of the spot in the clouds.
    float skyHeight = 370;
    float hoverAboveGround = 6;
};

/// The highest peak, the tallest rock spire, the deepest canyon, a far mountain top, and a place in the clouds.
using SecretSpots = std::array<Vec3, 5>;

/// Casts a ray at every point of a grid over the world. Without any ground, all spots are the origin.
SecretSpots FindSecretSpots(const TerrainList& terrains, const SecretSearch& search);

}  // namespace vandrel
