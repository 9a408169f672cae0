#pragma once

namespace vandrel {

/// Registers a scene for each mission of the catalogue.
void RegisterMissionScenes();

}  // namespace vandrel
