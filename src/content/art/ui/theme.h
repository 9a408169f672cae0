#pragma once

#include "game/ui/ui_theme.h"

namespace vandrel {

/// Deep violet and gold: the game's one theme. Painted on first use, from the sprites that RegisterSprites named.
UiThemePtr StandardTheme();

}  // namespace vandrel
