#pragma once

#include "engine/render/backend/draw_list.h"
#include "engine/render/lighting.h"

namespace vandrel {

/// The lights that matter to one picture.
class LightRig {
public:
    static constexpr int kMaxLamps = 6;

    /// A light other than the sun, as the shaders read it.
    struct Lamp {
        /// A point light's position and 1; or the way to a directional light, and 0.
        Vec4 place;
        /// Alpha is 1 / range².
        Vec4 energy;
    };

    explicit LightRig(const View& view);

    /// Null in a scene without one.
    const Light* Sun() const { return sun; }
    /// Zero on a layer that the sun does not light.
    Vec3 SunEnergy(int layer) const;
    /// Writes the lamps that reach a batch, and returns their number.
    int LampsFor(const Batch& batch, std::array<Lamp, kMaxLamps>& lamps) const;

private:
    const Light* sun = nullptr;
    std::vector<const Light*> others;
};

/// Lights add up as energy, which is about the square of a displayed colour.
inline Vec3 Energy(Color color) { return {Square(color.r), Square(color.g), Square(color.b)}; }

}  // namespace vandrel
