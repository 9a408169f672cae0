#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Smoke or steam that rises from one place for good. Lengths are metres.
struct Plume {
    Color color;
    float sourceRadius = 1;
    float height = 20;
    /// Of a puff at the top.
    float width = 8;
    int puffs = 12;
};

namespace Plumes {

inline constexpr Plume kSmoulder{.color = Color::Hex(0x4d4448, 0.4f), .sourceRadius = 2, .height = 26, .width = 8};
inline constexpr Plume kSmoke{.color = Color::Hex(0x59545e, 0.55f), .height = 110, .width = 26, .puffs = 26};
inline constexpr Plume kSteam{
    .color = Color::Hex(0xffffff, 0.4f), .sourceRadius = 19, .height = 22, .width = 16, .puffs = 22};

}  // namespace Plumes

void AddPlume(Object& parent, Vec3 position, const Plume& plume);

}  // namespace vandrel
