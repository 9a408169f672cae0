#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// Stands the five hatchlings around the nest, inert and in their own colours, leaving out number `skip`.
/// Returns their group; null without a template, or when they are there already.
Object* CreateHatchlings(const Object* hatchlingTemplate, Vec3 nest, const TerrainList& terrains, int skip = -1);

}  // namespace vandrel
