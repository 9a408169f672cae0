#pragma once

#include <vector>

#include "content/art/scenery/scenery.h"

/// The scenery of the open world that is placed by hand.
namespace vandrel::OpenWorldLandmarks {

/// Great rocks, and the places that the story tells of.
std::vector<SceneryPlacement> OnLand();
/// Stacks and mountains beyond the terrains, standing at sea level.
std::vector<SceneryPlacement> Offshore();

}  // namespace vandrel::OpenWorldLandmarks
