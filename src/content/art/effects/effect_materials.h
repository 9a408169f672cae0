#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace vandrel {

/// Registers the shared effect materials with Assets<Material>. All are white, unlit and two-sided, and take their
/// colour from particles, vertices or a tint.
///
/// | name        | blend    | picture                                         |
/// |-------------|----------|-------------------------------------------------|
/// | "Particle"  | alpha    | a soft disc: dust, snow, spray                  |
/// | "Smoke"     | alpha    | a lumpy, shaded puff                            |
/// | "Flame"     | alpha    | a ragged tongue with a pale heart; shows by day |
/// | "Glow"      | additive | a bright point with a wide halo                 |
/// | "Sparkle"   | additive | a four-pointed star                             |
/// | "Shockwave" | additive | a thin ring                                     |
/// | "Beam"      | additive | for lines: bright along the middle              |
/// | "Trail"     | alpha    | for lines and trails: soft at both edges        |
/// | "Unlit"     | alpha    | none                                            |
/// | "Wind"      | additive | for lines: wisps that drift towards the end     |
void RegisterEffectMaterials();

/// One of the above. Throws for any other name.
const Material& EffectMaterial(std::string_view name);

}  // namespace vandrel
