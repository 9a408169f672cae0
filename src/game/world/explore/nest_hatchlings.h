#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// Stands Ashka's five hatchlings round the nest, all but the one numbered `skip`, and returns their group. Null
/// without a template, and when they stand there already. They stay exactly where they are put.
Object* CreateHatchlings(const Object* hatchlingTemplate, Vec3 nest, const TerrainList& terrains, int skip = -1);

}  // namespace vandrel
