#pragma once

#include "game/levels/towerdefense/input/tower_defense_input.h"
#include "game/ui/ui_kit.h"

namespace vandrel::TowerDefense {

/// The read-outs, the sidebar, the panels, and the pause and end screens.
void BuildHud(GameUI& ui, TowerDefenseTouchInput& touch, LevelManager& level);

// The pieces that hud.cpp puts together.

/// The selected tower's panel, and the one that describes a tower being placed.
void AddTowerPanels(Object& hud, GameUI& ui);
/// The buttons beside a ghost that a finger has put down.
void AddGhostPanels(Object& hud, TowerDefenseTouchInput& touch);
void AddEndScreen(Object& hud);

/// Fills its parent, and has a canvas of its own by which to hide it.
Object& AddLayer(Object& hud, std::string name);
/// A round button with a white sign: `color` and `sign` complete the sprites' names.
Button& AddRoundButton(UiNode parent, std::string name, const std::string& color, const std::string& sign, float size);
/// An outlined label on one line, placed from its parent's middle.
RichLabel& AddLabel(UiNode parent, std::string text, float size, Vec2 position, float width, Color color = kWhite);
Image& AddIcon(UiNode parent, std::string_view sprite, Vec2 position, float size);

}  // namespace vandrel::TowerDefense
