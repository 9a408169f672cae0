#pragma once

#include "engine/scene/object.h"

// Scenery for the places that the game finds at run time, set on the ground about an object. None of it is solid, since
// other seeded searches must see the same ground with and without it.
namespace vandrel {

/// A higher tier is better fortified.
void DressCamp(Object& camp, int tier);
void DressElderLair(Object& lair);
void DressFrostLair(Object& lair);

}  // namespace vandrel
