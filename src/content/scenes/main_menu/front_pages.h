#pragma once

#include "content/scenes/main_menu/menu_kit.h"

// The pages on the way from the title into the game. Each function also hands its page to the controller.

namespace vandrel {

void AddStartPage(const MenuScene& menu);
void AddModePage(const MenuScene& menu);
void AddOptionsPage(const MenuScene& menu);
void AddLoadingPage(const MenuScene& menu);

}  // namespace vandrel
