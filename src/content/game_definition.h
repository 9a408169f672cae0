#pragma once

#include "engine/runtime.h"

namespace vandrel {

/// The whole game, as the window and the playtest driver both run it.
GameDefinition Vandrel();

}  // namespace vandrel
