#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vandrel {

/// Layers of rock, repeating upwards.
using Strata = std::array<Color, 5>;

inline constexpr Strata kRedStrata{Color::Hex(0xc05c3c), Color::Hex(0xd67a48), Color::Hex(0xb04e36),
                                   Color::Hex(0xe3985e), Color::Hex(0xc9653d)};

/// The colour at a height counted in layers.
Color StratumAt(const Strata& strata, float layer);

/// The colours of one kind of land.
struct GroundPalette {
    /// Level ground drifts between these two, with patches of `accent`.
    Color ground;
    Color lightGround;
    Color accent;
    /// Level ground turns to this over `highlandHeights`.
    Color highland;
    Range highlandHeights{70, 110};
    /// Where the ground begins to be too steep to hold.
    Color scree;
    Strata cliff;
    /// The normal's y below which the ground is cliff.
    float cliffUpness = 0.74f;
    /// How far that limit varies from place to place, and falls with height.
    float cling = 0.05f;
    Color beach;

    Color At(Vec3 point, Vec3 normal) const;
};

}  // namespace vandrel
