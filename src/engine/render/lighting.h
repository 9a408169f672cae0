#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vandrel {

/// A directional light shines along its object's forward. Only the sun casts shadows.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;  ///< Metres, for a point light.
    LayerMask cullingMask = kAllLayers;
    bool castsShadows = true;
};

/// A gradient that meets the fog's colour at the horizon, with the sun's disc and drifting clouds.
struct Sky {
    Color tint{0.5f, 0.55f, 0.65f};
    Color groundColor{0.42f, 0.38f, 0.33f};  ///< Colours the light that bounces up from below.
    static constexpr float kDayExposure = 1.25f;
    static constexpr float kNightExposure = 0.12f;

    float exposure = kDayExposure;
    float atmosphereThickness = 1;  ///< Up to about 1.6, which is a blazing sunset.
    float sunSize = 0.04f;
    float sunConvergence = 5;  ///< Higher is a tighter glow.
    float cloudCover = 0.4f;   ///< 0..1.
    /// Thick air is a rosy sunrise instead of a fiery sunset.
    bool morning = false;
    /// 0..1: a storm's dark clouds close over the sky and hide the sun.
    float overcast = 0;
    /// The way to the sun's disc and its glow, where that is not the way to the light.
    std::optional<Vec3> toSun;

    /// 1 in a clear day, 0 in the darkest night. What takes no light, such as smoke or blown sand, dims by it, or it
    /// would glow in the dark.
    float Daylight() const { return InverseLerp(kNightExposure, kDayExposure, exposure); }
};

/// Water that reaches the horizon.
struct Sea {
    float level = 0;
    Color shallow = Color::Hex(0x3fb8c4);
    Color deep = Color::Hex(0x1c5f96);

    bool operator==(const Sea&) const = default;
};

/// The scene's light and air. Every scene starts from these defaults.
struct Environment {
    static Environment& Current();

    /// Without one, the first running directional light.
    Ref<Light> sun;
    Color ambient{0.5f, 0.53f, 0.64f};
    bool fog = true;
    Color fogColor{0.78f, 0.85f, 0.93f};
    /// Metres. Fog always closes before a camera's far plane, so nothing is seen to be cut off.
    float fogStart = 120;
    float fogEnd = 1400;
    /// For weather: 2 brings the fog twice as near.
    float fogDensity = 1;
    Sky sky;
    std::optional<Sea> sea;
};

}  // namespace vandrel
