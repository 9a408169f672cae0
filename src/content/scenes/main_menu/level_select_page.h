#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The list of missions with the hard-mode switch, and its entry on the home page.
void AddLevelSelectPage(const MenuScene& menu);

}  // namespace vandrel
