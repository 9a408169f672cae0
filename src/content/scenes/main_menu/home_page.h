#pragma once

#include "content/scenes/main_menu/menu_kit.h"

namespace vandrel {

/// The ways on from the home page, besides PLAY and the options. Each has its label, icon and place in home_page.cpp.
enum class HomeEntry { Upgrade, Levels, Pass, Shop, Missions, Skills, Journal, Progress, Boards, Gift, Wheel };

/// "Main", with "Background" and "HomeMenu".
void AddHomePage(const MenuScene& menu);

/// Puts an entry's button on the home page, in its own place whatever the order of the calls. It makes no sound of its
/// own. Its children are "Icon", "Text" and a hidden "Badge", to show when something is waiting.
Button& AddHomeEntry(const MenuScene& menu, HomeEntry entry, Action onClick);

}  // namespace vandrel
