#pragma once

#include "game/menu/tower_defense_main_menu.h"

namespace vandrel {

/// The evening landscape behind the menu, and its camera: on the dragon for the start page, on the view for the rest.
void BuildMenuBackdrop(TowerDefenseMainMenu& menu);

}  // namespace vandrel
