#pragma once

#include "game/levels/missions/my_end_game_screen.h"

namespace vandrel {

/// A mission's end screen, with its stars, its reward panel and the ways on.
MyEndGameScreen& AddEndScreen(std::shared_ptr<StarsRuntimeSet> starSet);

}  // namespace vandrel
