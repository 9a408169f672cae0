#pragma once

#include "engine/physics/collider.h"

namespace vandrel {

/// Works out which triggers touch what, and tells the components: exits first, and older colliders before newer ones.
void UpdateTriggers();

/// Tells the components of `own`, then those of the collider that it ran into.
void SendCollision(Collider& own, const Contact& contact);

}  // namespace vandrel
