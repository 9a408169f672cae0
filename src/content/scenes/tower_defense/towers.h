#pragma once

#include "game/levels/towerdefense/towers/tower.h"

namespace vandrel::TowerDefense {

/// Makes this scene's tower templates: one for each launcher and affector.
TowerLibrary BuildTowerLibrary();

}  // namespace vandrel::TowerDefense
