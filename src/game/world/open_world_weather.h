#pragma once

#include <optional>
#include <string>

#include "engine/render/particles.h"

namespace vandrel {

/// The weather around the player: each region's own, and rain in a storm. It thickens the fog to match.
class OpenWorldWeather : public Component {
public:
    enum class Kind { None, Snow, Sand, Pollen, Leaves, Rain };

    /// Snow everywhere, for as long as it is set.
    static inline bool ForceSnow = false;
    /// Rain is falling on the player.
    static bool RainHere() { return rainHere; }

    /// Of every weather but sand, and of the stars.
    std::optional<Material> softParticle;
    /// Of sand; the soft one stands in.
    std::optional<Material> dustParticle;
    float areaSize = 70;   ///< Metres along the side of the square that it falls from.
    float fogLerp = 0.5f;  ///< Share of the way to the new fog that is covered in a second.
    float moteScale = 1;   ///< On the size of pollen and leaves.
    float snowFogMultiplier = 1.8f;
    float desertFogMultiplier = 1.3f;
    float rainFogMultiplier = 1.6f;

    /// The name of the kind; "-1" before there is one.
    std::string CurrentWeather() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static Kind Wanted();
    void Apply(Kind wanted);
    float FogMultiplier() const;

    static inline bool rainHere = false;

    Ref<ParticleSystem> emitter;
    std::optional<Kind> kind;
    float baseFogDensity = 0;
};

}  // namespace vandrel
