#pragma once

namespace vandrel {

/// Registers the scenes in which the gallery's dragons sit for their pictures. The game itself has none of them.
void RegisterDragonStudios();

}  // namespace vandrel
