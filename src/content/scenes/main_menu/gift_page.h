#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The daily gift's page, and the home page's GIFT with its countdown.
void AddGiftPage(const MenuScene& menu);

}  // namespace vandrel
