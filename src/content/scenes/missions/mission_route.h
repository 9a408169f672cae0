#pragma once

#include <vector>

#include "content/catalogues/missions.h"
#include "engine/math/vector.h"

namespace vandrel {

/// The start and the checkpoints on the map, at even steps within 400 m of the origin.
std::vector<Vec2> PlotRoute(const MissionEntry& mission);
/// Metres above the ground of a stop of that route; the start is stop 0.
float FlyingHeight(const MissionEntry& mission, int stop);

}  // namespace vandrel
