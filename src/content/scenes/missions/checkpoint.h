#pragma once

#include "game/levels/missions/thing_monitor.h"

namespace vandrel {

/// A winged hoop below the monitor, which deactivates itself when the player flies through it.
Object& AddCheckpoint(ThingMonitor& monitor, std::string name, Vec3 center, Vec3 wayThrough);

}  // namespace vandrel
