#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace vandrel {

/// Cuts a simple polygon, which may be concave, into triangles of its corners' indices, one ear after another.
/// They run the same way round as the outline.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace vandrel
