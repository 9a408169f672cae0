#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// Stands the five hatchlings around the nest, inert and in their own colours, leaving out number `skip`.
/// Returns their group; null without a template, or when they are there already.
Object* CreateHatchlings(const Object* hatchlingTemplate, Vec3 nest, const TerrainList& terrains, int skip = -1);
/// The heading from the nest's middle to that hatchling; 0.5 passes halfway between the first two.
float HatchlingYaw(float hatchling);

}  // namespace vandrel
