#pragma once

#include "engine/render/texture.h"

namespace vandrel {

/// How a surface looks: vertex colour × `color` × `texture`, lit or not, plus `emission`.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    Color color = kWhite;
    Color emission = kBlack;
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool fog = true;
    /// Off draws it over everything nearer.
    bool depthTest = true;
    /// Strength of the bright edge where the surface turns away, 0..1.
    float rim = 0;
    /// Strength of the sun's highlight, 0..1.
    float gloss = 0;
    /// Metres of sway in the wind for each metre above the mesh's origin.
    float sway = 0;
    /// Texture widths per second.
    Vec2 scroll{};

    bool operator==(const Material&) const = default;
};

}  // namespace vandrel
