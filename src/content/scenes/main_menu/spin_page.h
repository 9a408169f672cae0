#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The prize wheel, and the home page's WHEEL that leads to it.
void AddSpinPage(const MenuScene& menu);

}  // namespace vandrel
