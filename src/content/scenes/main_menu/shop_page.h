#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The shop with its chests and videos, the chest page that opens a bought chest, and the home page's SHOP.
void AddShopPages(const MenuScene& menu);

}  // namespace vandrel
