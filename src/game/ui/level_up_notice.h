#pragma once

/// Tells the player, with a toast and a cue, that the dragon has gone up a level.
namespace vandrel::LevelUpNotice {

/// A start-up hook.
void Boot();

}  // namespace vandrel::LevelUpNotice
