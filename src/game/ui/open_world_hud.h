#pragma once

#include <string>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"

/// Extra text lines on the HUD, cloned from its coins counter.
namespace vandrel::OpenWorldHud {

inline constexpr Color BossBarColor{0.85f, 0.15f, 0.12f, 0.75f};

/// "Stats/Coins UI" under an active root canvas; null in a scene without the HUD.
Object* FindCoinsUi();
/// The root canvas above the coins counter, or null.
Canvas* HudCanvas();
/// The label of the line of that name, made on first use with the label's object inactive. Null without the HUD.
TextLabel* CreateLine(const std::string& name, Vec2 offsetFromCoins);
/// The label of one more counter like the coins', on a plate of that tint. Null without the HUD.
TextLabel* CreateCounter(const std::string& name, Vec2 offsetFromCoins, Color tint = kWhite);
/// Writes a line's text and shows it; an empty text hides it. Null is ignored, here and below.
void SetLine(TextLabel* line, std::string text);
/// Whether a line is out where the player can read it: shown, on a canvas that is drawn, and not set aside by the HUD
/// for a more important line.
bool IsSeen(const TextLabel& line);
/// Fills the line's backdrop from the left; a negative fraction hides the bar.
void SetBar(TextLabel* line, float fraction, Color color = BossBarColor);

}  // namespace vandrel::OpenWorldHud
