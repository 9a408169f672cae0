#pragma once

#include "engine/gui/controls.h"

/// Which control keys and the gamepad act on.
namespace vandrel::Selection {

void Set(Control& control);
/// The selection is marked only while the player steers it, not after a touch.
bool IsMarked();
/// Moves and presses it by this frame's input.
void Update();

}  // namespace vandrel::Selection
