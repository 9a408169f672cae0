#pragma once

#include "content/art/land/coast.h"

/// The shape and colour of the open world: one surface, of which each region's terrain samples its part.
///
/// Camps, lairs, secrets and courses are laid out on these heights from fixed seeds, and saved progress names them by
/// index. Changing the heights moves them.
namespace vandrel::OpenWorldGround {

const Coast& Outline();
const HeightFunction& Height();
Color Paint(Vec3 point, Vec3 normal);

}  // namespace vandrel::OpenWorldGround
