#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The dragon picker, with the roster, and the home page's UPGRADE that opens it.
void AddDragonPage(const MenuScene& menu);

}  // namespace vandrel
