#pragma once

#include <string_view>

namespace vandrel {

struct QualitySettings {
    bool shadows = true;
    float shadowDistance = 150;  ///< Metres.
    /// Edges two texels of the shadow map wide, for four lookups a pixel instead of one.
    bool softShadows = false;
    /// Multiplies the distances at which meshes turn simpler or vanish.
    float lodBias = 1;
    int pointLights = 4;
    bool antialiasing = false;  ///< Of the screen; targets are smoothed at every level but Low.
};

namespace Quality {

inline constexpr int kLow = 0;
inline constexpr int kMedium = 1;
inline constexpr int kHigh = 2;
inline constexpr int kLevelCount = 3;

int Level();
/// Clamps. Restores the level's presets, even when it is the current one.
void SetLevel(int level);
/// "Low", "Medium" or "High".
std::string_view Name(int level);
/// The values in force; changes last until the next SetLevel.
QualitySettings& Settings();

}  // namespace Quality
}  // namespace vandrel
