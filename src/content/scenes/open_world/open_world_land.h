#pragma once

#include <vector>

#include "engine/scene/signal.h"

namespace vandrel {

/// The slow steps of making the open world's land. What they make is kept for as long as the process runs.
std::vector<Action> OpenWorldLandPreparations();

/// The four regions with their scenery, stitched together, and the coast, walls, sea and sky around them.
void BuildOpenWorldLand();

}  // namespace vandrel
