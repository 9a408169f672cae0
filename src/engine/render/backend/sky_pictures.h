#pragma once

#include "engine/render/texture.h"

namespace vandrel {

inline constexpr int kCloudShapes = 5;
inline constexpr int kCloudAspect = 3;  ///< Width to height.

/// Heaped clouds with white tops and cool, flat undersides, one above the other.
TexturePtr PaintClouds();
/// Tiles. Red is the swell's light and dark, and green its crests.
TexturePtr PaintRipples();

}  // namespace vandrel
