#pragma once

#include "content/scenes/main_menu/menu_kit.h"
#include "game/menu/panels/missions_badge.h"

namespace vandrel {

/// The pass, the skill tree, the journal, the progress and the leaderboards, each with its button on the home page.
void AddPanels(const MenuScene& menu);

/// The page of daily missions and achievements, with its button on the home page.
void AddMissionsPage(const MenuScene& menu);

/// A red disc with a number, on its parent's top right corner.
Object& AddCountBadge(UiNode parent, std::string name);
/// Makes a home entry's badge count what is waiting behind it.
void CountOnBadge(Button& entry, MissionsBadge::Source source);

}  // namespace vandrel
