#pragma once

#include "engine/scene/object.h"

namespace vandrel {

/// The moon's face and a river of faint stars, on a sphere of that radius about an inactive child of `parent`.
Object& BuildNightScenery(Object& parent, Vec3 toMoon, float radius);

}  // namespace vandrel
