#pragma once

#include "game/ui/pause_menu.h"

namespace vandrel {

/// The pause screen, on a canvas of its own, opened by that button and by the back key. PauseSettings gives it its
/// final look.
PauseMenu& AddPauseScreen(Button& pauseButton);

}  // namespace vandrel
